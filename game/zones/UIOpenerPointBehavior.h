#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Collider;
}

namespace Veltrane {

class UIPage;

// A trigger that opens a page when the player steps in, once per entry.
class UIOpenerPointBehavior : public engine::Component {
public:
    // Set on the component.
    engine::Ref<UIPage> pageToOpen;

    bool IsPlayerInside() const { return isPlayerInside; }
    bool HasPageBeenOpened() const { return hasPageBeenOpened; }

protected:
    void OnTriggerBegin(engine::Collider& other) override;
    void OnTriggerEnd(engine::Collider& other) override;
    void OnFrame() override;

private:
    static bool IsPlayer(engine::Collider& other);

    bool isPlayerInside = false;
    bool hasPageBeenOpened = false;
};

}  // namespace Veltrane
