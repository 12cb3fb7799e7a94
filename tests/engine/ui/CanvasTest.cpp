#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;

class CanvasTest : public UiTest {};

// The frame's refit reaches the root canvases of every loaded scene, the
// kept objects' included, even when disabled; a nested canvas keeps its own
// place, and an inactive one waits until it is active again.
TEST_F(CanvasTest, EachFrameRefitsTheActiveRootCanvasesOfEveryLoadedScene) {
    Canvas* main = MakeCanvas("Main");
    Canvas* nested = MakeCanvas("Nested", main->transform());
    RectTransform::Of(*nested->gameObject())->setSizeDelta({-200, -100});
    Canvas* kept = MakeCanvas("Kept");
    engine->KeepAcrossLoads(kept->gameObject());
    Canvas* off = MakeCanvas("Off");
    off->setEnabled(false);
    Scene* second = engine->CreateScene("Second");
    Canvas* other = MakeCanvas("Other");
    engine->MoveGameObjectToScene(other->gameObject(), second);
    Canvas* hidden = MakeCanvas("Hidden");
    hidden->gameObject()->SetActive(false);

    Screen::SetResolution(600, 300);
    Step();
    for (Canvas* canvas : {main, kept, off, other}) {
        EXPECT_FLOAT_EQ(canvas->rectTransform()->rect().width, 600) << canvas->gameObject()->name();
        EXPECT_FLOAT_EQ(canvas->transform()->position().x, 300) << canvas->gameObject()->name();
    }
    EXPECT_FLOAT_EQ(nested->rectTransform()->rect().width, 400) << "stretched inside its parent, 100 in each side";
    EXPECT_FLOAT_EQ(hidden->rectTransform()->rect().width, 1000) << "inactive: not refitted";

    hidden->gameObject()->SetActive(true);
    Step();
    EXPECT_FLOAT_EQ(hidden->rectTransform()->rect().width, 600);
    Object::DestroyImmediate(kept->gameObject());
    Screen::SetResolution(800, 400);
    Step();
    EXPECT_FLOAT_EQ(main->rectTransform()->rect().width, 800);
    EXPECT_FLOAT_EQ(other->rectTransform()->rect().width, 800);
}
