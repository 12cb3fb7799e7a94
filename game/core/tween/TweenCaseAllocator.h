#pragma once

#include <cstddef>
#include <memory>

namespace Veltrane {

// Allocates the shared block (case and reference counts in one) of the
// engine's own case kinds. Freed blocks are kept on a per-thread list for
// the next case of the same kind, so that a burst of cases started and
// killed in one frame is served without the heap by the next burst. The list
// keeps at most kKeptBlocks; a sanitizer build always uses the heap, so that
// a case used after it was freed is still reported.
template <class T>
class TweenCaseAllocator {
public:
    using value_type = T;

    TweenCaseAllocator() noexcept = default;
    template <class U>
    TweenCaseAllocator(const TweenCaseAllocator<U>&) noexcept {}

    T* allocate(std::size_t n) {
        if (kPooled && n == 1) {
            FreeBlocks& blocks = Blocks();
            if (Block* block = blocks.head) {
                blocks.head = block->next;
                --blocks.count;
                return reinterpret_cast<T*>(block);
            }
        }
        return std::allocator<T>{}.allocate(n);
    }

    void deallocate(T* pointer, std::size_t n) noexcept {
        if (kPooled && n == 1) {
            FreeBlocks& blocks = Blocks();
            if (blocks.count < kKeptBlocks) {
                Block* block = reinterpret_cast<Block*>(pointer);
                block->next = blocks.head;
                blocks.head = block;
                ++blocks.count;
                return;
            }
        }
        std::allocator<T>{}.deallocate(pointer, n);
    }

    template <class U>
    friend bool operator==(const TweenCaseAllocator&, const TweenCaseAllocator<U>&) noexcept {
        return true;
    }

private:
#if defined(__SANITIZE_ADDRESS__)
    static constexpr bool kPooled = false;
#else
    static constexpr bool kPooled = true;
#endif
    static constexpr std::size_t kKeptBlocks = 1024;
    static_assert(sizeof(T) >= sizeof(void*), "a free block holds the link to the next");

    struct Block {
        Block* next;
    };
    // Trivially destructible, so that a case freed while the process shuts
    // down still finds its list.
    struct FreeBlocks {
        Block* head;
        std::size_t count;
    };
    static FreeBlocks& Blocks() {
        thread_local FreeBlocks blocks{nullptr, 0};
        return blocks;
    }
};

}  // namespace Veltrane
