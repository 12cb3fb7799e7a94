#pragma once

#include <array>

namespace Veltrane {

// A volume channel of the sound service; the value is also the channel's
// index in the saved record.
enum class AudioType : int { Music = 0, Sound = 1 };

inline constexpr std::array<AudioType, 2> kAudioTypes{AudioType::Music, AudioType::Sound};

}  // namespace Veltrane
