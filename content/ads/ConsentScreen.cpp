/*
 * Builds the consent screen as one root with three children: an unticked panel, a ticked panel and
 * a splash. The tick box is no toggle widget; each panel has its own box, and a press calls the
 * controller, which is given all three children and so can switch between them. Building ends with
 * the unticked panel showing and the other two hidden.
 */
#include "content/ads/ConsentScreen.h"

#include "content/ads/AdsUiBuilder.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/ads/AdsConsentFirstController.h"
#include "game/ads/AdsSettingsFile.h"

namespace content {

namespace {

constexpr int kSortingOrder = 900;  // over the game, under the loading screen

// One of the two consent panels: the text, the box (ticks or unticks) and OK.
engine::GameObject* BuildPanel(engine::Transform& parent, AdsConsentFirstController& screen, bool ticked) {
    engine::GameObject* panel = AdsUiBuilder::Panel(ticked ? "Consent Ticked" : "Consent", parent);
    engine::Transform& at = *panel->transform();
    AdsUiBuilder::Label("Message", at, {540, 1760}, {900, 200},
                        "We show ads to keep the game free. Tick the box and press OK to agree.");
    engine::Button* box =
        AdsUiBuilder::Button(ticked ? "Untick" : "Tick", at, {300, 1560}, {120, 120}, ticked ? "[x]" : "[ ]");
    // The Ref lets a click find null, and do nothing, once the controller is gone.
    engine::Ref<AdsConsentFirstController> target(&screen);
    box->onClick.Add([target, ticked] {
        if (AdsConsentFirstController* s = target.get()) ticked ? s->On_Untickbutton() : s->On_tickbutton();
    });
    // OK calls the same method from both panels, so the click itself doesn't say whether the box
    // is ticked. The row at y 1560 is tight: box to 360, OK from 390 to 690, Privacy from 720.
    engine::Button* ok = AdsUiBuilder::Button("OK", at, {ConsentScreen::kOkX, ConsentScreen::kOkY}, {300, 120}, "OK");
    ok->onClick.Add([target] {
        if (AdsConsentFirstController* s = target.get()) s->Okbutton();
    });
    engine::Button* privacy = AdsUiBuilder::Button("Privacy", at, {820, 1560}, {200, 120}, "Privacy");
    privacy->onClick.Add([target] {
        if (AdsConsentFirstController* s = target.get()) s->PrivacyOpen();
    });
    return panel;
}

}  // namespace

void ConsentScreen::Build(engine::Scene& scene) {
    engine::GameObject* root = engine::GameObject::Create("Consent Screen", &scene);
    AdsUiBuilder::Canvas(*root, kSortingOrder);
    auto* screen = root->AddComponent<AdsConsentFirstController>();
    AdsSettingsFile::LoadLinksInto(*screen, AdsSettingsFile::DefaultPath());

    screen->consentad_untickpanel = BuildPanel(*root->transform(), *screen, false);
    engine::GameObject* ticked = BuildPanel(*root->transform(), *screen, true);
    ticked->SetActive(false);
    screen->consenttad_tickpanel = ticked;

    // The splash covers the screen while the next scene is prepared.
    engine::GameObject* splash = AdsUiBuilder::Panel("Splash", *root->transform());
    // Opaque, unlike the 0.85 alpha that Panel sets, so nothing behind it shows through.
    splash->GetComponent<engine::Image>()->setColor(engine::Color(0.1f, 0.12f, 0.1f, 1.0f));
    AdsUiBuilder::Label("Title", *splash->transform(), {540, 960}, {900, 200}, "Veltrane");
    splash->SetActive(false);
    screen->UserSplash = splash;

    // Keeping the root keeps its panels and splash as well.
    engine::Engine::Current().KeepAcrossLoads(root);
}

}  // namespace content
