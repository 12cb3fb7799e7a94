#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class AdsManager;

// The ad break's panel, kept across scene loads: opening it freezes the game
// (time scale 0) and offers the player an interstitial; its buttons close it.
class AdLoadingManager : public engine::Component {
public:
    // The panel holder in use: the first one to wake.
    static engine::Ref<AdLoadingManager> instance;

    engine::Ref<AdsManager> mediation;
    // The panel, set on the component.
    engine::Ref<engine::GameObject> ADLoadingCanvas;

    // Opens the break unless ads are removed.
    void ShowAdPanel();

    // ---- Button handlers ----
    // Closes the panel, asks for an interstitial and resumes at once.
    void ILikeAD();
    // Closes the panel and asks for an interstitial; the game stays frozen
    // while it is on screen (its close resumes it) and resumes at once when
    // none is shown.
    void CallInterstitial();
    void OffPanel();

    static void ResetStatics();

protected:
    void OnWake() override;
    void OnFirstFrame() override;

private:
    void SetPanelActive(bool active);
    // Whether an interstitial is now on its way to the screen.
    bool AskForInterstitial();

    bool destroyedOnWake_ = false;
};
