#pragma once

#include <string>

#include "engine/core/Asset.h"

namespace engine {

// A named sound of a given length in seconds.
class AudioClip : public Asset {
public:
    AudioClip() = default;
    explicit AudioClip(std::string name, float length = 1.0f)
        : Asset(std::move(name)), length_(length > 0 ? length : 0) {}
    float length() const { return length_; }

private:
    float length_ = 1.0f;
};

}  // namespace engine
