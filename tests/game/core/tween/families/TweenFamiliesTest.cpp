/*
 * Runs the tween functions for transforms, rectangles, graphics, text, materials, cameras, audio
 * and more against real engine components. The first three tests are tables: each row has a
 * function that sets the start value and creates the case, and one that reads the component back
 * as progress from 0 to 1, and RunTable works through them. The tests after the tables step time
 * themselves to pin down rules a table cannot show, such as delays, untouched axes, curve shapes
 * and early endings. A default frame counts as a quarter of a second, so Frames(2) is the middle
 * of a one-second tween and Frames(4) its end.
 */
#include <cmath>
#include <vector>

#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/AnimationCurve.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/core/tween/AnimationTweenCases.h"
#include "game/core/tween/AudioTweenCases.h"
#include "game/core/tween/CameraTweenCases.h"
#include "game/core/tween/GraphicTweenCases.h"
#include "game/core/tween/ImageTweenCases.h"
#include "game/core/tween/MaterialTweenCases.h"
#include "game/core/tween/ParticleTweenCases.h"
#include "game/core/tween/RectTransformTweenCases.h"
#include "game/core/tween/RendererTweenCases.h"
#include "game/core/tween/SpriteRendererTweenCases.h"
#include "game/core/tween/SystemTweenCases.h"
#include "game/core/tween/TextTweenCases.h"
#include "game/core/tween/TransformTweenCases.h"
#include "game/core/tween/TweenExtensions.h"
#include "game/core/tween/UITweenCases.h"
#include "tests/game/core/tween/families/TweenFamilyFixture.h"

