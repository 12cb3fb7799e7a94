/*
 * Puts together a camp fire whose parts are switched and filled by one Fireplace component. The
 * site object carries the trigger sphere and that component, while the flames and the gauge are
 * child objects built by two helpers. BuildFlames hands its object back to be linked, whereas
 * BuildGauge writes its links into the fire itself, so the component has to exist before the gauge
 * is built.
 */
#include "content/worlds/elements/CampFireSiteBuilder.h"

#include "content/game/ResourceTemplates.h"
#include "engine/core/Transform.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/enemies/EnemySpawnPoints.h"
#include "game/fire/Fireplace.h"

namespace content {

namespace {

// The flames and their glow, out until the fire is fed.
engine::GameObject* BuildFlames(engine::GameObject& site) {
    // Particles and light share one object, so switching it on or off affects both together.
    engine::GameObject* flames = engine::GameObject::Create("Flames", site.transform());
    flames->AddComponent<engine::ParticleSystem>();
    auto* glow = flames->AddComponent<engine::Light>();
    glow->type = engine::Light::Type::Point;
    glow->color = {1.0f, 0.6f, 0.2f, 1.0f};
    glow->range = CampFireSiteBuilder::kGlowRange;
    // Done last, after both components are in place and set up.
    flames->SetActive(false);
    return flames;
}

// A small world-space panel over the fire: how much of its burn time is left,
// as a bar and as a percentage.
void BuildGauge(engine::GameObject& site, Fireplace& fire) {
    engine::GameObject* canvas = engine::GameObject::Create("Fire Gauge", site.transform());
    // The canvas is drawn in world space, so this size is in world units: a panel 1.2 wide and 0.3
    // high.
    engine::RectTransform::Of(*canvas)->setSizeDelta({1.2f, 0.3f});
    // A local position, so the panel keeps its height above the site wherever that stands.
    canvas->transform()->setLocalPosition({0.0f, CampFireSiteBuilder::kGaugeHeight, 0.0f});
    canvas->AddComponent<engine::Canvas>()->setRenderMode(engine::Canvas::RenderMode::WorldSpace);
    engine::GameObject* fill = engine::GameObject::Create("Fill", canvas->transform());
    engine::RectTransform::Of(*fill);
    auto* image = fill->AddComponent<engine::Image>();
    // The fill amount has an effect only on an image of the filled type; with the horizontal
    // method the bar grows sideways.
    image->setType(engine::Image::Type::Filled);
    image->setFillMethod(engine::Image::FillMethod::Horizontal);
    // An empty bar matches the flames, which also start switched off.
    image->setFillAmount(0.0f);
    fire.fireFillImage = image;
    engine::GameObject* text = engine::GameObject::Create("Remain", canvas->transform());
    engine::RectTransform::Of(*text);
    fire.FireRemain = text->AddComponent<engine::Text>();
}

}  // namespace

engine::GameObject* CampFireSiteBuilder::Build(WorldBuilder& world, engine::Vector3 position, float safeRadius) {
    engine::GameObject* site = engine::GameObject::Create("Camp Fire Site", world.Group(kGroup).transform());
    site->transform()->setPosition(position);
    auto* area = site->AddComponent<engine::SphereCollider>();
    area->setIsTrigger(true);
    // The safe radius is the caller's choice and is separate from the glow, whose range is fixed
    // at 8.
    area->setRadius(safeRadius);
    auto* fire = site->AddComponent<Fireplace>();
    fire->fireEffect = BuildFlames(*site);
    BuildGauge(*site, *fire);
    fire->WoodPrefab = ResourceTemplates::Get().Flying(Veltrane::CurrencyType::Wood);
    // The switch of the world's enemy spawn points; the enemies list theirs.
    site->AddComponent<EnemySpawnPoints>();
    return site;
}

}  // namespace content
