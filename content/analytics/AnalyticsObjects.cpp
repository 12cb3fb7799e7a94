#include "content/analytics/AnalyticsObjects.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/analytics/AnalyticsSettingsFile.h"
#include "game/analytics/FirebaseEventHandler.h"
#include "game/analytics/FirebaseManager.h"
#include "game/analytics/SolarEngineMMP.h"

namespace content {

void AnalyticsObjects::Build(engine::Scene& scene) {
    // The event handler keeps no object by itself; it rides on the reporter's,
    // which is kept, so that its check's answer (a frame or two later, after
    // this scene has gone) still finds it.
    engine::GameObject* analytics = engine::GameObject::Create("FirebaseManager", &scene);
    analytics->AddComponent<FirebaseManager>();
    analytics->AddComponent<FirebaseEventHandler>();

    auto* attribution = engine::GameObject::Create("SolarEngineMMP", &scene)->AddComponent<SolarEngineMMP>();
    AnalyticsSettingsFile::LoadInto(*attribution, AnalyticsSettingsFile::DefaultPath());
    AnalyticsSettingsFile::ApplyEnvironment(*attribution);
}

}  // namespace content
