#pragma once

namespace engine {
class Transform;
}

namespace Veltrane {

// A character whose model a CharacterGraphicsHolder exchanges.
template <class T>
class ICharacterGraphics {
public:
    virtual ~ICharacterGraphics() = default;
    // Where the model is placed.
    virtual engine::Transform* Transform() const = 0;
    virtual void OnGraphicsUpdated(T* graphics) = 0;
    virtual void OnGraphicsUnloaded(T* graphics) = 0;
};

}  // namespace Veltrane
