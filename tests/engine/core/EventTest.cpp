/*
 * Checks what an event does when its list of handlers changes during a raise or between raises.
 * Invoke walks a copy of the list but skips entries that have since been removed, so removals
 * count at once and additions wait. A handler leaves through its Subscription or because the owner
 * it was added with is destroyed.
 */
#include <gtest/gtest.h>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "tests/fixtures/EngineTest.h"

using engine::GameObject;

namespace {

TEST(EventTest, CallsInOrderOnACopySoHandlersMayChangeTheList) {
    engine::Event<int> event;
    std::vector<std::string> calls;
    // Declared ahead of the first handler, which captures it by reference, and filled in only
    // afterwards.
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
    // The first handler removes the same subscription again, which does nothing, and adds a second
    // "late". Only the one added during the first raise is called now.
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
    // Destruction waits for the end of a frame, hence the step before the next raise.
    engine::Object::Destroy(owner);
    Step();
    event.Invoke();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(event.HasSubscribers());
    EXPECT_EQ(event.Count(), 0u);
}

// A handler that tears down another listener in the same raise: the
// listener's handler, still in the raise's copy of the list, is not called
// with its component gone.
struct Listener : engine::Component {
    engine::Event<>* event = nullptr;
    std::vector<std::string>* calls = nullptr;
    engine::Subscription subscription;
    // Subscribes without naming an owner, so the component must unsubscribe itself. It must be
    // called before the component is destroyed, since OnDestroy uses the stored event.
    void Listen(engine::Event<>& to, std::vector<std::string>& into) {
        event = &to;
        calls = &into;
        subscription = to.Add([this] { calls->push_back("listener"); });
    }

protected:
    void OnDestroy() override { event->Remove(subscription); }
};

TEST_F(OwnedEventTest, AListenerTornDownByAnEarlierHandlerIsNotCalledInTheSameRaise) {
    engine::Event<> event;
    std::vector<std::string> calls;
    GameObject* doomed = GameObject::Create("doomed");
    event.Add([&] {
        calls.push_back("first");
        engine::Object::DestroyImmediate(doomed);
    });
    doomed->AddComponent<Listener>()->Listen(event, calls);
    event.Add([&] { calls.push_back("last"); });
    event.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "last"}));
}

}  // namespace
