/*
 * Sends bursts of pooled icons from one rectangle to another and shows a shared floating label.
 * Registration maps a name hash to its settings and pool; SpawnCurrency looks the case up, ends
 * earlier bursts of that hash and starts the icons. An icon passes through StartIcon, FlyToTarget
 * and OnIconArrived, chained by tween completions, and the first arrival runs the burst's
 * callback. The state is static, so Initialise must set the instance before the label or container
 * can be reached. Unload and Clear pay out bursts that have not paid yet.
 */
#include "game/core/ui/FloatingCloud.h"

#include <algorithm>

#include "engine/core/ResetRegistry.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/text/Format.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "game/core/audio/AudioController.h"
#include "game/core/pools/PoolManager.h"
#include "game/core/pools/PoolSettings.h"
#include "game/core/pools/PooledObjectSettings.h"
#include "game/core/save/KeyHash.h"
#include "game/core/tween/GraphicTweenCases.h"
#include "game/core/tween/RectTransformTweenCases.h"
#include "game/core/tween/TransformTweenCases.h"
#include "game/core/tween/Tween.h"

namespace Veltrane {

engine::Ref<FloatingCloud> FloatingCloud::floatingCloud;
std::map<std::int32_t, FloatingCloud::Data> FloatingCloud::floatingCloudLink;
// Keeps bursts alive while they fly. Tween callbacks hold weak pointers, so a burst removed here
// and released gets no more arrivals.
std::vector<std::shared_ptr<FloatingCloud::Animation>> FloatingCloud::activeClouds;
std::vector<std::shared_ptr<TweenCase>> FloatingCloud::textTweens;
std::vector<FloatingCloud::Bump> FloatingCloud::bumps;
// Owns the icon templates of sprite cases. Their addresses go into the cases and pools, so the
// templates must outlive those.
std::vector<std::unique_ptr<engine::ObjectTemplate>> FloatingCloud::spriteTemplates;

namespace {

// Every part of the effect runs in unscaled time: a reward shown while the
// game is paused still arrives.
constexpr bool kUnscaled = true;

constexpr float kIconFadeIn = 0.2f;
constexpr float kSpreadMinTime = 0.6f;
constexpr float kSpreadMaxTime = 0.8f;
constexpr float kPauseBeforeFlight = 0.1f;
constexpr float kFlightTime = 0.5f;
constexpr float kFlightScale = 0.3f;
constexpr float kPitchStep = 0.01f;
constexpr float kBumpScale = 1.2f;
constexpr float kBumpUpTime = 0.15f;
constexpr float kBumpDownTime = 0.1f;
// A bump whose State() is below this runs on; from here up a new arrival starts it over.
constexpr float kBumpRestartState = 0.8f;
constexpr float kTextPopTime = 0.3f;
constexpr float kTextRise = 0.1f;
constexpr float kCurrencyTextFade = 0.5f;
constexpr float kFloatingTextFade = 1.2f;

void KillAll(std::vector<std::shared_ptr<TweenCase>>& tweens) {
    for (const auto& tween : tweens)
        if (tween) tween->Kill();
    tweens.clear();
}

// A missing clip or an uninitialised audio controller gives silence, not an error.
void PlayClip(engine::AudioClip* clip, float pitch) {
    if (clip != nullptr && AudioController::IsInitialised()) AudioController::PlaySound(clip, 1.0f, pitch);
}

}  // namespace

// ----------------------------------------------------------------- animation

void FloatingCloud::Animation::CallHit() {
    if (hitCalled) return;
    // Set before the callback runs: if the callback starts another burst of the same hash,
    // EndEarlierBursts calls CallHit on this one again, and that call must find it paid.
    hitCalled = true;
    onHit.Invoke();
}

void FloatingCloud::Animation::KillTweens() { KillAll(tweens); }

// -------------------------------------------------------------- registration

void FloatingCloud::Initialise() {
    // Must come before the registrations, because RegisterCase takes the pools' parent from
    // Container(), which reads this reference.
    floatingCloud = this;
    if (floatingText) floatingText->gameObject()->SetActive(false);
    for (const Data& data : floatingCloudCases) RegisterCase(data);
}

engine::Text* FloatingCloud::SharedText() { return floatingCloud ? floatingCloud->floatingText.get() : nullptr; }

engine::Transform* FloatingCloud::Container() { return floatingCloud ? floatingCloud->transform() : nullptr; }

void FloatingCloud::RegisterCase(Data data) {
    const std::int32_t hash = KeyHash::Of(data.name);
    // Only the hash is compared, so two names with the same hash also count as a duplicate. The
    // first registration stays.
    if (floatingCloudLink.contains(hash)) {
        engine::Log::Error("Cloud " + data.name + " already registered!");
        return;
    }
    data.pool =
        std::make_shared<Pool>(PoolSettings(kPoolPrefix + data.name, data.prefab.get(), kPoolSize, true, Container()));
    floatingCloudLink.emplace(hash, std::move(data));
}

void FloatingCloud::RegisterCase(const FloatingCloudSettings& settings) {
    Data data;
    data.name = settings.name;
    data.cloudRadius = settings.cloudRadius;
    data.appearAudioClip = settings.appearAudioClip;
    data.collectAudioClip = settings.collectAudioClip;
    data.prefab = settings.prefab;
    // An explicit prefab wins over the sprite. The name is checked here so that a duplicate does
    // not leave behind a template no case uses; RegisterCase then reports it.
    if (!data.prefab && settings.sprite && !IsRegistered(settings.name)) {
        // A sprite case gets an icon template of its own: an image of the size.
        engine::Ref<engine::Sprite> sprite = settings.sprite;
        const engine::Vector2 size = settings.size;
        spriteTemplates.push_back(
            std::make_unique<engine::ObjectTemplate>(settings.name, [sprite, size](engine::GameObject& root) {
                engine::RectTransform::Of(root)->setSizeDelta(size);
                root.AddComponent<engine::Image>()->setSprite(sprite.get());
            }));
        // The template sits on the heap, so this address stays valid when the vector grows.
        data.prefab = spriteTemplates.back().get();
    }
    RegisterCase(std::move(data));
}

bool FloatingCloud::IsRegistered(std::string_view name) { return floatingCloudLink.contains(KeyHash::Of(name)); }

// ------------------------------------------------------------------- bursts

void FloatingCloud::SpawnCurrency(std::string_view key, engine::RectTransform* rectTransform,
                                  engine::RectTransform* targetTransform, int elementsAmount, std::string text,
                                  SimpleCallback onCurrencyHittedTarget) {
    SpawnCurrency(KeyHash::Of(key), rectTransform, targetTransform, elementsAmount, std::move(text),
                  std::move(onCurrencyHittedTarget));
}

void FloatingCloud::SpawnCurrency(std::int32_t hash, engine::RectTransform* rectTransform,
                                  engine::RectTransform* targetTransform, int elementsAmount, std::string text,
                                  SimpleCallback onCurrencyHittedTarget) {
    auto it = floatingCloudLink.find(hash);
    if (it == floatingCloudLink.end()) {
        engine::Log::Error(engine::Format("Cloud with hash {0} isn't registered!", hash));
        return;
    }
    if (rectTransform == nullptr || targetTransform == nullptr) {
        engine::Log::Error("[FloatingCloud]: a burst needs a start and a target rectangle");
        onCurrencyHittedTarget.Invoke();
        return;
    }
    // Comes before the amount check, so a burst of zero icons still shows its text.
    if (!text.empty()) ShowText(std::move(text), rectTransform->transform(), nullptr, kCurrencyTextFade);
    // No icon would ever arrive to pay out, so pay out now.
    if (elementsAmount <= 0) {
        onCurrencyHittedTarget.Invoke();
        return;
    }

    Data& data = it->second;
    // Old tweens have to be killed before the pool takes its icons back, or they would go on
    // moving icons that the new burst reuses.
    EndEarlierBursts(hash);
    data.pool->ReturnToPoolEverything();

    auto animation = std::make_shared<Animation>();
    animation->hash = hash;
    animation->onHit = std::move(onCurrencyHittedTarget);
    animation->target = targetTransform;
    animation->collectAudioClip = data.collectAudioClip;
    // The list holds the burst after this call returns; the icons' callbacks alone would not.
    activeClouds.push_back(animation);

    PlayClip(data.appearAudioClip.get(), 1.0f);
    for (int i = 0; i < elementsAmount; ++i) StartIcon(animation, data, rectTransform);
}

void FloatingCloud::EndEarlierBursts(std::int32_t hash) {
    // The bursts leave the shared list before any callback runs, since a callback may start a
    // burst and change activeClouds during the walk.
    std::vector<std::shared_ptr<Animation>> earlier;
    std::erase_if(activeClouds, [&](const std::shared_ptr<Animation>& a) {
        if (a->hash != hash) return false;
        earlier.push_back(a);
        return true;
    });
    for (const auto& animation : earlier) {
        // Killing first makes sure that no icon of this burst arrives after the payout.
        animation->KillTweens();
        animation->CallHit();
    }
}

void FloatingCloud::StartIcon(const std::shared_ptr<Animation>& animation, Data& data, engine::RectTransform* from) {
    engine::GameObject* icon = data.pool->GetPooledObject(PooledObjectSettings()
                                                              .SetPosition(from->transform()->position())
                                                              .SetRotation(engine::Quaternion::identity())
                                                              .SetLocalScale(1.0f));
    if (icon == nullptr) return;
    // Counts only icons the pool really gave, so the count matches the arrivals to wait for.
    ++animation->iconsInFlight;

    if (auto* graphic = icon->GetComponentInChildren<engine::Graphic>(true)) {
        engine::Color color = graphic->color();
        color.a = 0.0f;
        graphic->setColor(color);
        animation->tweens.push_back(GraphicTweenCases::DOFade(graphic, 1.0f, kIconFadeIn, 0.0f, kUnscaled));
    }

    engine::RectTransform* rect = engine::RectTransform::Of(*icon);
    // A random offset within cloudRadius of the start: a radius of 100 puts the icon at most 100
    // units away.
    const engine::Vector2 spread = engine::Random::InsideUnitCircle() * data.cloudRadius;
    // Differing spread times stagger the arrivals. With the 0.1 pause and the 0.5 flight an icon
    // lands 1.2 to 1.4 seconds after the burst starts.
    const float spreadTime = engine::Random::Range(kSpreadMinTime, kSpreadMaxTime);
    // The burst stores this tween, so a strong pointer in its callback would make the two hold
    // each other.
    std::weak_ptr<Animation> weak = animation;
    engine::Ref<engine::GameObject> iconRef = icon;
    animation->tweens.push_back(RectTransformTweenCases::DOAnchoredPosition(rect, rect->anchoredPosition() + spread,
                                                                            spreadTime, 0.0f, kUnscaled)
                                    ->SetEasing(Ease::Type::CubicOut)
                                    ->OnComplete([weak, iconRef] {
                                        if (auto a = weak.lock(); a && iconRef) FlyToTarget(a, iconRef.get());
                                    }));
}

void FloatingCloud::FlyToTarget(const std::shared_ptr<Animation>& animation, engine::GameObject* icon) {
    if (!animation->target) return;
    std::weak_ptr<Animation> weak = animation;
    engine::Ref<engine::GameObject> iconRef = icon;
    // Shrinking and moving share one delay and duration, so the icon reaches its smallest size as
    // it lands. Only the move carries the completion.
    animation->tweens.push_back(
        TransformTweenCases::DOScale(icon->transform(), kFlightScale, kFlightTime, kPauseBeforeFlight, kUnscaled)
            ->SetEasing(Ease::Type::ExpoIn));
    // The target's position is read once, as the flight is set up; an icon does not follow a
    // target that moves later.
    animation->tweens.push_back(TransformTweenCases::DOMove(icon->transform(),
                                                            animation->target->transform()->position(), kFlightTime,
                                                            kPauseBeforeFlight, kUnscaled)
                                    ->SetEasing(Ease::Type::SineIn)
                                    ->OnComplete([weak, iconRef] {
                                        if (auto a = weak.lock()) OnIconArrived(a, iconRef.get());
                                    }));
}

void FloatingCloud::OnIconArrived(const std::shared_ptr<Animation>& animation, engine::GameObject* icon) {
    // Runs for each icon, but only the first arrival reaches the callback.
    animation->CallHit();
    PlayClip(animation->collectAudioClip.get(), animation->pitch);
    // Each arrival sounds 0.01 higher than the one before, so the tenth plays 0.09 above the
    // first.
    animation->pitch += kPitchStep;
    if (animation->target) BumpTarget(animation->target.get());
    if (icon != nullptr) icon->SetActive(false);
    // The icon is counted even if its object is gone. With three icons the count goes 2, 1, 0, and
    // the third arrival releases the burst.
    if (--animation->iconsInFlight <= 0) std::erase(activeClouds, animation);
}

void FloatingCloud::BumpTarget(engine::RectTransform* target) {
    // Entries of destroyed targets go first, so the list does not grow with them and the search
    // compares live targets only.
    std::erase_if(bumps, [](const Bump& b) { return !b.target; });
    auto it = std::find_if(bumps.begin(), bumps.end(), [&](const Bump& b) { return b.target.get() == target; });
    // Icons landing close together would otherwise keep restarting the bump and hold the target
    // near its starting size. At state 0.5 the arrival is ignored, at 0.9 the bump restarts.
    if (it != bumps.end() && it->tweenCase && it->tweenCase->IsActive && it->tweenCase->State() < kBumpRestartState)
        return;
    if (it != bumps.end() && it->tweenCase) it->tweenCase->Kill();
    // Grows to 1.2 in 0.15 seconds and settles at 1.0 in 0.1, whatever scale a killed bump left
    // behind.
    auto tweenCase = TransformTweenCases::DOPushScale(target->transform(), kBumpScale, 1.0f, kBumpUpTime, kBumpDownTime,
                                                      Ease::Type::Linear, Ease::Type::Linear, 0.0f, kUnscaled);
    if (it != bumps.end())
        it->tweenCase = tweenCase;
    else
        bumps.push_back(Bump{target, tweenCase});
}

// --------------------------------------------------------------------- text

void FloatingCloud::FloatingText(std::string text, engine::RectTransform* targetRectTransform, engine::Vector3 position,
                                 int fontSize) {
    // ShowText does not touch the font size, so this one stays on the shared label for later texts
    // too.
    if (engine::Text* label = SharedText()) label->setFontSize(fontSize);
    ShowText(std::move(text), targetRectTransform != nullptr ? targetRectTransform->transform() : nullptr, &position,
             kFloatingTextFade);
}

void FloatingCloud::StopText() { KillAll(textTweens); }

void FloatingCloud::ShowText(std::string text, engine::Transform* parent, const engine::Vector3* position,
                             float fadeDuration) {
    engine::Text* label = SharedText();
    if (label == nullptr) return;
    // There is one label, so the earlier text must stop first; its fade would otherwise finish
    // during the new text and hide it.
    StopText();
    engine::Transform* t = label->transform();
    label->gameObject()->SetActive(true);
    label->setText(std::move(text));
    // Passing false keeps the local values instead of the world placement; the position and scale
    // are set below in any case.
    if (parent != nullptr) t->SetParent(parent, false);
    t->SetAsLastSibling();
    if (position != nullptr)
        t->setPosition(*position);
    else
        t->setLocalPosition(engine::Vector3{});
    // An earlier text may have faded the label to alpha 0, so it is made opaque again.
    engine::Color color = label->color();
    color.a = 1.0f;
    label->setColor(color);
    t->setLocalScale(engine::Vector3{0.0f, 0.0f, 0.0f});

    engine::Ref<engine::Text> labelRef = label;
    // The pop takes 0.3 seconds, then fade and rise run side by side: a currency text lasts 0.3 +
    // 0.5 = 0.8 seconds, a floating text 0.3 + 1.2 = 1.5.
    textTweens.push_back(
        TransformTweenCases::DOScale(t, 1.0f, kTextPopTime, 0.0f, kUnscaled)
            ->SetEasing(Ease::Type::CubicOut)
            ->OnComplete([labelRef, fadeDuration] {
                if (!labelRef) return;
                engine::Transform* lt = labelRef->transform();
                // The follow-up tweens join the same list so that StopText can end the text in
                // either phase.
                textTweens.push_back(GraphicTweenCases::DOFade(labelRef.get(), 0.0f, fadeDuration, 0.0f, kUnscaled)
                                         ->SetEasing(Ease::Type::ExpoIn)
                                         ->OnComplete([labelRef] {
                                             if (labelRef) labelRef->gameObject()->SetActive(false);
                                         }));
                textTweens.push_back(
                    TransformTweenCases::DOMoveY(lt, lt->position().y + kTextRise, fadeDuration, 0.0f, kUnscaled)
                        ->SetEasing(Ease::Type::QuadIn));
            }));
}

// -------------------------------------------------------------- life cycle

void FloatingCloud::Unload() {
    std::vector<std::shared_ptr<Animation>> running;
    // Swapped out first, so a callback that starts a new burst adds to the emptied list and not to
    // the one being walked.
    running.swap(activeClouds);
    // A world unloading must not swallow a reward still in flight: bursts that
    // have not paid yet pay now, once.
    for (const auto& animation : running) {
        animation->KillTweens();
        animation->CallHit();
    }
    StopText();
    if (engine::Text* label = SharedText()) label->gameObject()->SetActive(false);
}

// Drops the static state without paying out; Unload and Clear are the paths that run pending
// callbacks.
void FloatingCloud::Reset() {
    floatingCloud.reset();
    floatingCloudLink.clear();
    activeClouds.clear();
    textTweens.clear();
    bumps.clear();
    spriteTemplates.clear();
}

namespace {

const engine::ResetHook kResetHook{
    "FloatingCloud", &FloatingCloud::Reset, {&Tween::Reset, &PoolManager::Reset, &AudioController::Reset}};

}  // namespace

void FloatingCloud::Clear() {
    // Goes first, while the label can still be reached through floatingCloud and the pools still
    // exist.
    Unload();
    for (auto& [hash, data] : floatingCloudLink)
        if (data.pool) data.pool->Clear();
    floatingCloudLink.clear();
    // The pools were given pointers to these templates, so they are cleared and released before
    // the templates go.
    spriteTemplates.clear();
    bumps.clear();
    floatingCloud.reset();
}

}  // namespace Veltrane
