// Rectangular masks: what they clip in the frame's overlay and which
// pointer rays they let through.
#include "engine/ui/RectMask.h"

#include "engine/render/DrawList.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/BaseMeshEffect.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VertexHelper.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Engine;

namespace {

// Places an element by its bottom-left corner and size in the screen's
// pixels (the canvas fills the 200 x 400 screen, scale 1).
SceneObject* Place(const char* name, Transform* parent, Vector2 parentMin, Rect r) {
    SceneObject* o = RectTransform::Create(name, parent);
    auto* rt = RectTransform::Of(o);
    rt->setAnchorMin({0, 0});
    rt->setAnchorMax({0, 0});
    rt->setPivot({0, 0});
    rt->setAnchoredPosition(Vector2(r.x, r.y) - parentMin);
    rt->setSizeDelta({r.width, r.height});
    return o;
}

class RectMaskTest : public ::testing::Test {
protected:
    void SetUp() override {
        Screen::Device d;
        d.width = 200;
        d.height = 400;
        Screen::Configure(d);
        canvas = RectTransform::Create("Canvas")->AddComponent<Canvas>();
        // The viewport: x 50..150, y 100..300.
        viewport = Place("Viewport", canvas->transform(), {0, 0}, {50, 100, 100, 200});
        mask = viewport->AddComponent<RectMask>();
    }
    void TearDown() override { Screen::ResetForTests(); }
    const DrawList& Draw() {
        canvas->UpdateLayout();
        pipeline.Render();
        return backend.lastList();
    }

    Runtime runtime;
    NullRenderBackend backend;
    RenderPipeline pipeline{&backend};
    Canvas* canvas = nullptr;
    SceneObject* viewport = nullptr;
    RectMask* mask = nullptr;
};

} // namespace

// Rows of a scrolled list: inside, across an edge (kept, clipped), touching
// an edge from outside and beyond it (left out), and exactly along the
// inner side of an edge (kept).
TEST_F(RectMaskTest, RowsAreClippedToTheViewportAndThoseOutsideAreLeftOut) {
    struct Row {
        const char* name;
        Rect place;
        bool drawn;
    };
    const std::vector<Row> rows{
        {"inside", {60, 150, 80, 40}, true},
        {"across the top", {60, 280, 80, 40}, true},
        {"across the left", {20, 150, 80, 40}, true},
        {"touching the top", {60, 300, 80, 40}, false},
        {"touching the bottom", {60, 60, 80, 40}, false},
        {"touching the right", {150, 150, 30, 40}, false},
        {"above", {60, 350, 80, 40}, false},
        {"inside along the top", {60, 260, 80, 40}, true},
        {"inside along the bottom", {60, 100, 80, 40}, true},
    };
    for (const Row& row : rows)
        Place(row.name, viewport->transform(), {50, 100}, row.place)->AddComponent<Image>();
    const DrawList& list = Draw();
    std::vector<std::string> drawn, expected;
    for (const Row& row : rows)
        if (row.drawn) expected.push_back(row.name);
    ASSERT_EQ(list.overlay.size(), expected.size());
    for (const OverlayQuad& q : list.overlay) {
        EXPECT_TRUE(q.clipped);
        EXPECT_EQ(q.clip, Vector4(50, 100, 150, 300));
        for (const Row& row : rows)
            if (q.corners[0] == Vector2(row.place.x, row.place.y)) drawn.push_back(row.name);
    }
    EXPECT_EQ(drawn, expected);
    EXPECT_NE(list.Describe().find("clipped (50.0, 100.0)-(150.0, 300.0)"), std::string::npos);

    // Switched off, the mask clips nothing.
    mask->setEnabled(false);
    const DrawList& all = Draw();
    EXPECT_EQ(all.overlay.size(), rows.size());
    for (const OverlayQuad& q : all.overlay)
        EXPECT_FALSE(q.clipped);
}

// Graphics beside the viewport are not clipped; those below a mask inside a
// mask are clipped to where both overlap, and to nothing when they do not.
TEST_F(RectMaskTest, NestedMasksIntersect) {
    canvas->sceneObject()->AddComponent<Image>();
    SceneObject* inner = Place("Inner", viewport->transform(), {50, 100}, {100, 250, 100, 100});
    inner->AddComponent<RectMask>();
    Place("Cell", inner->transform(), {100, 250}, {100, 250, 100, 100})->AddComponent<Image>();
    const DrawList& list = Draw();
    ASSERT_EQ(list.overlay.size(), 2u);
    EXPECT_FALSE(list.overlay[0].clipped) << "the canvas's own image";
    EXPECT_TRUE(list.overlay[1].clipped);
    EXPECT_EQ(list.overlay[1].clip, Vector4(100, 250, 150, 300));

    RectTransform::Of(inner)->setAnchoredPosition({100, 250}); // x 150..250, y 350..450
    const DrawList& none = Draw();
    ASSERT_EQ(none.overlay.size(), 1u) << "disjoint masks show nothing below them";
}

namespace {

// Leaves its vertices where they are: the mesh path of the overlay.
class KeepMesh : public BaseMeshEffect {
public:
    void ModifyMesh(VertexHelper&) override {}
};

} // namespace

// A graphic drawn as its own triangles is kept or left out by where its
// vertices lie.
TEST_F(RectMaskTest, AMeshGraphicIsCulledByItsVertices) {
    SceneObject* in = Place("In", viewport->transform(), {50, 100}, {60, 150, 20, 20});
    in->AddComponent<Image>();
    in->AddComponent<KeepMesh>();
    SceneObject* out = Place("Out", viewport->transform(), {50, 100}, {60, 320, 20, 20});
    out->AddComponent<Image>();
    out->AddComponent<KeepMesh>();
    const DrawList& list = Draw();
    ASSERT_EQ(list.overlay.size(), 1u);
    EXPECT_GT(list.overlay[0].vertexCount, 0);
    EXPECT_TRUE(list.overlay[0].clipped);
}

// A row scrolled out of the viewport takes no pointer rays there: they go
// on to what lies below the list. Inside the viewport the row is hit.
TEST_F(RectMaskTest, RaysOutsideTheMaskPassThroughItsSubtree) {
    auto* backdrop = canvas->sceneObject()->AddComponent<Image>();
    auto* row = Place("Row", viewport->transform(), {50, 100}, {60, 250, 80, 100})->AddComponent<Image>();
    canvas->UpdateLayout();
    EXPECT_EQ(EventSystem::Raycast({100, 280}), row);
    EXPECT_EQ(EventSystem::Raycast({100, 299}), row);
    EXPECT_EQ(EventSystem::Raycast({100, 300}), backdrop) << "the viewport's top edge is outside";
    EXPECT_EQ(EventSystem::Raycast({100, 330}), backdrop);
    mask->setEnabled(false);
    EXPECT_EQ(EventSystem::Raycast({100, 330}), row);
}
