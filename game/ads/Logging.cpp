/*
 * Forwards messages unchanged to the engine's log as information.
 */
#include "game/ads/Logging.h"

#include "engine/platform/Log.h"

void Logging::Log(std::string_view message) { engine::Log::Info(message); }
