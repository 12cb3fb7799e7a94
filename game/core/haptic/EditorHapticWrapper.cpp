/*
 * Answers each call with one line through the base class's Log, so nothing appears unless verbose
 * logging is on.
 */
#include "game/core/haptic/EditorHapticWrapper.h"

#include <string>

#include "engine/text/NumberText.h"

namespace Veltrane {

void EditorHapticWrapper::Initialise() { Log("Module is initialised!"); }

void EditorHapticWrapper::Play(float duration, float intensity) {
    Log("Play method invoked (Duration: " + engine::NumberText::ToString(duration) +
        "; Intensity: " + engine::NumberText::ToString(intensity) + ")!");
}

void EditorHapticWrapper::Play(std::string_view patternID) {
    Log("Play method invoked (PatternID: " + std::string(patternID) + ")!");
}

void EditorHapticWrapper::RegisterPattern(const HapticPattern& pattern) {
    // The pattern is not stored, so Play reports an ID whether or not it was registered.
    Log("Pattern with ID: " + pattern.ID + " is registered!");
}

}  // namespace Veltrane
