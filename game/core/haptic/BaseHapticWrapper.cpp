/*
 * Keeps a wrapper's failures away from its callers and gives haptic messages one prefix. Try turns
 * an exception into two error lines and a false result, while Log depends on Haptic's verbose
 * flag.
 */
#include "game/core/haptic/BaseHapticWrapper.h"

#include <exception>
#include <string>

#include "engine/platform/Log.h"
#include "game/core/haptic/Haptic.h"

namespace Veltrane {

namespace {

std::string Prefixed(std::string_view message) { return "[Haptic]: " + std::string(message); }

}  // namespace

void BaseHapticWrapper::Log(std::string_view message) const {
    if (Haptic::VerboseLogging()) engine::Log::Info(Prefixed(message));
}

bool BaseHapticWrapper::Try(const std::function<void()>& action, std::string_view errorMessage) const {
    try {
        action();
        return true;
    } catch (const std::exception& failure) {
        engine::Log::Error(Prefixed(errorMessage));
        engine::Log::Error(failure.what());
    } catch (...) {
        // Reached by thrown values outside std::exception, which offer no what() text.
        engine::Log::Error(Prefixed(errorMessage));
        engine::Log::Error("unknown failure");
    }
    return false;
}

}  // namespace Veltrane
