// Food on the currency strip: eaten the moment it arrives, it never gets a
// panel there.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/currencies/CurrenciesUIController.h"
#include "game/core/currencies/CurrencyUI.h"
#include "game/core/ui/UIController.h"
#include "game/pages/UIGame.h"
#include "tests/game/energy/EnergyFixture.h"

using namespace Veltrane;

namespace {

// Adds a third food, Fish, and a currency strip to the energy world. The strip is built by a hook
// while the pages are set up, so `strip` is null until the game has been loaded.
class EnergyStripTest : public testing_support::EnergyFixture {
protected:
    void SetUp() override {
        EnergyFixture::SetUp();
        currencies.currencies.emplace_back(CurrencyType::Fish, 0);
        // Must follow the base SetUp, which assigns the whole food list and would drop an earlier
        // entry.
        energyData.foodItems.push_back({CurrencyType::Fish, 20});
        addPages = [this](engine::GameObject& canvas) {
            for (int i = 0; i < canvas.transform()->childCount(); ++i) {
                auto* game = canvas.transform()->GetChild(i)->GetComponent<UIGame>();
                // Children of the canvas without a UIGame are skipped; the strip hangs under the
                // game page, which also gets a pointer to it.
                if (game == nullptr) continue;
                engine::GameObject* object = engine::GameObject::Create("Strip", game->transform());
                engine::RectTransform::Of(*object);
                strip = object->AddComponent<CurrenciesUIController>();
                strip->panelObject = &panelTemplate;
                strip->parentTrasnform = object->transform();
                game->currenciesUIController = strip;
            }
        };
    }

    engine::ObjectTemplate panelTemplate{"Currency Panel", [](engine::GameObject& root) {
                                             engine::RectTransform::Of(root);
                                             root.AddComponent<engine::CanvasGroup>();
                                             root.AddComponent<engine::LayoutElement>();
                                             root.AddComponent<CurrencyUI>()->text = root.AddComponent<engine::Text>();
                                         }};
    CurrenciesUIController* strip = nullptr;
};

TEST_F(EnergyStripTest, FoodKindsLeaveTheStripAMomentAfterStartAndNeverComeBack) {
    LoadGameAndWorld();
    ASSERT_NE(strip, nullptr);
    // Hiding the food kinds takes a moment after start, so time has to pass before the strip is
    // asked.
    RunSeconds(0.2f);
    for (CurrencyType food : {CurrencyType::Berries, CurrencyType::Coconut, CurrencyType::Fish})
        EXPECT_TRUE(strip->IsHidden(food)) << ToString(food);
    // Wood is the control: it is no food, so it must stay visible here and get a panel below.
    EXPECT_FALSE(strip->IsHidden(CurrencyType::Wood));

    // A low meter leaves room for the meal: 10 points plus the 20 of one Fish stay well under the
    // maximum of 100.
    EnergyController::SetEnergyPoints(10.0f);
    CurrenciesController::Add(CurrencyType::Fish, 1);
    CurrenciesController::Add(CurrencyType::Wood, 1);
    EXPECT_EQ(strip->RegisteredPanel(CurrencyType::Fish), nullptr);
    EXPECT_NE(strip->RegisteredPanel(CurrencyType::Wood), nullptr);
}

}  // namespace
