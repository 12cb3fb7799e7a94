#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "tests/fixtures/EngineTest.h"

using namespace engine;

namespace {

// The main camera as a walk of every loaded scene defines it.
Camera* MainCameraByWalk(Engine& engine) {
    for (Camera* camera : engine.FindObjectsOfType<Camera>())
        if (camera->isActiveAndEnabled() && camera->CompareTag("MainCamera")) return camera;
    return nullptr;
}

Camera* MakeCamera(const std::string& name, Transform* parent = nullptr, bool main = true) {
    GameObject* object = parent != nullptr ? GameObject::Create(name, parent) : GameObject::Create(name);
    if (main) object->setTag("MainCamera");
    return object->AddComponent<Camera>();
}

std::string NameOf(Camera* camera) { return camera != nullptr ? camera->gameObject()->name() : "none"; }

// Disables one camera and asks for the main one in the same frame.
class CameraSwitch : public Component {
public:
    Camera* target = nullptr;
    std::string seen;

protected:
    void OnFrame() override {
        if (target == nullptr) return;
        target->setEnabled(false);
        seen = NameOf(Camera::main());
        target = nullptr;
    }
};

}  // namespace

class CameraTest : public testing_support::EngineTest {};

// Scenes in load order with the kept objects last, roots in their order,
// each object before what hangs under it, siblings in order, and components
// in the order they were added: creation order plays no part.
TEST_F(CameraTest, TheMainCameraIsTheFirstInSceneOrder) {
    Scene* first = engine->activeScene();
    GameObject* rig = GameObject::Create("Rig");
    Camera* nested = MakeCamera("Nested", rig->transform());
    Camera* late = MakeCamera("Late");
    Camera* kept = MakeCamera("Kept");
    engine->KeepAcrossLoads(kept->gameObject());
    Scene* second = engine->CreateScene("Second");
    Camera* other = MakeCamera("Other");
    engine->MoveGameObjectToScene(other->gameObject(), second);
    Camera* untagged = MakeCamera("Untagged", nullptr, false);
    untagged->transform()->SetAsFirstSibling();

    auto expect = [&](const char* name, const char* step) {
        EXPECT_EQ(NameOf(Camera::main()), name) << step;
        EXPECT_EQ(Camera::main(), MainCameraByWalk(*engine)) << step;
    };
    expect("Nested", "the rig is the first tagged root");
    late->transform()->SetAsFirstSibling();
    expect("Late", "moved before the rig");
    nested->transform()->SetParent(late->transform());
    expect("Late", "a parent comes before its child");
    late->gameObject()->setTag("Untagged");
    expect("Nested", "the tag is read as it is now");
    late->gameObject()->SetActive(false);
    expect("Other", "an inactive parent hides its child; the next scene follows");
    other->setEnabled(false);
    expect("Kept", "the kept objects come last");
    kept->gameObject()->setTag("Untagged");
    expect("none", "no tagged camera is left");

    // Two cameras on one object: the first added wins, until it is destroyed.
    GameObject* pair = GameObject::Create("Pair", first);
    pair->setTag("MainCamera");
    Camera* front = pair->AddComponent<Camera>();
    pair->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), front);
    Object::DestroyImmediate(front);
    ASSERT_NE(Camera::main(), nullptr);
    EXPECT_EQ(Camera::main()->gameObject(), pair);
    EXPECT_EQ(Camera::main(), MainCameraByWalk(*engine));
    Object::DestroyImmediate(pair);
    expect("none", "destroyed with its object");
    engine->UnloadSceneAsync(second);
    Step();
    expect("none", "an unloaded scene holds no camera");
}

TEST_F(CameraTest, DisablingTheMainCameraIsSeenInTheSameFrame) {
    Camera* first = MakeCamera("First");
    MakeCamera("Second");
    auto* probe = GameObject::Create("Probe")->AddComponent<CameraSwitch>();
    Step();
    EXPECT_EQ(Camera::main(), first);
    probe->target = first;
    Step();
    EXPECT_EQ(probe->seen, "Second");
    EXPECT_EQ(NameOf(Camera::main()), "Second");
}
