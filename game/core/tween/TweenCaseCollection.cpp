#include "game/core/tween/TweenCaseCollection.h"

#include <algorithm>

namespace Veltrane {

void TweenCaseCollection::AddTween(const std::shared_ptr<TweenCase>& tweenCase) {
    if (!tweenCase) return;
    tweenCases.push_back(tweenCase);
    // A member still to complete makes a completed collection incomplete
    // again, so its completion calls back anew.
    if (!tweenCase->IsCompleted()) completionCalled = false;
    // The member holds the collection only until it leaves its list (the
    // engine then drops its callbacks), so the two never keep each other.
    tweenCase->OnComplete([collection = shared_from_this()] { collection->OnMemberCompleted(); });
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
