// Answers of the outside services reach the game through the main-thread
// queue: later, in order, and a delayed one no sooner than its time.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/core/ServiceDelivery.h"
#include "tests/fixtures/EngineTest.h"

namespace {

using ServiceDeliveryTest = testing_support::EngineTest;

TEST_F(ServiceDeliveryTest, PostedAnswersRunAtTheNextFrameInPostOrder) {
    std::vector<std::string> ran;
    services::ServiceDelivery::Post([&] { ran.push_back("first"); });
    // A delay of zero gets no priority and no extra frame: the answer keeps its place between the
    // two plain posts.
    services::ServiceDelivery::PostAfterRealSeconds(0, [&] { ran.push_back("due at once"); });
    services::ServiceDelivery::Post([&] { ran.push_back("second"); });
    EXPECT_TRUE(ran.empty()) << "never inside the posting call";
    engine->Step(0.25f);
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "due at once", "second"}));
}

TEST_F(ServiceDeliveryTest, ADelayedAnswerWaitsForItsRealTimeEvenWhilePaused) {
    engine->Step(0.25f);
    double ranAt = -1;
    // Posted at 0.25 s with a delay of 1 s, so it is due at 1.25 s, the fourth of the eight
    // frames. Time scale 0 stops game time but not this clock, and the recorded time shows that it
    // ran on the first frame it could.
    services::ServiceDelivery::PostAfterRealSeconds(1.0, [&] { ranAt = engine->clocks().realtimeSinceStartup; });
    engine->clocks().timeScale = 0;
    engine->StepFrames(8, 0.25f);
    EXPECT_DOUBLE_EQ(ranAt, 1.25);
}

TEST_F(ServiceDeliveryTest, DeliverPendingRunsWhatIsQueuedForTestsWithoutFrames) {
    int ran = 0;
    services::ServiceDelivery::Post([&] { ++ran; });
    // The return value is the number of answers that were run.
    EXPECT_EQ(services::ServiceDelivery::DeliverPending(), 1);
    EXPECT_EQ(ran, 1);
}

}  // namespace
