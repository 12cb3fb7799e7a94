/*
 * Checks how work that needs a tool is held back until that tool is unlocked. Apart from the save
 * key test, each test first calls StartControllers() and then goes through the static functions of
 * UnlockableToolsController, so the controller's state, the save and the engine log carry over
 * from one call to the next within a test. The message for a locked tool is followed in two ways,
 * through the object ShowMessage() returns and through the log lines that MessagesShown() counts.
 * The last test takes the same rule through PlayerHitting.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "game/player/PlayerHitting.h"
#include "game/sources/ResourceSourceBehavior.h"
#include "tests/game/tools/ToolsFixture.h"

namespace {

using Veltrane::InteractionAnimationType;
using Veltrane::UnlockableTool;
using Veltrane::UnlockableToolsController;

class UnlockableToolsControllerTest : public testing_support::ToolsFixture {
protected:
    // Compares the whole log message, so a floating text with other words is not counted.
    int MessagesShown() const {
        int count = 0;
        for (const engine::LogEntry& entry : log->Entries())
            if (entry.message == "[Floating Text]: UnlockableTool \"Required!\"") ++count;
        return count;
    }
};

TEST_F(UnlockableToolsControllerTest, ATokensKeyNamesItsKindOfWork) {
    struct Case {
        InteractionAnimationType type;
        const char* key;
    };
    // A changed key would leave a flag stored under the old one unread.
    for (const Case& c : {Case{InteractionAnimationType::Clearing, "unlockableTool_Clearing"},
                          Case{InteractionAnimationType::Building, "unlockableTool_Building"},
                          Case{InteractionAnimationType::Default, "unlockableTool_Default"}})
        EXPECT_EQ(UnlockableTool::SaveKey(c.type), c.key);
}

TEST_F(UnlockableToolsControllerTest, OnlyRegisteredKindsAreGatedAndUnlockingDoesNotMarkTheSave) {
    StartControllers();
    // Default has no tool behind it, and a kind without a tool counts as unlocked.
    EXPECT_TRUE(UnlockableToolsController::IsToolUnlocked(InteractionAnimationType::Default));
    EXPECT_EQ(UnlockableToolsController::GetUnlockableTool(InteractionAnimationType::Chopping), nullptr);
    EXPECT_FALSE(UnlockableToolsController::IsToolUnlocked(InteractionAnimationType::Mining));
    UnlockableTool* tool = UnlockableToolsController::GetUnlockableTool(InteractionAnimationType::Mining);
    ASSERT_NE(tool, nullptr);
    EXPECT_EQ(tool->ToString(), "Mining (Pickaxe) - IsUnlocked:False");

    int told = 0;
    tool->ToolUnlocked.Add([&told] { ++told; });
    // Writes what is pending first, so the IsSaveRequired() check below speaks for the two unlocks
    // alone.
    Veltrane::SaveController::Save(true);
    UnlockableToolsController::UnlockTool(InteractionAnimationType::Chopping);  // not gated: nothing
    UnlockableToolsController::UnlockTool(InteractionAnimationType::Mining);
    EXPECT_TRUE(UnlockableToolsController::IsToolUnlocked(InteractionAnimationType::Mining));
    EXPECT_EQ(told, 1);
    EXPECT_FALSE(Veltrane::SaveController::IsSaveRequired()) << "the next marked save writes the flag";
    // The save object in memory already carries the flag, though nothing has asked for a write.
    EXPECT_TRUE(
        Veltrane::SaveController::GetSaveObject<Veltrane::UnlockableToolSave>("unlockableTool_Mining")->IsUnlocked);
    // Without a custom name the tool goes by the name of its kind of work.
    tool->customName.clear();
    EXPECT_EQ(tool->GetToolName(), "Mining");
}

TEST_F(UnlockableToolsControllerTest, TheRequiredMessageShowsAtMostOnceInThreeSeconds) {
    StartControllers();
    auto* first = dynamic_cast<Veltrane::UnlockableToolFloatingText*>(UnlockableToolsController::ShowMessage(
        InteractionAnimationType::Mining, {0, 2, 0}, engine::Quaternion::identity()));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Text(), "Required!");
    EXPECT_EQ(first->textRef->color(), engine::Color::red());
    EXPECT_EQ(first->iconImage->sprite(), &pickaxeIcon);
    EXPECT_TRUE(first->iconImage->gameObject()->activeSelf());

    StepSeconds(1.0f);
    EXPECT_EQ(UnlockableToolsController::ShowMessage(InteractionAnimationType::Mining, {}, {}), nullptr);
    // 1.0 + 2.1 = 3.1 seconds since the first message, so the interval is over. The Chopping call
    // comes first, in the same frame, to show that it leaves the interval free for Mining.
    StepSeconds(2.1f);
    EXPECT_EQ(UnlockableToolsController::ShowMessage(InteractionAnimationType::Chopping, {}, {}), nullptr)
        << "no tool, no message";
    EXPECT_NE(UnlockableToolsController::ShowMessage(InteractionAnimationType::Mining, {}, {}), nullptr)
        << "a kind without a tool does not start the interval";
    EXPECT_EQ(MessagesShown(), 2);

    StepSeconds(3.1f);
    auto* bare =
        dynamic_cast<Veltrane::UnlockableToolFloatingText*>(UnlockableToolsController::ShowMessage(nullptr, {}, {}));
    ASSERT_NE(bare, nullptr);
    EXPECT_FALSE(bare->iconImage->gameObject()->activeSelf()) << "no tool, no icon";
}

TEST_F(UnlockableToolsControllerTest, WorkThatNeedsALockedToolIsRefusedUntilTheToolIsUnlocked) {
    StartControllers();
    engine::GameObject* rock = engine::GameObject::Create("Rock");
    // Kept inactive until its kind of work is set, so the component does not become active with
    // another kind.
    rock->SetActive(false);
    rock->transform()->setPosition({0, 0, 1});
    auto* source = rock->AddComponent<Veltrane::ResourceSourceBehavior>();
    source->interactionAnimationType = InteractionAnimationType::Mining;
    rock->SetActive(true);
    engine::GameObject* player = engine::GameObject::Create("Player");
    Veltrane::PlayerHitting hitting;
    hitting.Initialise(player->transform(), &interaction, nullptr);

    EXPECT_FALSE(source->IsHittable());
    hitting.OnResourceInRange(source);
    EXPECT_TRUE(hitting.HitableObjectsInRange().empty()) << "no pickaxe: not taken into reach";
    EXPECT_EQ(MessagesShown(), 1);

    UnlockableToolsController::UnlockTool(InteractionAnimationType::Mining);
    // The refused rock was not kept in the range list, so it is reported again after the unlock.
    hitting.OnResourceInRange(source);
    ASSERT_EQ(hitting.HitableObjectsInRange().size(), 1u) << "with the pickaxe it is";
    hitting.Update(false, kStep);
    EXPECT_TRUE(hitting.IsHitting());
    EXPECT_EQ(hitting.ActiveHitable(), source);
    EXPECT_EQ(MessagesShown(), 1);
}

}  // namespace
