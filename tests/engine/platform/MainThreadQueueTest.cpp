/*
 * Exercises a static queue that takes callbacks from any thread and runs them when the owning
 * thread calls Drain. The tests follow callbacks from Post through Pending to Drain and record
 * what ran, in which order and on which thread. Drain handles just the callbacks that were waiting
 * when it began, and its return value includes those that threw. The queue outlives a test, so the
 * fixture resets it before and after.
 */
#include "engine/platform/MainThreadQueue.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/core/ResetRegistry.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

class MainThreadQueueTest : public ::testing::Test {
protected:
    void SetUp() override { ResetRegistry::ResetAll(); }
    void TearDown() override { ResetRegistry::ResetAll(); }
};

TEST_F(MainThreadQueueTest, PostsFromOtherThreadsRunOnTheDrainingThreadInEachPostersOrder) {
    constexpr int kThreads = 4;
    constexpr int kPerThread = 500;
    const std::thread::id mainThread = std::this_thread::get_id();
    std::vector<std::vector<int>> seen(kThreads);
    // A plain int and unlocked vectors are enough: posters merely enqueue, and the writes happen
    // inside Drain on this thread, after the joins.
    int offMainThread = 0;

    std::vector<std::thread> posters;
    for (int t = 0; t < kThreads; ++t) {
        posters.emplace_back([&, t] {
            for (int i = 0; i < kPerThread; ++i) {
                // Both t and i are captured by value because they change or go away before the
                // callback runs; the rest is by reference and outlives the Drain below.
                MainThreadQueue::Post([&, t, i] {
                    if (std::this_thread::get_id() != mainThread) ++offMainThread;
                    seen[t].push_back(i);
                });
            }
        });
    }
    // Joining first makes the counts exact: 4 threads times 500 posts is 2000 pending.
    for (std::thread& poster : posters) poster.join();

    EXPECT_EQ(MainThreadQueue::Pending(), static_cast<std::size_t>(kThreads * kPerThread));
    EXPECT_EQ(MainThreadQueue::Drain(), static_cast<std::size_t>(kThreads * kPerThread));
    EXPECT_EQ(offMainThread, 0);
    for (int t = 0; t < kThreads; ++t) {
        ASSERT_EQ(seen[t].size(), static_cast<std::size_t>(kPerThread));
        // Order is checked per poster; how different posters interleave is left open.
        for (int i = 0; i < kPerThread; ++i) ASSERT_EQ(seen[t][i], i) << "thread " << t;
    }
    EXPECT_EQ(MainThreadQueue::Pending(), 0u);
}

TEST_F(MainThreadQueueTest, CallbacksPostedDuringDrainWaitForTheNextDrain) {
    std::vector<int> order;
    MainThreadQueue::Post([&] {
        order.push_back(1);
        // This is queued behind callback 2 and is not part of the running batch, so the first
        // Drain returns 2, not 3.
        MainThreadQueue::Post([&] { order.push_back(3); });
    });
    MainThreadQueue::Post([&] { order.push_back(2); });

    EXPECT_EQ(MainThreadQueue::Drain(), 2u);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    EXPECT_EQ(MainThreadQueue::Pending(), 1u);

    EXPECT_EQ(MainThreadQueue::Drain(), 1u);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST_F(MainThreadQueueTest, SelfRepostingCallbackRunsOncePerDrain) {
    int runs = 0;
    // The lambda refers to the function object by name in order to post it again, so that object
    // must outlive each drain that runs it. A Drain that looped until the queue was empty would
    // not return here.
    std::function<void()> again = [&] {
        ++runs;
        MainThreadQueue::Post(again);
    };
    MainThreadQueue::Post(again);
    for (int frame = 1; frame <= 3; ++frame) {
        MainThreadQueue::Drain();
        EXPECT_EQ(runs, frame);
    }
}

TEST_F(MainThreadQueueTest, ThrowingCallbackIsLoggedAndTheRestStillRun) {
    LogCapture capture;
    std::vector<int> order;
    MainThreadQueue::Post([&] { order.push_back(1); });
    MainThreadQueue::Post([] { throw std::runtime_error("texture upload failed"); });
    // An int is not a std::exception, so a handler for that type alone would let it escape from
    // Drain and callback 2 would not run.
    MainThreadQueue::Post([] { throw 42; });
    MainThreadQueue::Post([&] { order.push_back(2); });

    EXPECT_EQ(MainThreadQueue::Drain(), 4u);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    EXPECT_EQ(capture.Count(LogLevel::Error), 2);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "texture upload failed"));
    EXPECT_EQ(MainThreadQueue::Pending(), 0u);
}

TEST_F(MainThreadQueueTest, ResetDropsWaitingCallbacksUnrunAndEmptyOnesAreRefused) {
    LogCapture capture;
    int runs = 0;
    MainThreadQueue::Post([&] { ++runs; });
    // Refused at Post with a warning, so the pending count stays at 1 and Drain has no empty
    // function to call.
    MainThreadQueue::Post(nullptr);
    EXPECT_EQ(MainThreadQueue::Pending(), 1u);
    EXPECT_EQ(capture.Count(LogLevel::Warning), 1);

    MainThreadQueue::Reset();
    EXPECT_EQ(MainThreadQueue::Pending(), 0u);
    EXPECT_EQ(MainThreadQueue::Drain(), 0u);
    EXPECT_EQ(runs, 0);
}

}  // namespace
}  // namespace engine
