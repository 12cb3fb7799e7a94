#pragma once

#include <concepts>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "game/core/tween/TweenCase.h"
#include "game/core/utils/SimpleCallback.h"

namespace Veltrane {

// A group of cases with one completion callback, called once each time the
// whole group becomes complete: when the last member completes, and again
// after a member added later completes. A member that is killed never completes, so the
// callback of its collection then never runs. Made with std::make_shared.
// Its running members keep it alive, so it may be started and forgotten; a
// member added before it was started calls back only while someone holds it.
class TweenCaseCollection : public std::enable_shared_from_this<TweenCaseCollection> {
public:
    // Adds the case and listens for its completion.
    void AddTween(const std::shared_ptr<TweenCase>& tweenCase);

    // True when every member completed; an empty collection is complete.
    bool IsComplete() const;
    // Completes (as TweenCase::Complete) or kills every member.
    void Complete();
    void Kill();

    void OnComplete(const SimpleCallback& callback);
    template <class F>
    requires(std::invocable<F&> && !std::is_base_of_v<engine::Event<>, std::decay_t<F>>) void OnComplete(F&& target) {
        tweensCompleted.Add(std::forward<F>(target));
    }

    const std::vector<std::shared_ptr<TweenCase>>& TweenCases() const { return tweenCases; }

private:
    void OnMemberCompleted();

    std::vector<std::shared_ptr<TweenCase>> tweenCases;
    SimpleCallback tweensCompleted;
    // Members completed together (by Complete, or by CompleteActive on each)
    // all find the group complete; the callback still runs only once for
    // that completion. Adding a member still to complete clears it.
    bool completionCalled = false;
};

// collection + case: adds the case and gives the collection back.
std::shared_ptr<TweenCaseCollection> operator+(const std::shared_ptr<TweenCaseCollection>& collection,
                                               const std::shared_ptr<TweenCase>& tweenCase);

}  // namespace Veltrane
