#include <gtest/gtest.h>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "tests/fixtures/EngineTest.h"

namespace {

TEST(EventTest, CallsInOrderOnACopySoHandlersMayChangeTheList) {
    engine::Event<int> event;
    std::vector<std::string> calls;
    engine::Subscription second;
    event.Add([&](int v) {
        calls.push_back("first " + std::to_string(v));
        event.Remove(second);  // removed before its turn: skipped
        event.Add([&](int w) { calls.push_back("late " + std::to_string(w)); });  // waits for the next call
    });
    second = event.Add([&](int) { calls.push_back("second"); });
    event.Invoke(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 1"}));
    calls.clear();
    event.Invoke(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 2", "late 2"}));
}

class OwnedEventTest : public testing_support::EngineTest {};

TEST_F(OwnedEventTest, CallbacksOfDestroyedOwnersAreSkippedAndDropped) {
    engine::Event<> event;
    int calls = 0;
    engine::GameObject* owner = engine::GameObject::Create("owner");
    event.Add(owner, [&] { ++calls; });
    event.Invoke();
    engine::Object::Destroy(owner);
    Step();
    event.Invoke();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(event.HasSubscribers());
    EXPECT_EQ(event.Count(), 0u);
}

}  // namespace
