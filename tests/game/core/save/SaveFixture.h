#pragma once

#include <filesystem>

#include "engine/core/Engine.h"
#include "game/core/save/SaveController.h"
#include "tests/fixtures/EngineTest.h"

// An engine per test with the save store forgotten before and after, so
// each case starts as a new process would.
class SaveFixture : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Veltrane::SaveController::Reset();
    }
    void TearDown() override {
        Veltrane::SaveController::Reset();
        EngineTest::TearDown();
    }

    // A later run of the program: the store forgets everything and loads the file.
    void Restart(bool useAutoSave = false) {
        Veltrane::SaveController::Reset();
        Veltrane::SaveController::Initialise(useAutoSave);
    }

    std::filesystem::path SavePath() const { return dataDir / "save"; }
};
