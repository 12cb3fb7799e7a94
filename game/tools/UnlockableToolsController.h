#pragma once

#include <cstdint>
#include <span>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "game/tools/UnlockableTool.h"
#include "game/tools/UnlockableToolsDatabase.h"

namespace Veltrane {

class FloatingTextBaseBehaviour;

// The tools that gate kinds of work, on the game controller's object. A kind
// with no tool registered needs none. When the player comes up to work it
// has no tool for yet, "Required!" rises over it with the tool's icon, at
// most once every few seconds.
class UnlockableToolsController : public engine::Component {
public:
    static constexpr const char* kFloatingTextStyle = "UnlockableTool";
    static constexpr const char* kRequiredText = "Required!";
    static constexpr float kMessageInterval = 3.0f;

    // Set on the component.
    engine::Ref<UnlockableToolsDatabase> database;
    engine::Color floatingTextColor{1.0f, 0.0f, 0.0f, 1.0f};

    static engine::Ref<UnlockableToolsController> instance;
    // Game time before which no message is shown.
    static float nextMessageTime;
    static std::int32_t FloatingTextHash();

    virtual void Initialise();
    bool IsInitialised() const { return isInitialised; }

    // The first registered tool of the kind, or null: the kind is not gated.
    static UnlockableTool* GetUnlockableTool(InteractionAnimationType type);
    // True for a kind no tool gates.
    static bool IsToolUnlocked(InteractionAnimationType type);
    // Nothing for a kind no tool gates.
    static void UnlockTool(InteractionAnimationType type);

    // The "Required!" text shown, or null inside the interval or for a kind
    // no tool gates.
    static FloatingTextBaseBehaviour* ShowMessage(InteractionAnimationType type, engine::Vector3 position,
                                                  engine::Quaternion rotation);
    static FloatingTextBaseBehaviour* ShowMessage(UnlockableTool* tool, engine::Vector3 position,
                                                  engine::Quaternion rotation);

    static std::span<UnlockableTool> RegisteredUnlockableTools();

    static void Reset();

private:
    bool isInitialised = false;
    static engine::Ref<UnlockableToolsDatabase> registeredUnlockableTools;
};

}  // namespace Veltrane
