/*
 * Checks how the positions of registered agents reach the shaders as two global properties, an
 * array of positions and a count. Agents enter and leave one static list that belongs to no
 * controller, and a controller component in the scene publishes that list when a frame runs. The
 * tests therefore change the list, step a frame, and only then read the globals back. A changed
 * flag links the two sides: an edit of the list raises it, and the controller's frame lowers it
 * after sending the count.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector4.h"
#include "engine/render/Shader.h"
#include "game/foliage/FoliageController.h"
#include "tests/fixtures/EngineTest.h"

namespace {

using engine::Shader;
using engine::Vector3;
using engine::Vector4;
using Veltrane::FoliageController;

class FoliageControllerTest : public testing_support::EngineTest {
protected:
    engine::Transform* Agent(const char* name, Vector3 at) {
        engine::GameObject* agent = engine::GameObject::Create(name);
        agent->transform()->setPosition(at);
        return agent->transform();
    }
    engine::GameObject* Controller() {
        engine::GameObject* holder = engine::GameObject::Create("[Foliage]");
        holder->AddComponent<FoliageController>();
        return holder;
    }
    // Asks whether the count was ever set, which the number returned by Count() does not tell.
    static bool CountPublished() {
        return Shader::Globals().HasInt(Shader::PropertyToID(FoliageController::kPositionsCountProperty));
    }
    static int Count() { return Shader::GetGlobalInt(FoliageController::kPositionsCountProperty); }
    static std::vector<Vector4> Positions() {
        return Shader::GetGlobalVectorArray(FoliageController::kPositionsProperty);
    }
};

TEST_F(FoliageControllerTest, TheListTakesEachAgentOnceUpToElevenAndChangesOnlyWhenItDoes) {
    engine::Transform* first = Agent("first", {});
    FoliageController::RegisterFoliageAgent(first);
    ASSERT_TRUE(FoliageController::changed());
    // The flag raised by the first registration stays up until a controller has run a frame, so
    // one is needed before the quiet calls below can be judged.
    Controller();
    Step();
    ASSERT_FALSE(FoliageController::changed());

    // A repeated agent, a null and the removal of a stranger all leave the list at one entry. The
    // flag has to stay down too, or the count would be sent again for nothing.
    FoliageController::RegisterFoliageAgent(first);
    FoliageController::RegisterFoliageAgent(nullptr);
    FoliageController::RemoveFoliageAgent(Agent("never registered", {}));
    EXPECT_EQ(FoliageController::foliageAgents().size(), 1u);
    EXPECT_FALSE(FoliageController::changed());

    std::vector<engine::Transform*> more;
    // Agents 2 to 11 are ten more, which with the first fill the list to its limit of 11.
    for (int i = 2; i <= 11; ++i) more.push_back(Agent("agent", {}));
    for (engine::Transform* agent : more) FoliageController::RegisterFoliageAgent(agent);
    EXPECT_EQ(FoliageController::foliageAgents().size(), 11u);
    EXPECT_EQ(FoliageController::foliageAgents().back().get(), more.back());
    Step();
    EXPECT_EQ(Count(), 11);

    // The list is full, so the twelfth is turned away without raising the flag and without pushing
    // out an earlier agent.
    FoliageController::RegisterFoliageAgent(Agent("twelfth", {}));
    EXPECT_EQ(FoliageController::foliageAgents().size(), 11u);
    EXPECT_FALSE(FoliageController::changed());

    // Removal closes the gap and keeps the order: the second agent registered is now at the front.
    FoliageController::RemoveFoliageAgent(first);
    EXPECT_TRUE(FoliageController::changed());
    EXPECT_EQ(FoliageController::foliageAgents().front().get(), more.front());
}

// One character walks up and away; a second joins and the first leaves:
// positions go out every frame in list order, the count only after a change,
// and with nobody left the count drops to 0 while the last array stays.
TEST_F(FoliageControllerTest, PublishesWhereTheCharactersAreAsTheyComeAndLeave) {
    Controller();
    Step();
    // A controller with an empty, unchanged list sends neither the count nor an array.
    EXPECT_FALSE(CountPublished());
    EXPECT_TRUE(Positions().empty());

    engine::Transform* walker = Agent("walker", {4.0f, 0.0f, 4.0f});
    FoliageController::RegisterFoliageAgent(walker);
    Step();
    EXPECT_EQ(Count(), 1);
    // A position fills x, y and z, and the fourth component is 0.
    EXPECT_EQ(Positions(), (std::vector<Vector4>{{4.0f, 0.0f, 4.0f, 0.0f}}));

    // Nothing changed in the list: the count is not sent again.
    Shader::SetGlobalInt(FoliageController::kPositionsCountProperty, 7);
    walker->setPosition({1.0f, 0.5f, 0.0f});
    Step();
    // The 7 planted in the global survives the frame, while the walker's new position goes out in
    // that same frame. A controller that sent the count every frame would have put 1 back.
    EXPECT_EQ(Count(), 7);
    EXPECT_EQ(Positions(), (std::vector<Vector4>{{1.0f, 0.5f, 0.0f, 0.0f}}));

    engine::Transform* second = Agent("second", {-2.0f, 0.0f, 3.0f});
    FoliageController::RegisterFoliageAgent(second);
    Step();
    EXPECT_EQ(Count(), 2);
    EXPECT_EQ(Positions(), (std::vector<Vector4>{{1.0f, 0.5f, 0.0f, 0.0f}, {-2.0f, 0.0f, 3.0f, 0.0f}}));

    // The remaining agent moves from the second slot to the first, so array and count agree again.
    FoliageController::RemoveFoliageAgent(walker);
    Step();
    EXPECT_EQ(Count(), 1);
    EXPECT_EQ(Positions(), (std::vector<Vector4>{{-2.0f, 0.0f, 3.0f, 0.0f}}));

    FoliageController::RemoveFoliageAgent(second);
    // Moved after leaving the list: the array below still holds (-2, 0, 3), so nothing was written
    // for it. Readers have to go by the count of 0, not by the array's length.
    second->setPosition({9.0f, 0.0f, 9.0f});
    Step();
    EXPECT_EQ(Count(), 0);
    EXPECT_EQ(Positions(), (std::vector<Vector4>{{-2.0f, 0.0f, 3.0f, 0.0f}}));
}

TEST_F(FoliageControllerTest, AControllerGoingPublishesNoAgentsAndTheNextWaitsForAChange) {
    engine::GameObject* controller = Controller();
    FoliageController::RegisterFoliageAgent(Agent("walker", {1.0f, 0.0f, 1.0f}));
    Step();
    ASSERT_EQ(Count(), 1);

    // The controller takes the count to 0 as it goes, but the list is static and keeps its agent.
    engine::Object::Destroy(controller);
    Step();
    EXPECT_EQ(Count(), 0);
    EXPECT_EQ(FoliageController::foliageAgents().size(), 1u);

    // The new controller finds the flag down and sends no count, although one agent is listed. The
    // next registration raises the flag, and then both agents are counted.
    Controller();
    Step();
    EXPECT_EQ(Count(), 0);
    FoliageController::RegisterFoliageAgent(Agent("next", {}));
    Step();
    EXPECT_EQ(Count(), 2);
}

// An agent destroyed without leaving would leave nothing to read a position
// from: it leaves the list at the next frame and the count follows.
TEST_F(FoliageControllerTest, AnAgentDestroyedWithoutLeavingIsDropped) {
    Controller();
    engine::Transform* gone = Agent("gone", {});
    FoliageController::RegisterFoliageAgent(gone);
    FoliageController::RegisterFoliageAgent(Agent("stays", {2.0f, 0.0f, 0.0f}));
    Step();
    ASSERT_EQ(Count(), 2);

    engine::Object::Destroy(gone->gameObject());
    // The second frame gives the controller a turn once the object is really gone.
    Step(2);
    EXPECT_EQ(FoliageController::foliageAgents().size(), 1u);
    EXPECT_EQ(Count(), 1);
    // The survivor was registered second and now takes the first slot.
    EXPECT_EQ(Positions(), (std::vector<Vector4>{{2.0f, 0.0f, 0.0f, 0.0f}}));
}

}  // namespace
