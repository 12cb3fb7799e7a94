#pragma once

namespace Veltrane {

// The energy meter is the player's: work done while one of these is alive
// (a worker's swing at a source or a construction point) is not charged to
// it. Scopes nest.
class UnchargedWorkScope {
public:
    UnchargedWorkScope();
    ~UnchargedWorkScope();
    UnchargedWorkScope(const UnchargedWorkScope&) = delete;
    UnchargedWorkScope& operator=(const UnchargedWorkScope&) = delete;

    static bool IsActive() { return depth > 0; }
    static void Reset();

private:
    static int depth;
};

}  // namespace Veltrane
