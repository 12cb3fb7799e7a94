#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Ray.h"
#include "engine/ui/Button.h"
#include "game/core/utils/SimpleCallback.h"

namespace Veltrane {

// Beside a button of a world-space canvas: its box collider is what pointer
// rays hit, and a hit clicks the button.
class WorldSpaceButton : public engine::Component {
public:
    engine::Ref<engine::BoxCollider> boxCollider;

    bool IsInitialised() const { return isInitialised; }
    void Init();
    bool Raycast(const engine::Ray& ray, float maxDistance, float& distance) const;
    void Press();
    void Release() {}
    void AddOnClickListener(SimpleCallback callback);
    void RemoveOnClickListener() { onClick.Clear(); }

protected:
    void OnWake() override { Init(); }
    void OnEnable() override;
    void OnDisable() override;

private:
    bool isInitialised = false;
    SimpleCallback onClick;
};

}  // namespace Veltrane
