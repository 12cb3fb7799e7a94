/*
 * A routine started on wake polls the reachability and compares it with the last known state,
 * showing or hiding the panel when the two differ.
 */
#include "game/flow/NetCheck.h"

#include "engine/core/Wait.h"
#include "engine/platform/Application.h"
#include "engine/platform/Log.h"

void NetCheck::OnWake() { StartRoutine(CheckForever()); }

engine::Routine NetCheck::CheckForever() {
    while (true) {
        // The wait comes first, so a device that starts offline gets the panel after about 3 s.
        co_await engine::Wait::Seconds(kCheckInterval);
        const bool reachable =
            engine::Application::internetReachability() != engine::InternetReachability::NotReachable;
        if (reachable && !isInternetAvailable) {
            HideNoInternetPanel();
            isInternetAvailable = true;
        } else if (!reachable && isInternetAvailable) {
            ShowNoInternetPanel();
            isInternetAvailable = false;
        }
    }
}

void NetCheck::ShowNoInternetPanel() {
    engine::GameObject* panel = noInternetPanelPrefab.get();
    // A panel already recorded as shown is not activated again.
    if (currentPanel || panel == nullptr) return;
    currentPanel = panel;
    panel->SetActive(true);
    engine::Log::Info("No Internet - Panel Shown");
}

void NetCheck::HideNoInternetPanel() {
    engine::GameObject* panel = currentPanel.get();
    if (panel == nullptr) return;
    panel->SetActive(false);
    // Clearing the reference lets the next loss of connection pass the check in
    // ShowNoInternetPanel.
    currentPanel.reset();
    engine::Log::Info("Internet Back - Panel Hidden");
}
