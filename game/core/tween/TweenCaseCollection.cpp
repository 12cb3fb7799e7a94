#include "game/core/tween/TweenCaseCollection.h"

#include <algorithm>

namespace Veltrane {

void TweenCaseCollection::AddTween(const std::shared_ptr<TweenCase>& tweenCase) {
    if (!tweenCase) return;
    tweenCases.push_back(tweenCase);
    // A member still to complete makes a completed collection incomplete
    // again, so its completion calls back anew.
    if (!tweenCase->IsCompleted()) completionCalled = false;
    // A running member keeps the collection alive, so a collection nobody
    // holds still calls back; the engine drops the member's callbacks when it
    // leaves its list, which ends that hold. A member outside any list (done
    // already, or not started) is never let go of by the engine, so it only
    // points at the collection: holding it would keep both for ever.
    if (tweenCase->ActiveID != -1)
        tweenCase->OnComplete([collection = shared_from_this()] { collection->OnMemberCompleted(); });
    else
        tweenCase->OnComplete([weak = weak_from_this()] {
            if (std::shared_ptr<TweenCaseCollection> collection = weak.lock()) collection->OnMemberCompleted();
        });
}

bool TweenCaseCollection::IsComplete() const {
    return std::all_of(tweenCases.begin(), tweenCases.end(),
                       [](const std::shared_ptr<TweenCase>& c) { return c->IsCompleted(); });
}

void TweenCaseCollection::Complete() {
    for (const std::shared_ptr<TweenCase>& c : tweenCases) c->Complete();
}

void TweenCaseCollection::Kill() {
    for (const std::shared_ptr<TweenCase>& c : tweenCases) c->Kill();
}

void TweenCaseCollection::OnComplete(const SimpleCallback& callback) {
    if (callback.IsSet()) tweensCompleted.Add([target = callback]() mutable { target.Invoke(); });
}

void TweenCaseCollection::OnMemberCompleted() {
    if (completionCalled || !IsComplete()) return;
    completionCalled = true;
    if (tweensCompleted.IsSet()) tweensCompleted.Invoke();
}

std::shared_ptr<TweenCaseCollection> operator+(const std::shared_ptr<TweenCaseCollection>& collection,
                                               const std::shared_ptr<TweenCase>& tweenCase) {
    if (collection) collection->AddTween(tweenCase);
    return collection;
}

}  // namespace Veltrane
