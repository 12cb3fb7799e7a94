/*
 * Provides two templates for text that floats up in the world, each made on first use and then
 * shared. Both run the same BuildStyle, which creates the label and sets the motion, so a change
 * there affects both; the tool version then adds an icon.
 */
#include "content/game/FloatingTextTemplates.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/AnimationCurve.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/effects/FloatingTextBehaviour.h"
#include "game/tools/UnlockableToolFloatingText.h"

namespace content {

namespace {

constexpr engine::Vector3 kRise{0.0f, 1.5f, 0.0f};
constexpr float kRiseSeconds = 1.2f;
constexpr float kPopSeconds = 0.25f;
constexpr int kFontSize = 36;

// A pop that overshoots a little before it settles.
engine::AnimationCurve Pop() {
    // The straight line from 0 to 1 gets a key of 1.15 at 0.7. Played over kPopSeconds, the peak
    // comes at 0.7 * 0.25 = 0.175 s, and the scale then falls back to 1.
    engine::AnimationCurve curve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    curve.AddKey(0.7f, 1.15f);
    return curve;
}

// Style can be any component that has the fields set below; it is returned so that the caller can
// fill in what is particular to it.
template <class Style>
Style* BuildStyle(engine::GameObject& root) {
    engine::GameObject* label = engine::GameObject::Create("Text", root.transform());
    auto* text = label->AddComponent<engine::Text>();
    text->setFontSize(kFontSize);
    text->setRichText(true);
    auto* style = root.AddComponent<Style>();
    style->textRef = text;
    style->offset = kRise;
    style->time = kRiseSeconds;
    style->easing = Veltrane::Ease::Type::SineOut;
    style->scaleTime = kPopSeconds;
    style->scaleAnimationCurve = Pop();
    return style;
}

}  // namespace

engine::ObjectTemplate& FloatingTextTemplates::Floating() {
    // The static keeps the template alive for the references handed out, and the lambda holds the
    // steps that build its root.
    static engine::ObjectTemplate style{
        "Floating Text", [](engine::GameObject& root) { BuildStyle<Veltrane::FloatingTextBehaviour>(root); }};
    return style;
}

engine::ObjectTemplate& FloatingTextTemplates::UnlockableTool() {
    static engine::ObjectTemplate style{"Unlockable Tool Text", [](engine::GameObject& root) {
                                            auto* text = BuildStyle<Veltrane::UnlockableToolFloatingText>(root);
                                            engine::GameObject* icon =
                                                engine::GameObject::Create("Icon", root.transform());
                                            // Puts the icon 0.6 to the left of the root, beside
                                            // the label, which stays at its default position.
                                            icon->transform()->setLocalPosition({-0.6f, 0.0f, 0.0f});
                                            text->iconImage = icon->AddComponent<engine::Image>();
                                        }};
    return style;
}

}  // namespace content
