#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/core/audio/AudioClips.h"
#include "game/core/audio/AudioController.h"
#include "game/core/audio/MusicSource.h"
#include "game/core/save/SaveController.h"
#include "game/core/tween/Tween.h"
#include "tests/fixtures/EngineTest.h"

// A loaded save store and a running tween engine per test, the sound
// service not yet initialised.
class AudioFixture : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        StartServices();
    }

    void InitAudio(int poolSize = 4) { Veltrane::AudioController::Initialise(&clips, poolSize); }

    // A later run of the program on the same data folder.
    void Restart(int poolSize = 4) {
        Veltrane::SaveController::Save(true);
        Reboot();
        StartServices();
        InitAudio(poolSize);
    }

    static const std::vector<Veltrane::AudioSourceCase>& Pool() {
        return Veltrane::AudioController::AudioSourcesPool();
    }

    engine::AudioClip clip{"punch", 0.5f};
    engine::AudioClip longClip{"theme", 60.0f};
    Veltrane::AudioClips clips{"Audio Clips"};

private:
    void StartServices() {
        Veltrane::SaveController::Initialise(false);
        engine::GameObject::Create("[Tween]")->AddComponent<Veltrane::Tween>()->Initialise(300, 30, 0, false);
    }
};