namespace tweenfamilies {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;
using Veltrane::Ease;
using Veltrane::TransformTweenCases;
using T = Veltrane::TransformTweenCases;

// A 3D text mesh stand-in: any component with a font size and a colour.
struct TestTextMesh : engine::Component {
    // The text tweens are called with this type directly, though it is not an engine::Text and
    // their header cannot know it. They can only reach it through these four member functions, so
    // the names and signatures must match what the tweens call.
    int fontSize() const { return size; }
    void setFontSize(int v) { size = v; }
    Color color() const { return tint; }
    void setColor(Color c) { tint = c; }
    int size = 10;
    Color tint = Color::white();
};

TEST_F(TweenFamilyTest, TransformFamilyReachesItsResults) {
    engine::Transform* t = GameObject::Create("Moved")->transform();
    // The rows share one transform, so each start function calls this first; otherwise a row would
    // begin where the previous one ended. The three different coordinates also make a mix-up of
    // axes show.
    auto reset = [t] {
        t->SetPositionAndRotation(Vector3(1, 2, 3), Quaternion::identity());
        t->setLocalScale(Vector3::one());
    };
    const std::vector<FamilyRow> rows = {
        {"DOMove",
         [&] {
             // Fraction turns the reading back into progress: x runs from 1 to 5, so x = 2 is 0.25
             // and x = 3 is 0.5.
             reset();
             return T::DOMove(t, Vector3(5, 2, 3), 1);
         },
         [&] { return Fraction(1, 5, t->position().x); }},
        {"DOLocalMove",
         [&] {
             reset();
             return T::DOLocalMove(t, Vector3(1, 6, 3), 1);
         },
         [&] { return Fraction(2, 6, t->localPosition().y); }},
        {"DOMoveX",
         [&] {
             reset();
             // The end lies below the start here. Progress still rises from 0 to 1, since x = -1
             // is half of the way from 1 to -3.
             return T::DOMoveX(t, -3, 1);
         },
         [&] { return Fraction(1, -3, t->position().x); }},
        {"DOMoveY",
         [&] {
             reset();
             return T::DOMoveY(t, 10, 1);
         },
         [&] { return Fraction(2, 10, t->position().y); }},
        {"DOMoveZ",
         [&] {
             reset();
             return T::DOMoveZ(t, 7, 1);
         },
         [&] { return Fraction(3, 7, t->position().z); }},
        {"DOMoveXZ",
         [&] {
             // Progress is read from z alone. The x half of this tween is checked in
             // SingleAxisMovesLeaveTheOtherAxesFree.
             reset();
             return T::DOMoveXZ(t, 5, 7, 1);
         },
         [&] { return Fraction(3, 7, t->position().z); }},
        {"DOLocalMoveX",
         [&] {
             reset();
             return T::DOLocalMoveX(t, 9, 1);
         },
         [&] { return Fraction(1, 9, t->localPosition().x); }},
        {"DOLocalMoveY",
         [&] {
             reset();
             return T::DOLocalMoveY(t, 6, 1);
         },
         [&] { return Fraction(2, 6, t->localPosition().y); }},
        {"DOLocalMoveZ",
         [&] {
             reset();
             return T::DOLocalMoveZ(t, -1, 1);
         },
         [&] { return Fraction(3, -1, t->localPosition().z); }},
        {"DOScale uniform",
         [&] {
             reset();
             return T::DOScale(t, 3.0f, 1);
         },
         [&] { return Fraction(1, 3, t->localScale().z); }},
        {"DOScale vector",
         [&] {
             reset();
             // Only y differs from the starting scale, so y is the one axis that can show
             // progress.
             return T::DOScale(t, Vector3(1, 5, 1), 1);
         },
         [&] { return Fraction(1, 5, t->localScale().y); }},
        {"DOScaleX",
         [&] {
             reset();
             return T::DOScaleX(t, 2, 1);
         },
         [&] { return Fraction(1, 2, t->localScale().x); }},
        {"DOScaleY",
         [&] {
             reset();
             return T::DOScaleY(t, 0, 1);
         },
         [&] { return Fraction(1, 0, t->localScale().y); }},
        {"DOScaleZ",
         [&] {
             reset();
             return T::DOScaleZ(t, 4, 1);
         },
         [&] { return Fraction(1, 4, t->localScale().z); }},
        {"DORotate euler",
         [&] {
             // A turn about one axis from 0 to 80 degrees keeps the Euler reading well away from
             // the wrap at 360, where Fraction would see a jump.
             reset();
             return T::DORotate(t, Vector3(0, 0, 80), 1);
         },
         [&] { return Fraction(0, 80, t->eulerAngles().z); }},
        {"DOLocalRotate euler",
         [&] {
             reset();
             return T::DOLocalRotate(t, Vector3(0, 60, 0), 1);
         },
         [&] { return Fraction(0, 60, t->localEulerAngles().y); }},
    };
    RunTable(rows);
}

TEST_F(TweenFamilyTest, RectangleFamilyReachesItsResults) {
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<engine::RectTransform>();
    GameObject* element = GameObject::Create("Element", canvas->transform());
    auto* rect = element->AddComponent<engine::RectTransform>();
    auto* graphic = element->AddComponent<engine::Graphic>();
    using R = Veltrane::RectTransformTweenCases;
    // Puts back position and size before each row, as the rows share one rectangle. The rows that
    // start from the graphic need it too, because they move the rectangle on the same object.
    auto reset = [rect] {
        rect->setAnchoredPosition3D(Vector3(10, 20, 0));
        rect->setSizeDelta(Vector2(100, 50));
    };
    const std::vector<FamilyRow> rows = {
        {"DOAnchoredPosition 2D",
         [&] {
             reset();
             return R::DOAnchoredPosition(rect, Vector2(30, 20), 1);
         },
         [&] { return Fraction(10, 30, rect->anchoredPosition().x); }},
        {"DOAnchoredPosition 3D of a graphic",
         [&] {
             reset();
             // x and y already match the target, so the depth from 0 to 8 is what the
             // three-dimensional form has to move.
             return R::DOAnchoredPosition(graphic, Vector3(10, 20, 8), 1);
         },
         [&] { return Fraction(0, 8, rect->anchoredPosition3D().z); }},
        {"DOSize",
         [&] {
             reset();
             return R::DOSize(rect, Vector2(100, 150), 1);
         },
         [&] { return Fraction(50, 150, rect->sizeDelta().y); }},
        {"DOSizeScale",
         [&] {
             reset();
             // The argument is a factor and not a size: a width of 100 times 3 gives the 300 used
             // as the end.
             return R::DOSizeScale(graphic, 3.0f, 1);
         },
         [&] { return Fraction(100, 300, rect->sizeDelta().x); }},
        {"DOAnchoredPositionWithVerticalOffset flat curve",
         [&] {
             reset();
             // The curve stays at 1 throughout, and the row reads x, the axis that runs plainly
             // from 10 to 50.
             return R::DOAnchoredPositionWithVerticalOffset(rect, Vector2(50, 20),
                                                            engine::AnimationCurve{{0, 1}, {1, 1}}, 1);
         },
         [&] { return Fraction(10, 50, rect->anchoredPosition().x); }},
    };
    RunTable(rows);
}

TEST_F(TweenFamilyTest, OtherFamiliesReachTheirResults) {
    GameObject* ui = GameObject::Create("UI");
    ui->AddComponent<engine::RectTransform>();
    auto* group = ui->AddComponent<engine::CanvasGroup>();
    auto* layout = ui->AddComponent<engine::LayoutElement>();
    auto* image = ui->AddComponent<engine::Image>();
    auto* text = GameObject::Create("Text")->AddComponent<engine::Text>();
    auto* mesh = GameObject::Create("Mesh")->AddComponent<TestTextMesh>();
    auto* sprite = GameObject::Create("Sprite")->AddComponent<engine::SpriteRenderer>();
    auto* camera = GameObject::Create("Camera")->AddComponent<engine::Camera>();
    auto* source = GameObject::Create("Sound")->AddComponent<engine::AudioSource>();
    auto* renderer = GameObject::Create("Renderer")->AddComponent<engine::Renderer>();
    // The material and the block are locals that the rows capture by reference or pass by address,
    // so they have to live until RunTable has finished.
    engine::Material material("Shared");
    engine::MaterialPropertyBlock block;
    const int colorId = engine::Shader::PropertyToID("_Tint");
    const int floatId = engine::Shader::PropertyToID("_Glow");

    engine::AnimatorController controller{"Character"};
    controller.AddLayer("Base");
    // The second layer added has index 1, which is how the row reads it back after asking for it
    // by name. It starts at weight 0, and no other row touches it, so that row needs no reset.
    controller.AddLayer("Upper", 0.0f);
    auto* animator = GameObject::Create("Model")->AddComponent<engine::Animator>();
    animator->setRuntimeAnimatorController(&controller);

    const std::vector<FamilyRow> rows = {
        {"UITweenCases::DOFade",
         [&] {
             group->setAlpha(1);
             return Veltrane::UITweenCases::DOFade(group, 0, 1);
         },
         [&] { return Fraction(1, 0, group->alpha()); }},
        {"UITweenCases::DOPreferredHeight",
         [&] {
             layout->preferredHeight = 10;
             return Veltrane::UITweenCases::DOPreferredHeight(layout, 50, 1);
         },
         [&] { return Fraction(10, 50, layout->preferredHeight); }},
        {"GraphicTweenCases::DOFade keeps rgb",
         [&] {
             // Starts with full red and no alpha. Should the fade disturb red, the reading becomes
             // -1, a progress value that no correct tween gives.
             image->setColor(Color(1, 0, 0, 0));
             return Veltrane::GraphicTweenCases::DOFade(image, 1, 1);
         },
         [&] { return image->color().r == 1.0f ? Fraction(0, 1, image->color().a) : -1.0f; }},
        {"GraphicTweenCases::DOColor",
         [&] {
             image->setColor(Color::black());
             return Veltrane::GraphicTweenCases::DOColor(image, Color::white(), 1);
         },
         [&] { return Fraction(0, 1, image->color().g); }},
        {"ImageTweenCases::DOFillAmount",
         [&] {
             // The fill amount already runs from 0 to 1, so it serves as progress without
             // Fraction.
             image->setFillAmount(0);
             return Veltrane::ImageTweenCases::DOFillAmount(image, 1, 1);
         },
         [&] { return image->fillAmount(); }},
        {"SpriteRendererTweenCases::DOColor",
         [&] {
             sprite->setColor(Color::white());
             return Veltrane::SpriteRendererTweenCases::DOColor(sprite, Color::black(), 1);
         },
         [&] { return Fraction(1, 0, sprite->color().b); }},
        {"SpriteRendererTweenCases::DOFade",
         [&] {
             sprite->setColor(Color::white());
             return Veltrane::SpriteRendererTweenCases::DOFade(sprite, 0, 1);
         },
         [&] { return Fraction(1, 0, sprite->color().a); }},
        {"TextTweenCases::DOFontSize truncates",
         [&] {
             // Font sizes are whole numbers. From 10 to 30 the quarter points are 15, 20 and 25,
             // so dropping decimals costs nothing at those points.
             text->setFontSize(10);
             return Veltrane::TextTweenCases::DOFontSize(text, 30, 1);
         },
         [&] { return Fraction(10, 30, static_cast<float>(text->fontSize())); }},
        {"TextTweenCases::DOFontSize of a text mesh",
         [&] {
             mesh->setFontSize(10);
             return Veltrane::TextTweenCases::DOFontSize(mesh, 50, 1);
         },
         [&] { return Fraction(10, 50, static_cast<float>(mesh->fontSize())); }},
        {"TextTweenCases::DOFade of a text mesh",
         [&] {
             mesh->setColor(Color::white());
             return Veltrane::TextTweenCases::DOFade(mesh, 0, 1);
         },
         [&] { return Fraction(1, 0, mesh->color().a); }},
        {"TextTweenCases::DOColor of a text mesh",
         [&] {
             mesh->setColor(Color::white());
             // Red is 1 in both white and red, so it cannot show progress; green falls from 1 to 0
             // and can.
             return Veltrane::TextTweenCases::DOColor(mesh, Color::red(), 1);
         },
         [&] { return Fraction(1, 0, mesh->color().g); }},
        {"MaterialTweenCases::DOColor",
         [&] {
             material.SetColor(colorId, Color::black());
             return Veltrane::MaterialTweenCases::DOColor(&material, colorId, Color::white(), 1);
         },
         [&] { return material.GetColor(colorId).r; }},
        {"MaterialTweenCases::DoFloat",
         [&] {
             material.SetFloat(floatId, 2);
             return Veltrane::MaterialTweenCases::DoFloat(&material, floatId, 6, 1);
         },
         [&] { return Fraction(2, 6, material.GetFloat(floatId)); }},
        {"RendererTweenCases::DOPropertyBlockFloat",
         [&] {
             // The start value has to be on the renderer as well as in the block that is handed to
             // the tween, so the block is applied before the case is created.
             block.SetFloat(floatId, 0);
             renderer->SetPropertyBlock(block);
             return Veltrane::RendererTweenCases::DOPropertyBlockFloat(renderer, floatId, block, 4, 1);
         },
         [&] {
             // Reads through a fresh block filled by the renderer. Looking at the shared block
             // instead would not prove that the tween had applied its value to the renderer.
             engine::MaterialPropertyBlock read;
             renderer->GetPropertyBlock(read);
             return Fraction(0, 4, read.GetFloat(floatId));
         }},
        {"RendererTweenCases::DOPropertyBlockColor",
         [&] {
             // Uses the same block as the float row, under a different property id, so the two
             // values do not overwrite each other.
             block.SetColor(colorId, Color::black());
             renderer->SetPropertyBlock(block);
             return Veltrane::RendererTweenCases::DOPropertyBlockColor(renderer, colorId, block, Color::white(), 1);
         },
         [&] {
             engine::MaterialPropertyBlock read;
             renderer->GetPropertyBlock(read);
             return read.GetColor(colorId).g;
         }},
        {"CameraTweenCases::DOSize",
         [&] {
             camera->orthographicSize = 5;
             return Veltrane::CameraTweenCases::DOSize(camera, 9, 1);
         },
         [&] { return Fraction(5, 9, camera->orthographicSize); }},
        {"CameraTweenCases::DOFieldOfView",
         [&] {
             camera->fieldOfView = 60;
             return Veltrane::CameraTweenCases::DOFieldOfView(camera, 40, 1);
         },
         [&] { return Fraction(60, 40, camera->fieldOfView); }},
        {"AnimationTweenCases::DOLayerWeight by name",
         [&] { return Veltrane::AnimationTweenCases::DOLayerWeight(animator, "Upper", 1, 1); },
         [&] { return animator->GetLayerWeight(1); }},
        {"AudioTweenCases::DOVolume",
         [&] {
             source->setVolume(1);
             return Veltrane::AudioTweenCases::DOVolume(source, 0.5f, 1);
         },
         [&] { return Fraction(1, 0.5f, source->volume()); }},
    };
    RunTable(rows);
}

TEST_F(TweenFamilyTest, ActionBlendsThroughTheCallersFunction) {
    // Starts outside the range of 2 to 6, so a function that is never called cannot pass for a
    // result.
    float seen = -1;
    int completed = 0;
    auto tweenCase = Veltrane::SystemTweenCases::DOAction(
        nullptr, [&seen](float a, float b, float t) { seen = a + (b - a) * t; }, 2.0f, 6.0f, 1.0f);
    tweenCase->SetEasing(Ease::Type::QuadIn)->OnComplete([&] { ++completed; });
    Frames(2);
    // QuadIn squares the progress: 0.5 becomes 0.25, and 2 + 4 * 0.25 is 3. A linear blend would
    // give 4 here.
    EXPECT_FLOAT_EQ(seen, 3.0f);
    Frames(2);
    EXPECT_FLOAT_EQ(seen, 6.0f);
    EXPECT_EQ(completed, 1);
}

// ---------------------------------------------------------------- special rules

TEST_F(TweenFamilyTest, DelayedScaleStartsFromTheScaleAtTheCall) {
    engine::Transform* t = GameObject::Create("Box")->transform();
    // The last two arguments are one second of running time and one second of delay.
    T::DOScale(t, 2.0f, 1, 1);
    Frames(2);  // inside the delay
    t->setLocalScale(Vector3(3, 3, 3));
    Frames(3);  // the delay is used up, then state 0.25
    // Four frames are delay and the fifth is a quarter of the run from 1 to 2, which gives 1.25.
    // Had the start been read when the delay ended, it would be 3 and the scale 2.75.
    EXPECT_NEAR(t->localScale().x, 1.25f, 1e-5f) << "jumps back toward the value at the call";
    Frames(3);
    EXPECT_FLOAT_EQ(t->localScale().x, 2.0f);
}

TEST_F(TweenFamilyTest, SingleAxisMovesLeaveTheOtherAxesFree) {
    engine::Transform* t = GameObject::Create("Box")->transform();
    T::DOMoveY(t, 4, 1);
    Frames(1);
    // Moves x and z by hand while the tween is running. They survive because the case writes y
    // alone and takes the other two from the current position.
    t->setPosition(Vector3(7, t->position().y, -2));
    Frames(3);
    EXPECT_EQ(t->position(), Vector3(7, 4, -2));

    // The cast is needed to read intepolatedState, which belongs to the concrete case type. It
    // yields null if DOMoveXZ ever returns another type, and the last check of this test would
    // then fail on the pointer.
    auto xz = std::dynamic_pointer_cast<T::PositionXZ>(T::DOMoveXZ(t, 1, 1, 1));
    Frames(2);
    t->setPosition(Vector3(t->position().x, 9, t->position().z));
    Frames(2);
    EXPECT_EQ(t->position(), Vector3(1, 9, 1));
    EXPECT_FLOAT_EQ(xz->intepolatedState, 1.0f);
}

TEST_F(TweenFamilyTest, PushScaleReachesFirstScaleAtTheEndOfItsFirstPhase) {
    engine::Transform* t = GameObject::Create("Box")->transform();
    // The first phase goes to 1.5 in 0.2 seconds and the second to 1.0 in 0.3, so the case lasts
    // 0.5 in total. The steps below are sized to land on the end of the first phase, the middle of
    // the second (1.25) and the end.
    auto c = T::DOPushScale(t, 1.5f, 1.0f, 0.2f, 0.3f);
    EXPECT_FLOAT_EQ(c->Duration(), 0.5f);
    Frames(1, 0.2f);  // state 0.4, elapsed 0.2
    EXPECT_NEAR(t->localScale().x, 1.5f, 1e-5f);
    Frames(1, 0.15f);
    EXPECT_NEAR(t->localScale().x, 1.25f, 1e-4f);
    Frames(1, 0.15f);
    EXPECT_FLOAT_EQ(t->localScale().x, 1.0f);
}

TEST_F(TweenFamilyTest, PingPongScaleTopsOutHalfWayAndEndsAtTheMinimum) {
    engine::Transform* t = GameObject::Create("Box")->transform();
    // One second covers the way up and the way down, each with its own easing. With both linear, y
    // reads 1.2 at half time, 1.1 at three quarters and 1.0 at the end.
    T::DOPingPongScale(t, 1, 1.2f, 1, Ease::Type::Linear, Ease::Type::Linear);
    Frames(2);
    EXPECT_NEAR(t->localScale().y, 1.2f, 1e-5f);
    Frames(1);
    EXPECT_NEAR(t->localScale().y, 1.1f, 1e-5f);
    Frames(1);
    EXPECT_FLOAT_EQ(t->localScale().y, 1.0f);
}

TEST_F(TweenFamilyTest, LookAt2DTurnsAboutZOnly) {
    struct Row {
        TransformTweenCases::LookAtType type;
        float z;
    };
    // The point lies along +x. An arrow that points with its up side must turn by -90 degrees,
    // while one that points with its right side already faces it.
    for (Row row : {Row{T::LookAt2D::LookAtType::Up, -90.0f}, Row{T::LookAt2D::LookAtType::Right, 0.0f}}) {
        engine::Transform* t = GameObject::Create("Arrow")->transform();
        T::DOLookAt2D(t, Vector3(5, 0, 0), row.type, 1);
        Frames(4);
        const float z = t->eulerAngles().z;
        // Compares angles modulo a full turn, because -90 may be read back as 270: 270 + 90 + 720
        // is 1080, which leaves 0. The 720 keeps the dividend positive, since fmod takes its sign
        // from it.
        EXPECT_NEAR(std::fmod(z - row.z + 720.0f, 360.0f), 0.0f, 1e-3f) << z;
    }
}

TEST_F(TweenFamilyTest, LookAtEndsFacingThePoint) {
    engine::Transform* t = GameObject::Create("Head")->transform();
    T::DOLookAt(t, Vector3(10, 0, 0), 1);
    Frames(2);
    // At half time the head must be somewhere between the start and the goal. The wide bounds
    // leave the exact blend open and merely rule out a jump or a standstill.
    EXPECT_GT(t->forward().x, 0.1f);
    EXPECT_LT(t->forward().x, 0.99f);
    Frames(2);
    EXPECT_NEAR(t->forward().x, 1.0f, 1e-4f);
}

TEST_F(TweenFamilyTest, BezierMoveWithOvershootingEasingStaysOnTheCurve) {
    engine::Transform* t = GameObject::Create("Drop")->transform();
    // BackOut rises above 1 before it settles. Extending the curve to 1.1 would put x at 11 and y
    // at -0.88, so the bounds in the loop fail unless progress is kept within the curve.
    T::DOBezierMove(t, Vector3(10, 0, 0), Vector3(5, 4, 0), 1)->SetEasing(Ease::Type::BackOut);
    for (int i = 0; i < 8; ++i) {
        // Steps of an eighth of a second sample the path more densely than the default frame,
        // which gives the overshoot more chances to show.
        Frames(1, 0.125f);
        EXPECT_GE(t->position().x, 0.0f);
        EXPECT_LE(t->position().x, 10.0f + 1e-5f);
        EXPECT_GE(t->position().y, 0.0f);
    }
    EXPECT_EQ(t->position(), Vector3(10, 0, 0));

    // Starts from (10, 0, 0), where the first move ended. At the middle a cubic weighs its points
    // 1, 3, 3 and 1 over 8, so x is (10 + 30) / 8 = 5 and y is (15 + 15) / 8 = 3.75.
    T::DOBezierMove(t, Vector3(0, 0, 0), Vector3(10, 5, 0), Vector3(0, 5, 0), 1);
    Frames(2);
    EXPECT_NEAR(t->position().x, 5.0f, 1e-4f) << "the cubic's middle";
    EXPECT_NEAR(t->position().y, 3.75f, 1e-4f);
}

TEST_F(TweenFamilyTest, BezierMoveWithOffsetsArcsOverTheMiddle) {
    engine::Transform* t = GameObject::Create("Drop")->transform();
    // The 4 lifts the control point above the middle of the path, to (0, 4, 5). At half time that
    // point has a weight of one half, so y is 2 and z is 5.
    T::DOBezierMove(t, Vector3(0, 0, 10), 4, 0, 0, 1);
    Frames(2);
    EXPECT_NEAR(t->position().y, 2.0f, 1e-4f) << "half of the control point's height at t = 0.5";
    EXPECT_NEAR(t->position().z, 5.0f, 1e-4f);
}

TEST_F(TweenFamilyTest, ShakeReturnsHome) {
    engine::Transform* t = GameObject::Create("Box")->transform();
    t->setPosition(Vector3(1, 1, 1));
    T::DOShake(t, 0.5f, 1);
    Frames(2);
    // During the shake the test checks a bound on the distance, with a small allowance for
    // rounding, and not a particular position. The exact position counts again once the case is
    // over.
    EXPECT_LE((t->position() - Vector3(1, 1, 1)).magnitude(), 0.5f + 1e-5f);
    Frames(2);
    EXPECT_EQ(t->position(), Vector3(1, 1, 1));
}

TEST_F(TweenFamilyTest, RotateConstantTurnsByRateTimesScaledTime) {
    engine::Transform* t = GameObject::Create("Fan")->transform();
    // The vector is a rate in degrees per second and the 2 is the length in seconds, so the turn
    // reads 90 after one second and 180 at the end.
    T::DORotateConstant(t, Vector3(0, 90, 0), 2);
    Frames(4);
    EXPECT_NEAR(t->eulerAngles().y, 90.0f, 1e-3f);
    Frames(4);
    EXPECT_NEAR(t->eulerAngles().y, 180.0f, 1e-3f);
}

TEST_F(TweenFamilyTest, FollowArrivesAndBezierFollowTracksAMovingTarget) {
    engine::Transform* t = GameObject::Create("Chaser")->transform();
    engine::Transform* goal = GameObject::Create("Goal")->transform();
    goal->setPosition(Vector3(10, 0, 0));
    int arrived = 0;
    // Follow is given a speed of 8 and no duration, so it ends by arriving. One frame covers 2
    // units, and the fifth frame reaches the goal 10 units away.
    auto follow = T::DoFollow(t, goal, 8, 0.1f, 0)->OnComplete([&] { ++arrived; });
    Frames(1);
    EXPECT_NEAR(t->position().x, 2.0f, 1e-5f);
    Frames(4);
    EXPECT_EQ(arrived, 1);
    EXPECT_EQ(t->position(), goal->position());

    t->setPosition(Vector3::zero());
    T::DOBezierFollow(t, goal, 0, 0, 0, 1);
    Frames(2);
    // The goal moves at half time. The case must read its position again as it runs, or it would
    // end at the old place, (10, 0, 0).
    goal->setPosition(Vector3(0, 0, 20));
    Frames(2);
    EXPECT_EQ(t->position(), Vector3(0, 0, 20));
}

TEST_F(TweenFamilyTest, DestroyedTargetsEndTheirCasesSilently) {
    GameObject* box = GameObject::Create("Box");
    GameObject* goal = GameObject::Create("Goal");
    // At a speed of 1 the chaser cannot cover 100 units in this test, so its case can only end
    // because the goal is gone.
    goal->transform()->setPosition(Vector3(100, 0, 0));
    int completed = 0;
    auto count = [&] { ++completed; };
    auto scale = T::DOScale(box->transform(), 2.0f, 1)->OnComplete(count);
    auto follow =
        T::DoFollow(GameObject::Create("Chaser")->transform(), goal->transform(), 1, 0.1f, 0)->OnComplete(count);
    Frames(1);
    // Each case loses something different: the scale tween its own object, the follow tween the
    // goal while the chaser lives on. In both, IsActive must drop without OnComplete being called.
    engine::Object::Destroy(box);
    engine::Object::Destroy(goal);
    // Together with the first frame this makes 1.5 seconds, past the point where the scale tween
    // would have completed normally.
    Frames(5);
    EXPECT_EQ(completed, 0);
    EXPECT_FALSE(scale->IsActive);
    EXPECT_FALSE(follow->IsActive);
}

TEST_F(TweenFamilyTest, LocalRotateAngleEndsWhenItsObjectIsDeactivated) {
    GameObject* box = GameObject::Create("Box");
    auto c = T::DOLocalRotate(box->transform(), Vector3(0, 90, 0), 1);
    Frames(1);
    box->SetActive(false);
    Frames(1);
    EXPECT_FALSE(c->IsActive);
    // Ending and completing are separate states: a case cut short is inactive, yet does not count
    // as completed.
    EXPECT_FALSE(c->IsCompleted());
}

TEST_F(TweenFamilyTest, RotationBlendTakesTheShortArc) {
    engine::Transform* t = GameObject::Create("Box")->transform();
    T::DORotate(t, Quaternion::Euler(0, 90, 0), 1);
    // Half time is the point where a normalised linear blend agrees with an even turn, so 45
    // degrees is exact here. At a quarter of the way the two would differ slightly.
    Frames(2);
    EXPECT_NEAR(t->eulerAngles().y, 45.0f, 1e-3f) << "normalised linear blend of two rotations";
    Frames(2);
    EXPECT_NEAR(t->eulerAngles().y, 90.0f, 1e-3f);
}

TEST_F(TweenFamilyTest, WaitsEndWhenThePlayerOrSystemStops) {
    auto* particles = GameObject::Create("Sparks")->AddComponent<engine::ParticleSystem>();
    // Looping must be off, or the system would keep playing and the wait would have nothing to end
    // on.
    particles->main.loop = false;
    particles->main.duration = 0.5f;
    particles->main.startLifetime = 0.25f;
    particles->Play();
    int particlesDone = 0;
    auto wait = Veltrane::ParticleTweenCases::WaitForEnd(particles)->OnComplete([&] { ++particlesDone; });
    // The wait has a practically endless duration, so running out of time cannot complete it; it
    // has to notice that the system stopped.
    EXPECT_GT(wait->Duration(), 1e30f);
    // After 0.5 seconds emission is over, but the last particles may live another 0.25. The next
    // three frames reach 1.25 seconds, well past both.
    Frames(2);
    EXPECT_EQ(particlesDone, 0);
    Frames(3);
    EXPECT_EQ(particlesDone, 1);

    auto* player = GameObject::Create("Door")->AddComponent<engine::Animation>();
    int animationDone = 0;
    Veltrane::AnimationTweenCases::WaitForEnd(player)->OnComplete([&] { ++animationDone; });
    Frames(1);
    EXPECT_EQ(animationDone, 1) << "nothing playing ends the wait at its first pass";
}

TEST_F(TweenFamilyTest, MaterialCasesOutliveEveryObject) {
    engine::Material material("Shared");
    const int id = engine::Shader::PropertyToID("_Glow");
    auto c = Veltrane::MaterialTweenCases::DoFloat(&material, id, 1, 1);
    // A material is not tied to any game object, so the case has no parent whose destruction or
    // deactivation could end it.
    EXPECT_EQ(c->ParentObject(), nullptr);
    Frames(4);
    EXPECT_FLOAT_EQ(material.GetFloat(id), 1.0f);
}

TEST_F(TweenFamilyTest, RectangleShakeStaysInsideTheCircleAndReturns) {
    GameObject* element = GameObject::Create("Element");
    auto* rect = element->AddComponent<engine::RectTransform>();
    rect->setAnchoredPosition(Vector2(5, 5));
    Veltrane::RectTransformTweenCases::DOAnchoredPositionShake(rect, 2, 1);
    Frames(3);
    // One frame before the end the offset must still lie within a radius of 2 around (5, 5),
    // measured as a distance and not per axis.
    EXPECT_LE((rect->anchoredPosition() - Vector2(5, 5)).magnitude(), 2.0f + 1e-4f);
    Frames(1);
    EXPECT_FLOAT_EQ(rect->anchoredPosition().x, 5.0f);
    EXPECT_FLOAT_EQ(rect->anchoredPosition().y, 5.0f);
}

TEST_F(TweenFamilyTest, ScrollSnapTweensContentToTheTarget) {
    GameObject* view = GameObject::Create("View");
    view->AddComponent<engine::RectTransform>();
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    GameObject* content = GameObject::Create("Content", view->transform());
    auto* contentRect = content->AddComponent<engine::RectTransform>();
    scroll->setContent(contentRect);
    // Switched off before the snap, so the x of the target (30) must have no effect on the
    // content.
    scroll->setHorizontal(false);
    auto c = Veltrane::TweenExtensions::SnapToTarget(scroll, Vector3(30, 40, 0), 1, 0, 10);
    Frames(4);
    EXPECT_FLOAT_EQ(contentRect->anchoredPosition().x, 0.0f) << "the horizontal switch is off";
    // The content moves against the target to bring it into place: the target's 40 and the final
    // argument of 10 add up to 50, with the sign reversed.
    EXPECT_FLOAT_EQ(contentRect->anchoredPosition().y, -50.0f);
}

}  // namespace
}  // namespace tweenfamilies
