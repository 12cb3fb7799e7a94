#pragma once

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/core/utils/SimpleCallback.h"

namespace Veltrane {

class TweenCase;

// A pointer standing over a guidance target: a pooled object that pops in
// when shown and shrinks away when hidden. Without an object (no template)
// it only keeps where it stands.
class PositionPointerCase {
public:
    static constexpr float kScaleDuration = 0.3f;

    PositionPointerCase(engine::GameObject* arrowObject, engine::Vector3 position);
    ~PositionPointerCase();
    PositionPointerCase(const PositionPointerCase&) = delete;
    PositionPointerCase& operator=(const PositionPointerCase&) = delete;

    engine::GameObject* ArrowObject() const { return arrowObject.get(); }
    engine::Vector3 Position() const;
    void SetPosition(engine::Vector3 value);
    bool IsDisabled() const { return isDisabled; }
    bool IsShown() const { return isShown && !isDisabled; }

    void Show();
    // Shrinks away, then disables itself and calls onHidded.
    void Hide(SimpleCallback onHidded = {});
    // Hands the object back to its pool at once.
    void Disable();

private:
    void KillScaleTween();

    engine::Ref<engine::GameObject> arrowObject;
    engine::Vector3 position;
    bool isDisabled = false;
    bool isShown = false;
    std::shared_ptr<TweenCase> scaleTweenCase;
};

}  // namespace Veltrane
