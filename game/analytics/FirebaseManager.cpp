#include "game/analytics/FirebaseManager.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"

engine::Ref<FirebaseManager> FirebaseManager::instance;

void FirebaseManager::OnWake() {
    if (instance && instance.get() != this) {
        engine::Object::Destroy(gameObject());
        return;
    }
    instance = this;
    engine::Engine::Current().KeepAcrossLoads(gameObject());
}

void FirebaseManager::LogEvent(std::string_view name) {
    sentEvents.emplace_back(name);
    engine::Log::Info("[Analytics]: event " + std::string(name));
}

void FirebaseManager::Reset() { instance.reset(); }
