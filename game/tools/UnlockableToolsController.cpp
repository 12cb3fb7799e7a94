/*
 * Answers whether a kind of work is open to the player and shows a message, at limited intervals,
 * when its tool is required. Initialise publishes the controller and its database through static
 * fields and binds each tool's record; the static lookups use that database and find no tools once
 * Reset has dropped it. One time gate is shared by the messages of all tools.
 */
#include "game/tools/UnlockableToolsController.h"

#include "engine/core/ResetRegistry.h"
#include "engine/core/Time.h"
#include "engine/platform/Log.h"
#include "game/core/save/SaveController.h"
#include "game/effects/FloatingTextController.h"
#include "game/tools/UnlockableToolFloatingText.h"

namespace Veltrane {

engine::Ref<UnlockableToolsController> UnlockableToolsController::instance;
engine::Ref<UnlockableToolsDatabase> UnlockableToolsController::registeredUnlockableTools;
float UnlockableToolsController::nextMessageTime = 0.0f;

std::int32_t UnlockableToolsController::FloatingTextHash() {
    static const std::int32_t hash = FloatingTextController::GetHash(kFloatingTextStyle);
    return hash;
}

void UnlockableToolsController::Initialise() {
    instance = this;
    registeredUnlockableTools = database;
    // The loop reads the static reference, so the database must be assigned before it.
    for (UnlockableTool& tool : RegisteredUnlockableTools()) tool.Initialise();
    isInitialised = true;
}

std::span<UnlockableTool> UnlockableToolsController::RegisteredUnlockableTools() {
    UnlockableToolsDatabase* tools = registeredUnlockableTools.get();
    // The span views the database's own vector: changes reach the stored tools, and resizing the
    // vector can invalidate it.
    return tools != nullptr ? std::span<UnlockableTool>(tools->unlockableTools) : std::span<UnlockableTool>();
}

UnlockableTool* UnlockableToolsController::GetUnlockableTool(InteractionAnimationType type) {
    for (UnlockableTool& tool : RegisteredUnlockableTools())
        if (tool.toolType == type) return &tool;
    return nullptr;
}

bool UnlockableToolsController::IsToolUnlocked(InteractionAnimationType type) {
    const UnlockableTool* tool = GetUnlockableTool(type);
    // A kind with no registered tool needs none and counts as unlocked, which also holds for every
    // kind while no database is registered.
    return tool == nullptr || tool->IsUnlocked();
}

void UnlockableToolsController::UnlockTool(InteractionAnimationType type) {
    if (UnlockableTool* tool = GetUnlockableTool(type)) tool->Unlock();
}

FloatingTextBaseBehaviour* UnlockableToolsController::ShowMessage(InteractionAnimationType type,
                                                                  engine::Vector3 position,
                                                                  engine::Quaternion rotation) {
    // Checked here as well to skip the lookup while messages are held back. A kind without a tool
    // returns null and leaves the gate where it was.
    if (engine::Time::time() < nextMessageTime) return nullptr;
    UnlockableTool* tool = GetUnlockableTool(type);
    return tool != nullptr ? ShowMessage(tool, position, rotation) : nullptr;
}

FloatingTextBaseBehaviour* UnlockableToolsController::ShowMessage(UnlockableTool* tool, engine::Vector3 position,
                                                                  engine::Quaternion rotation) {
    if (engine::Time::time() < nextMessageTime) return nullptr;
    // The gate moves before the text is spawned. If the interval were 2, a message at time 10
    // would block others until 12, and one at exactly 12 would pass.
    nextMessageTime = engine::Time::time() + kMessageInterval;
    const engine::Color colour = instance ? instance->floatingTextColor : engine::Color::red();
    engine::Log::Info("[Tools]: " + (tool != nullptr ? tool->GetToolName() : std::string("a tool")) +
                      " is required for this work");
    FloatingTextBaseBehaviour* text =
        FloatingTextController::SpawnFloatingText(FloatingTextHash(), kRequiredText, position, rotation, colour);
    // The cast gives null both for a missing text and for one of another class, which is then
    // returned without an icon.
    if (auto* toolText = dynamic_cast<UnlockableToolFloatingText*>(text)) toolText->Initialise(tool);
    return text;
}

void UnlockableToolsController::Reset() {
    // The tools live in the database asset, which outlives a reset: their
    // listeners belong to the run that is over.
    for (UnlockableTool& tool : RegisteredUnlockableTools()) tool.ToolUnlocked.Clear();
    instance.reset();
    // Dropped only after the loop above, which finds the tools through this reference.
    registeredUnlockableTools.reset();
    // A later run whose clock starts lower would otherwise stay silent until it reached the old
    // time.
    nextMessageTime = 0.0f;
}

namespace {

const engine::ResetHook kResetHook{"UnlockableToolsController",
                                   &UnlockableToolsController::Reset,
                                   {&SaveController::Reset, &FloatingTextController::Reset}};

}  // namespace

}  // namespace Veltrane
