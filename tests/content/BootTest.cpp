// The program's start-up scene, run the way the program runs it: the
// framework comes up, the save is loaded, and a change reaches the file on a
// loss of focus from the input script.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/InputScript.h"
#include "content/ContentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/ResetRegistry.h"
#include "engine/core/Scene.h"
#include "game/core/audio/AudioController.h"
#include "game/core/audio/AudioSave.h"
#include "game/core/save/SaveController.h"
#include "game/core/save/SaveRecord.h"
#include "game/core/startup/Initialiser.h"
#include "game/core/startup/LoadingGraphics.h"
#include "game/core/tween/Tween.h"
#include "tests/fixtures/EngineTest.h"
#include "tests/fixtures/LogChecks.h"

using namespace Veltrane;

namespace {

class BootTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        content::ContentRegistry::RegisterScenes(*engine);
    }
    // The program started again in this process, on the same data folder.
    void BootAgain() {
        Reboot();
        content::ContentRegistry::RegisterScenes(*engine);
        engine->LoadScene(0);
        engine->Step(1.0f / 60.0f);
    }
    void Run(app::InputScript& script, float seconds) {
        const float dt = 1.0f / 60.0f;
        while (engine->clocks().unscaledTime + 1e-9 < seconds) {
            script.ApplyDue(engine->clocks().unscaledTime);
            engine->Step(dt);
        }
    }
    std::filesystem::path SaveFile() const { return dataDir / "save"; }
};

TEST_F(BootTest, TheFrameworkComesUpAndTheLoadingScreenGoes) {
    // Every scene the boot loads is whole and alive when it is announced.
    std::vector<std::string> loaded;
    engine->sceneLoaded.Add([&](engine::Scene& scene, engine::LoadSceneMode) {
        loaded.push_back(scene.name() + (scene.isLoaded() && scene.rootCount() > 0 ? "" : " (empty)"));
    });
    engine->LoadScene(0);
    app::InputScript nothing = app::InputScript::Parse("");
    Run(nothing, 1.0f);
    ASSERT_FALSE(loaded.empty());
    for (const std::string& name : loaded) EXPECT_EQ(name.find("(empty)"), std::string::npos) << name;
    EXPECT_TRUE(Initialiser::IsInititalized);
    EXPECT_TRUE(Initialiser::IsStartInitialized);
    EXPECT_TRUE(SaveController::IsSaveLoaded());
    EXPECT_TRUE(Tween::instance);
    EXPECT_TRUE(AudioController::IsInitialised());
    EXPECT_EQ(engine->FindObjectOfType<LoadingGraphics>(true), nullptr);
    EXPECT_EQ(testing_support::UnexpectedErrors(*log), std::vector<std::string>{});
    EXPECT_FALSE(std::filesystem::exists(SaveFile())) << "nothing changed, nothing written";
}

TEST_F(BootTest, AChangeIsWrittenWhenFocusIsLostAndReadBackNextRun) {
    engine->LoadScene(0);
    app::InputScript script = app::InputScript::Parse("2 focus lost\n3 focus regained\n");
    Run(script, 1.0f);
    AudioController::SetVolume(AudioType::Music, 0.25f);
    Run(script, 4.0f);
    SaveController::WaitForPendingWrites();
    ASSERT_TRUE(std::filesystem::exists(SaveFile()));
    EXPECT_TRUE(log->Contains("[Save Controller]: Game is saved!"));

    BootAgain();
    EXPECT_FLOAT_EQ(AudioController::GetVolume(AudioType::Music), 0.25f);
}

// A record fetched in the first boot is read after the second: it must be the
// record of the store now loaded, never one of the store that the reset freed
// (the sanitizer build turns a stale read into a failure).
TEST_F(BootTest, ARecordHeldAcrossASecondBootReadsTheNewStore) {
    engine->LoadScene(0);
    engine->Step(1.0f / 60.0f);
    SaveRecord<AudioSave> held(AudioController::kSaveKey);
    ASSERT_TRUE(held);
    AudioController::SetVolume(AudioType::Sound, 0.5f);
    SaveController::Save(true);
    SaveController::WaitForPendingWrites();
    held->VolumeDatas.clear();  // edited after the save: the next boot must not see this
    const std::vector<std::string> order = engine::ResetRegistry::RunOrder();

    BootAgain();
    ASSERT_TRUE(held);
    EXPECT_EQ(held.get(), SaveController::GetSaveObject<AudioSave>(AudioController::kSaveKey));
    ASSERT_EQ(held->VolumeDatas.size(), kAudioTypes.size()) << "read back from the file";
    for (const AudioSave::VolumeData& entry : held->VolumeDatas)
        EXPECT_FLOAT_EQ(entry.Volume, entry.AudioType == static_cast<int>(AudioType::Sound) ? 0.5f : 1.0f);
    EXPECT_FLOAT_EQ(AudioController::GetVolume(AudioType::Sound), 0.5f);
    EXPECT_EQ(engine::ResetRegistry::RunOrder(), order) << "hooks register once, not once per boot";
    EXPECT_EQ(testing_support::UnexpectedErrors(*log), std::vector<std::string>{});

    engine.reset();
    engine::ResetRegistry::ResetAll();
    EXPECT_FALSE(held) << "no store, no record";
}

}  // namespace
