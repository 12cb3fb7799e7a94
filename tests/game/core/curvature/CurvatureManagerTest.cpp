/*
 * Checks how the curvature manager bends the world: it feeds four bend values and a centre to the
 * shaders as globals, and gives the camera a wider culling matrix so that bent objects are not
 * dropped too early. An override replaces the manager's own bend until it is removed, and a
 * temporary target supplies the centre. Tests change one of these and read back the shader globals
 * or the matrix. Bend values can be read at once, while the centre and a moved camera need a Step
 * first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Matrix4x4.h"
#include "engine/render/Camera.h"
#include "engine/render/Shader.h"
#include "game/core/curvature/CurvatureManager.h"
#include "game/core/curvature/CurvatureSceneOverride.h"
#include "tests/fixtures/EngineTest.h"

namespace {

using engine::Shader;
using Veltrane::CurvatureManager;
using Veltrane::CurveData;

// A value no test feeds as a centre, so reading it back proves that nothing has been written since
// SetUp.
constexpr engine::Vector4 kUnset{-99.0f, -99.0f, -99.0f, -99.0f};

// Equal up to float rounding, element by element.
testing::AssertionResult NearlyEqual(const engine::Matrix4x4& a, const engine::Matrix4x4& b) {
    // The tolerance is relative for large elements and absolute for small ones: an expected 1000
    // allows 0.01, while anything below 1 allows 0.00001.
    for (int i = 0; i < 16; ++i)
        if (std::abs(a.m[i] - b.m[i]) > 1e-5f * std::max(1.0f, std::abs(b.m[i])))
            return testing::AssertionFailure() << "element " << i << ": " << a.m[i] << " vs " << b.m[i];
    return testing::AssertionSuccess();
}

class CurvatureManagerTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The manager is never handed this camera and has to find it, so the camera must exist
        // before AddManager runs.
        engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
        cameraObject->setTag("MainCamera");
        cameraObject->transform()->setPosition({0.0f, 10.0f, -10.0f});
        camera = cameraObject->AddComponent<engine::Camera>();
        camera->setAspect(0.5f);
        Shader::SetGlobalVector(CurvatureManager::kPlayerPositionProperty, kUnset);
    }

    CurvatureManager* AddManager(bool enabled) {
        engine::GameObject* object = engine::GameObject::Create("Curvature");
        // The object stays inactive while the fields are filled in, so that the manager's start on
        // activation sees these values and not the defaults.
        object->SetActive(false);
        auto* manager = object->AddComponent<CurvatureManager>();
        manager->isCurvatureEnabled = enabled;
        // The first four values are the bend, in the order Globals returns them. The last two only
        // affect culling: 1.5 multiplies the field of view and 1.3 the width.
        manager->data = {1.0f, 2.0f, 3.0f, 4.0f, 1.5f, 1.3f};
        object->SetActive(true);
        return manager;
    }
    static std::vector<float> Globals() {
        return {Shader::GetGlobalFloat(CurvatureManager::kForwardOffsetProperty),
                Shader::GetGlobalFloat(CurvatureManager::kForwardPowerProperty),
                Shader::GetGlobalFloat(CurvatureManager::kSideOffsetProperty),
                Shader::GetGlobalFloat(CurvatureManager::kSidePowerProperty)};
    }
    static engine::Vector4 Centre() { return Shader::GetGlobalVector(CurvatureManager::kPlayerPositionProperty); }

    engine::Camera* camera = nullptr;
};

TEST_F(CurvatureManagerTest, FeedsTheBendInForceAndFlattensTheWorldWhenDestroyed) {
    CurvatureManager* manager = AddManager(true);
    EXPECT_EQ(Globals(), (std::vector<float>{1.0f, 2.0f, 3.0f, 4.0f}));
    // From here the bend is overridden in two ways, first by a scene component and then on the
    // manager directly. Each must give way to the manager's own 1, 2, 3, 4 when it is removed.
    auto* world = engine::GameObject::Create("World")->AddComponent<Veltrane::CurvatureSceneOverride>();
    world->data = {5.0f, 6.0f, 7.0f, 8.0f, 1.5f, 1.3f};
    world->Apply();
    EXPECT_EQ(Globals(), (std::vector<float>{5.0f, 6.0f, 7.0f, 8.0f}));
    world->Clear();
    EXPECT_EQ(Globals(), (std::vector<float>{1.0f, 2.0f, 3.0f, 4.0f})) << "back to the scene's own bend";
    manager->SetCurveOverride({0.5f, 0.5f, 0.5f, 0.5f, 1.5f, 1.3f});
    EXPECT_EQ(Globals(), (std::vector<float>{0.5f, 0.5f, 0.5f, 0.5f}));
    manager->RemoveCurveOverride();
    EXPECT_EQ(Globals(), (std::vector<float>{1.0f, 2.0f, 3.0f, 4.0f}));
    // Destroyed immediately so that the zeros can be read without a Step. Globals outlive the
    // manager and would otherwise keep the world bent.
    engine::Object::DestroyImmediate(manager->gameObject());
    EXPECT_EQ(Globals(), (std::vector<float>{0.0f, 0.0f, 0.0f, 0.0f}));
}

TEST_F(CurvatureManagerTest, ADisabledBendFeedsZerosAndNoCentreButStillWidensTheCulling) {
    AddManager(false);
    // The target makes a centre available, so an unchanged centre after the Step is due to the
    // disabled bend and not to a lack of anything to follow.
    engine::GameObject* target = engine::GameObject::Create("Target");
    CurvatureManager::EnableTempTarget(target->transform());
    Step();
    EXPECT_EQ(Globals(), (std::vector<float>{0.0f, 0.0f, 0.0f, 0.0f}));
    EXPECT_EQ(Centre(), kUnset);
    EXPECT_TRUE(camera->hasCustomCullingMatrix());
}

TEST_F(CurvatureManagerTest, TheCullingVolumeIsWiderAndFollowsATemporaryTarget) {
    AddManager(true);
    // Tangent of half the given angle, which is the half-height of the view at distance 1.
    const auto tangent = [](float degrees) { return std::tan(degrees * std::numbers::pi_v<float> / 180.0f * 0.5f); };
    const float widened = 60.0f * 1.5f;
    // The aspect is recomputed so that the width grows by 1.3 only. At 60 degrees the half-height
    // is 0.577 and the half-width 0.5 × 0.577 = 0.289. At 90 degrees the half-height is 1, so an
    // aspect of 0.375 gives a half-width of 0.375, which is 1.3 × 0.289.
    const float aspect = 0.5f * tangent(60.0f) * 1.3f / tangent(widened);
    const engine::Matrix4x4 expected =
        engine::Matrix4x4::Perspective(widened, aspect, 0.3f, 1000.0f) * camera->transform()->worldToLocalMatrix();
    // Read before any Step: the matrix is already in place once the manager has been activated.
    EXPECT_TRUE(NearlyEqual(camera->cullingMatrix(), expected));

    Step();
    EXPECT_EQ(Centre(), kUnset) << "no player and no target: nothing is fed";
    engine::GameObject* target = engine::GameObject::Create("Target");
    target->transform()->setPosition({3.0f, 1.0f, 2.0f});
    CurvatureManager::EnableTempTarget(target->transform());
    // Moves the camera from z -10 to 0, so a matrix kept from before would no longer match.
    camera->transform()->setPosition({0.0f, 10.0f, 0.0f});
    Step();
    EXPECT_EQ(Centre(), engine::Vector4(3.0f, 1.0f, 2.0f, 0.0f));
    EXPECT_TRUE(NearlyEqual(
        camera->cullingMatrix(),
        engine::Matrix4x4::Perspective(widened, aspect, 0.3f, 1000.0f) * camera->transform()->worldToLocalMatrix()))
        << "rebuilt every frame while there is a target";
    CurvatureManager::DisableTempTarget();
    EXPECT_EQ(CurvatureManager::TempTarget(), nullptr);
}

}  // namespace
