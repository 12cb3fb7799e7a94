#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/core/currencies/CurrenciesController.h"
#include "game/core/currencies/CurrenciesDatabase.h"
#include "game/core/save/SaveController.h"
#include "game/core/tween/Tween.h"
#include "game/core/ui/UIController.h"
#include "game/missions/Mission.h"
#include "game/missions/MissionsController.h"
#include "game/missions/MissionsHolder.h"
#include "game/pages/UIGame.h"
#include "game/world/WorldController.h"
#include "tests/fixtures/EngineTest.h"

namespace missions_test {

using Veltrane::CurrenciesController;
using Veltrane::CurrencyType;
using Veltrane::Mission;
using Veltrane::MissionRewardType;
using Veltrane::MissionsController;
using Stage = Veltrane::Mission::Stage;

// A loaded save store, the currencies Coins, Wood and Stone, the tween engine,
// the in-game page with a mission panel and a reward pop-up, and world "w1"
// as the current world. Tests build a chain under `holder` and load it.
class MissionsTest : public testing_support::EngineTest {
protected:
    static constexpr float kFrame = 0.02f;
    static constexpr const char* kWorldId = "w1";

    void SetUp() override {
        EngineTest::SetUp();
        scene = engine->CreateScene("Game");
        engine->SetActiveScene(scene);
        engine::GameObject::Create("[Tween]")->AddComponent<Veltrane::Tween>()->Initialise(300, 30, 30, false);
        Veltrane::SaveController::Initialise(false);
        currencies = std::make_unique<Veltrane::CurrenciesDatabase>("Currencies");
        currencies->currencies = {{CurrencyType::Coins, 0}, {CurrencyType::Wood, 0}, {CurrencyType::Stone, 0}};
        auto* scripts = engine::GameObject::Create("Scripts Holder");
        auto* currenciesController = scripts->AddComponent<CurrenciesController>();
        currenciesController->currenciesDatabase = currencies.get();
        currenciesController->Initialise();
        controller = scripts->AddComponent<MissionsController>();
        BuildPage();
        Veltrane::WorldController::SetCurrentWorld(Veltrane::WorldData({}, kWorldId));
        holder = engine::GameObject::Create("Missions")->AddComponent<Veltrane::MissionsHolder>();
    }
    void TearDown() override {
        EngineTest::TearDown();
        currencies.reset();
    }

    // The in-game page of the game scene, with the two mission screens.
    void BuildPage() {
        engine::GameObject* canvas = engine::GameObject::Create("Main Canvas");
        engine::RectTransform::Of(*canvas);
        canvas->AddComponent<engine::Canvas>();
        auto* ui = canvas->AddComponent<Veltrane::UIController>();
        engine::GameObject* pageObject = engine::GameObject::Create("UIGame", canvas->transform());
        engine::RectTransform::Of(*pageObject);
        pageObject->AddComponent<engine::Canvas>();
        page = pageObject->AddComponent<Veltrane::UIGame>();
        page->missionUI = engine::GameObject::Create("Mission Panel", pageObject->transform())
                              ->AddComponent<Veltrane::MissionUIPanel>();
        page->missionRewardPopUp = engine::GameObject::Create("Reward Pop-up", pageObject->transform())
                                       ->AddComponent<Veltrane::UIMissionRewardPopUp>();
        ui->Initialise();
    }

    // A mission of kind T as the next child of the holder.
    template <class T>
    T* Add(const std::string& id, MissionRewardType reward = MissionRewardType::Resources, int coins = 5) {
        auto* mission = engine::GameObject::Create(id, holder->transform())->AddComponent<T>();
        mission->id = id;
        mission->title = "Mission " + id;
        mission->rewardType = reward;
        mission->resourceReward = {CurrencyType::Coins, coins};
        return mission;
    }

    // The holder's chain handed to the controller, as a loaded world does.
    void LoadChain() {
        holder->Initialise();
        MissionsController::Initialise(&holder->Missions());
    }
    void StartChain() {
        LoadChain();
        MissionsController::ActivateNextMission();
    }

    void RunSeconds(float seconds) { engine->StepSeconds(seconds, kFrame); }

    // The record of a mission under its key, as the save store holds it.
    template <class S>
    static S* Record(const std::string& className, const std::string& id) {
        return Veltrane::SaveController::GetSaveObject<S>(std::string("world") + kWorldId + " mission" + className +
                                                          id);
    }

    engine::Scene* scene = nullptr;
    std::unique_ptr<Veltrane::CurrenciesDatabase> currencies;
    MissionsController* controller = nullptr;
    Veltrane::UIGame* page = nullptr;
    Veltrane::MissionsHolder* holder = nullptr;
};

}  // namespace missions_test
