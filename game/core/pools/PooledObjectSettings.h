#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Veltrane {

// How one request wants its copy: each optional value is applied only when
// its setter was called. The setters return the settings so that calls chain.
class PooledObjectSettings {
public:
    explicit PooledObjectSettings(bool activate = true, bool useActiveOnHierarchy = false)
        : activate(activate), useActiveOnHierarchy(useActiveOnHierarchy) {}

    PooledObjectSettings& SetActivate(bool value);
    PooledObjectSettings& SetPosition(engine::Vector3 value);
    PooledObjectSettings& SetLocalPosition(engine::Vector3 value);
    PooledObjectSettings& SetEulerRotation(engine::Vector3 value);
    PooledObjectSettings& SetLocalEulerRotation(engine::Vector3 value);
    PooledObjectSettings& SetRotation(engine::Quaternion value);
    PooledObjectSettings& SetLocalRotation(engine::Quaternion value);
    PooledObjectSettings& SetLocalScale(engine::Vector3 value);
    PooledObjectSettings& SetLocalScale(float value);
    PooledObjectSettings& SetParrent(engine::Transform* value);

    // Parent first, then the values in the order of the fields below, then
    // the activation.
    void ApplyTo(engine::GameObject& copy) const;

    bool activate;
    // A copy counts as free when inactive in the hierarchy rather than
    // inactive itself.
    bool useActiveOnHierarchy;

    engine::Vector3 position;
    bool applyPosition = false;
    engine::Vector3 localPosition;
    bool applyLocalPosition = false;
    engine::Vector3 eulerRotation;
    bool applyEulerRotation = false;
    engine::Vector3 localEulerRotation;
    bool applyLocalEulerRotation = false;
    engine::Quaternion rotation = engine::Quaternion::identity();
    bool applyRotation = false;
    engine::Quaternion localRotation = engine::Quaternion::identity();
    bool applyLocalRotation = false;
    engine::Vector3 localScale{1.0f, 1.0f, 1.0f};
    bool applyLocalScale = false;
    engine::Ref<engine::Transform> parrent;
    bool applyParrent = false;
};

}  // namespace Veltrane
