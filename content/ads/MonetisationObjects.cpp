#include "content/ads/MonetisationObjects.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/ads/AdsManager.h"
#include "game/ads/AdsSettingsFile.h"
#include "game/ads/RemoteConfigurationSetting.h"

namespace content {

void MonetisationObjects::Build(engine::Scene& scene) {
    engine::GameObject* holder = engine::GameObject::Create("AdsManager", &scene);
    // The overlay is a child of the kept object, so it goes wherever the hub goes.
    engine::GameObject* overlay = engine::GameObject::Create("AdsLoading", holder->transform());
    overlay->SetActive(false);

    auto* hub = holder->AddComponent<AdsManager>();
    AdsSettingsFile::LoadInto(*hub, AdsSettingsFile::DefaultPath());
    AdsSettingsFile::ApplyEnvironment(*hub);
    hub->AdsLoading = overlay;

    holder->AddComponent<RemoteConfigurationSetting>();
}

}  // namespace content
