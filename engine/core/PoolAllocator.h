#pragma once

#include <atomic>
#include <cstddef>
#include <new>

// GCC and clang name an AddressSanitizer build differently.
#if defined(__SANITIZE_ADDRESS__)
#define ENGINE_POOL_UNDER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ENGINE_POOL_UNDER_ASAN 1
#endif
#endif

namespace engine {

// A standard allocator for objects made and dropped by the thousand every
// frame (tween cases, callback entries; with std::allocate_shared it serves
// their shared block): single blocks freed on the thread that first used the
// pool go into a list and are handed out again, sparing the general heap its
// search and merge. Blocks are plain `operator new` blocks of one size, so a
// block may be freed on any thread; other threads simply use the heap. The
// list keeps at most what was once alive at the same time and goes back to
// the heap at exit. Sanitizer builds use the heap throughout, so that a use
// after free is still caught.
template <class T>
class PoolAllocator {
public:
    using value_type = T;

    PoolAllocator() noexcept = default;
    template <class U>
    PoolAllocator(const PoolAllocator<U>&) noexcept {}

    T* allocate(std::size_t n) {
        static_assert(sizeof(T) >= sizeof(void*) && alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);
        if (n == 1 && OnPoolThread() && !poolGone_) {
            Pool& pool = Blocks();
            if (Node* node = pool.head) {
                pool.head = node->next;
                return reinterpret_cast<T*>(node);
            }
        }
        return static_cast<T*>(::operator new(n * sizeof(T)));
    }

    void deallocate(T* block, std::size_t n) noexcept {
        if (n == 1 && OnPoolThread() && !poolGone_) {
            Pool& pool = Blocks();
            Node* node = reinterpret_cast<Node*>(block);
            node->next = pool.head;
            pool.head = node;
            return;
        }
        ::operator delete(block);
    }

    template <class U>
    bool operator==(const PoolAllocator<U>&) const noexcept {
        return true;
    }

private:
    struct Node {
        Node* next;
    };
    struct Pool {
        Node* head = nullptr;
        ~Pool() {
            poolGone_ = true;
            while (Node* node = head) {
                head = node->next;
                ::operator delete(node);
            }
        }
    };

    static Pool& Blocks() {
        static Pool pool;
        return pool;
    }

    static bool OnPoolThread() {
#if defined(ENGINE_POOL_UNDER_ASAN)
        return false;
#else
        static std::atomic<bool> claimed{false};
        thread_local bool mine = !claimed.exchange(true, std::memory_order_relaxed);
        return mine;
#endif
    }

    // Set once the pool is gone at exit: what is freed later goes to the heap.
    // Only the pool's own thread reads it (the thread test comes first).
    static inline bool poolGone_ = false;
};

}  // namespace engine
