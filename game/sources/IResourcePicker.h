#pragma once

namespace engine {
class Transform;
}

namespace Veltrane {

class ResourceDropBehavior;

// An actor that drops can fly to and that decides whether to take them.
class IResourcePicker {
public:
    virtual ~IResourcePicker() = default;

    // Drops thrown for this actor fly to it by themselves.
    virtual bool AutoPickResources() const = 0;
    virtual engine::Transform* SnappingTransform() const = 0;
    virtual void OnResourcePickPerformed(ResourceDropBehavior* drop) = 0;
};

}  // namespace Veltrane
