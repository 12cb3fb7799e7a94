/*
 * Fits the day and night cycle into the game scene in two separate steps. Configure gives a
 * controller the shared preset database and turns the cycle on, while Build adds the sun, the day
 * counter and the sky image. The presets and the cookie come from the one EnvironmentAssets
 * instance, so nothing here owns them.
 */
#include "content/game/DayNightBuilder.h"

#include <array>

#include "content/game/EnvironmentAssets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Light.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/environment/DaySystem.h"
#include "game/environment/EnvironmentController.h"
#include "game/pages/UIGame.h"

namespace content {

namespace {

// Three stages go with two milestone days, and their order here is their order in the DaySystem's
// list.
constexpr std::array kStageNames = {"Stage0_Fence", "Stage1_Bridge", "Stage2_Island"};

void BuildSun(engine::Scene& scene) {
    engine::GameObject* sun = engine::GameObject::Create("Directional Light", &scene);
    sun->transform()->setRotation(engine::Quaternion::Euler(50.0f, -30.0f, 0.0f));
    auto* light = sun->AddComponent<engine::Light>();
    light->type = engine::Light::Type::Directional;
    light->shadows = engine::Light::Shadows::Soft;
    light->setCookie(&EnvironmentAssets::Get().cloudsCookie);
}

engine::Text* AddText(engine::GameObject& parent, const char* name, engine::Vector2 anchoredPosition) {
    engine::GameObject* object = engine::GameObject::Create(name, parent.transform());
    engine::RectTransform* rect = engine::RectTransform::Of(*object);
    rect->setAnchoredPosition(anchoredPosition);
    return object->AddComponent<engine::Text>();
}

void BuildDaySystem(engine::Scene& scene, engine::GameObject& mainCanvas) {
    engine::GameObject* panel = engine::GameObject::Create("Day Panel", mainCanvas.transform());
    engine::RectTransform::Of(*panel)->StretchToParent();

    // The stage objects hang under a scene root of their own, apart from the canvas that holds the
    // day texts.
    engine::GameObject* stages = engine::GameObject::Create("Day Stages", &scene);
    auto* days = engine::GameObject::Create("Day System", &scene)->AddComponent<DaySystem>();
    days->dayText = AddText(*panel, "Day Text", {0.0f, 860.0f});
    days->milestoneInfoText = AddText(*panel, "Milestone Info Text", {0.0f, 800.0f});
    days->milestoneDays = {DayNightBuilder::kFirstMilestoneDay, DayNightBuilder::kSecondMilestoneDay};
    for (const char* name : kStageNames)
        days->milestoneObjects.emplace_back(engine::GameObject::Create(name, stages->transform()));
    days->Barriers = engine::GameObject::Create("Barriers", &scene);
}

void BuildSkyBackground(engine::GameObject& mainCanvas) {
    // Passing true includes inactive objects, so the page is found even while it is switched off.
    // Without a page the scene simply gets no sky image.
    auto* page = mainCanvas.GetComponentInChildren<Veltrane::UIGame>(true);
    if (page == nullptr) return;
    engine::GameObject* background = engine::GameObject::Create("Background", page->transform());
    engine::RectTransform::Of(*background)->StretchToParent();
    auto* image = background->AddComponent<engine::RawImage>();
    // The image spans the whole page, and as a raycast target it could take touches meant for
    // other things.
    image->setRaycastTarget(false);
    page->backgroundImage = image;
}

}  // namespace

void DayNightBuilder::Configure(Veltrane::EnvironmentController& controller) {
    controller.database = &EnvironmentAssets::Get().database;
    controller.isDayNight = true;
}

void DayNightBuilder::Build(engine::Scene& scene, engine::GameObject& mainCanvas) {
    BuildSun(scene);
    BuildDaySystem(scene, mainCanvas);
    BuildSkyBackground(mainCanvas);
}

}  // namespace content
