#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <thread>
#include <vector>

#include "engine/core/PoolAllocator.h"

using engine::PoolAllocator;

namespace {

struct Payload {
    explicit Payload(int v) { values.fill(v); }
    std::array<int, 12> values{};
    bool Intact(int v) const {
        for (int x : values)
            if (x != v) return false;
        return true;
    }
};

std::shared_ptr<Payload> Make(int v) { return std::allocate_shared<Payload>(PoolAllocator<Payload>{}, v); }

}  // namespace

// Blocks go back and forth between the pool's thread and another one: what
// one thread frees the other may reuse, and no object ever shares its block
// with a live one.
TEST(PoolAllocatorTest, BlocksMayBeFreedAndMadeOnAnyThread) {
    std::vector<std::shared_ptr<Payload>> live;
    for (int round = 0; round < 3; ++round) {
        for (int i = 0; i < 200; ++i) live.push_back(Make(i));
        std::vector<std::shared_ptr<Payload>> handedOver(live.begin() + 100, live.end());
        live.resize(100);
        std::vector<std::shared_ptr<Payload>> madeThere;
        std::thread other([&] {
            handedOver.clear();  // freed off the pool's thread
            for (int i = 0; i < 50; ++i) madeThere.push_back(Make(1000 + i));
        });
        other.join();
        for (int i = 0; i < 100; i += 2) live[static_cast<size_t>(i)].reset();
        for (int i = 0; i < 100; i += 2) live[static_cast<size_t>(i)] = Make(-i);
        for (int i = 0; i < 100; ++i)
            EXPECT_TRUE(live[static_cast<size_t>(i)]->Intact(i % 2 == 0 ? -i : i)) << "round " << round << " at " << i;
        for (int i = 0; i < 50; ++i) EXPECT_TRUE(madeThere[static_cast<size_t>(i)]->Intact(1000 + i));
        live.insert(live.end(), madeThere.begin(), madeThere.end());
        live.resize(100);
    }
}
