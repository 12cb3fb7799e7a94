#pragma once

#include <filesystem>

#include "engine/core/Engine.h"
#include "game/core/save/SaveController.h"
#include "tests/fixtures/EngineTest.h"

// An engine per test, the save store not yet initialised.
class SaveFixture : public testing_support::EngineTest {
protected:
    // The store alone forgets everything and loads the file again, as at a
    // later start; the clock and the rest of the process keep their state.
    void Restart(bool useAutoSave = false) {
        Veltrane::SaveController::Reset();
        Veltrane::SaveController::Initialise(useAutoSave);
    }

    std::filesystem::path SavePath() const { return dataDir / "save"; }
};
