/*
 * Holds the three object templates used for guiding the player and hands them to a navigation
 * helper. Each getter keeps its template in a function-local static, built on first use and alive
 * until the program ends. Configure can therefore store plain addresses in the helper, which owns
 * none of them, and helpers configured here share the same templates.
 */
#include "content/game/GuidancePointerTemplates.h"

#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/navigation/ArrowLinePointerCase.h"
#include "game/navigation/NavigationHelper.h"

namespace content {

namespace {

engine::Material& LineMaterial() {
    static engine::Material material{"Guiding Line", "Unlit/Transparent Alpha"};
    // Set outside the static's initialiser, so each call puts the alpha back to 0, not just the
    // first. The material is shared, so a reset shows on every line that uses it.
    material.SetFloat(Veltrane::ArrowLinePointerCase::kAlphaProperty, 0.0f);
    return material;
}

void AddGraphics(engine::GameObject& root, const char* name, engine::Vector3 at, engine::Vector3 scale) {
    engine::GameObject* graphics = engine::GameObject::Create(name, root.transform());
    graphics->transform()->setLocalPosition(at);
    graphics->transform()->setLocalScale(scale);
    graphics->AddComponent<engine::MeshRenderer>();
}

engine::ObjectTemplate& PositionPointer() {
    static engine::ObjectTemplate pointer{
        "Position Pointer", [](engine::GameObject& root) {
            AddGraphics(root, "Pointer Graphics", {0.0f, 0.0f, 0.0f}, {0.8f, 1.2f, 0.8f});
        }};
    return pointer;
}

engine::ObjectTemplate& ArrowPointer() {
    static engine::ObjectTemplate arrow{
        "Arrow Pointer", [](engine::GameObject& root) {
            // The lead is on the child, not on the root: when the root sits at the player and
            // turns, the arrow swings round it at 1.6 units.
            AddGraphics(root, "Arrow Graphics", {0.0f, 0.1f, GuidancePointerTemplates::kArrowLead}, {0.6f, 0.1f, 0.9f});
        }};
    return arrow;
}

engine::ObjectTemplate& ArrowLinePointer() {
    static engine::ObjectTemplate line{"Arrow Line Pointer", [](engine::GameObject& root) {
                                           auto* renderer = root.AddComponent<engine::LineRenderer>();
                                           // The points count from this object's transform, so
                                           // they must be given in its local space.
                                           renderer->useWorldSpace = false;
                                           renderer->startWidth = 0.5f;
                                           renderer->endWidth = 0.5f;
                                           renderer->setSharedMaterial(&LineMaterial());
                                       }};
    return line;
}

}  // namespace

void GuidancePointerTemplates::Configure(Veltrane::NavigationHelper& helper) {
    helper.positionPointerPrefab = &PositionPointer();
    helper.directionPointersController.arrowDirectionPointerPrefab = &ArrowPointer();
    helper.directionPointersController.arrowsLineDirectionPointerPrefab = &ArrowLinePointer();
}

}  // namespace content
