// Layout of canvas rects: anchors, pivots, nesting and the canvas root.
#include "engine/ui/RectTransform.h"

#include "engine/base/Errors.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

// Sets anchors, pivots and sizes, then compares local rects, pivot positions and world corners
// with numbers worked out by hand. A rect is measured from its own pivot, so a centred 200 x 100
// element reads (-100, -50, 200, 100), while positions say where the pivot lies. Most tests hang
// elements below the fixture's parent and read the result straight after the setters. The canvas
// tests configure the shared Screen first and need UpdateLayout or a frame before they read.
void ExpectRect(const Rect& r, const Rect& expected) {
    EXPECT_FLOAT_EQ(r.x, expected.x);
    EXPECT_FLOAT_EQ(r.y, expected.y);
    EXPECT_FLOAT_EQ(r.width, expected.width);
    EXPECT_FLOAT_EQ(r.height, expected.height);
}

// The tolerance is absolute because these values pass through rotations and camera projections,
// where an expected 0 may come back as a tiny number that a relative comparison would refuse.
void ExpectVec(Vector3 v, Vector3 expected) {
    EXPECT_NEAR(v.x, expected.x, 1e-3f);
    EXPECT_NEAR(v.y, expected.y, 1e-3f);
    EXPECT_NEAR(v.z, expected.z, 1e-3f);
}

class RectTransformTest : public ::testing::Test {
protected:
    // A null parent makes a root element, whose size is then its size delta alone.
    RectTransform* Make(const char* name, Transform* parent) {
        return RectTransform::Of(RectTransform::Create(name, parent));
    }
    void SetUp() override {
        parent = Make("Parent", nullptr);
        parent->setSizeDelta({200.0f, 100.0f});
    }
    // Screen is static state that outlives the fixture; without the reset a 1080 x 1920 device
    // would carry over into later tests.
    void TearDown() override { Screen::ResetForTests(); }

    Runtime runtime;
    RectTransform* parent = nullptr;
};

// The rect is relative to the child's own pivot; local is where that pivot lies, seen from the
// parent's pivot.
struct LayoutCase {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
    Rect rect;
    Vector2 local;
};

// Size is the anchor span times the parent's size plus the size delta: the margins case gives 200
// - 20 = 180 by 100 - 10 = 90. The local position is the anchor point plus the anchored position:
// the top-left case starts at (-100, 50) and adds (5, -5) to reach (-95, 45).
TEST_F(RectTransformTest, RectAndLocalPositionInA200By100Parent) {
    // The parent's rect is (-100, -50, 200, 100): its pivot is its centre.
    const LayoutCase cases[] = {
        {"point, centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {50, 20}, {10, 5}, {-25, -10, 50, 20}, {10, 5}},
        {"full stretch with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -10}, {0, 0}, {-90, -45, 180, 90}, {0, 0}},
        {"top-left corner", {0, 1}, {0, 1}, {0, 1}, {30, 30}, {5, -5}, {0, -30, 30, 30}, {-95, 45}},
        {"bottom bar", {0, 0}, {1, 0}, {0.5f, 0}, {0, 40}, {0, 3}, {-100, 0, 200, 40}, {0, -47}},
        {"stretch, pivot at a corner", {0, 0}, {1, 1}, {1, 1}, {0, 0}, {0, 0}, {-200, -100, 200, 100}, {100, 50}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RectTransform* child = Make("Child", parent);
        child->setAnchorMin(c.anchorMin);
        child->setAnchorMax(c.anchorMax);
        child->setPivot(c.pivot);
        child->setSizeDelta(c.sizeDelta);
        child->setAnchoredPosition(c.anchoredPosition);
        ExpectRect(child->rect(), c.rect);
        EXPECT_FLOAT_EQ(child->localPosition().x, c.local.x);
        EXPECT_FLOAT_EQ(child->localPosition().y, c.local.y);
        EXPECT_EQ(child->anchoredPosition(), c.anchoredPosition);
    }
}

TEST_F(RectTransformTest, ResizingAParentReplacesTheWholeSubtree) {
    RectTransform* panel = Make("Panel", parent);
    panel->setAnchorMin({0, 0});
    panel->setAnchorMax({1, 1});
    panel->setSizeDelta({0, 0});
    RectTransform* badge = Make("Badge", panel);
    badge->setAnchorMin({1, 1});
    badge->setAnchorMax({1, 1});
    badge->setSizeDelta({10, 10});
    badge->setAnchoredPosition({-5, -5});

    // Only the parent is touched, after both descendants were placed; the checks below read the
    // new layout with no layout call in between.
    parent->setSizeDelta({400.0f, 300.0f});

    ExpectRect(panel->rect(), {-200, -150, 400, 300});
    EXPECT_EQ(badge->anchoredPosition(), Vector2(-5, -5));
    // The panel's top-right corner is now at (200, 150), and the badge hangs 5 inside it on both
    // axes.
    ExpectVec(badge->position(), {195, 145, 0});
    // Moving the parent's pivot moves its rect, not its children's offsets.
    parent->setPivot({0, 0});
    ExpectRect(parent->rect(), {0, 0, 400, 300});
    // With the pivot at the bottom-left corner the same badge is 400 - 5 and 300 - 5 away from it.
    ExpectVec(badge->position() - parent->position(), {395, 295, 0});
}

TEST_F(RectTransformTest, MovesThroughTheTransformBecomeTheAnchoredPosition) {
    RectTransform* child = Make("Child", parent);
    child->setAnchorMin({0, 0});
    child->setAnchorMax({0, 0});
    // The anchors sit on the parent's bottom-left corner, (-100, -50), so a world position of
    // (-90, -40) reads back as an offset of (10, 10).
    child->setPosition({-90.0f, -40.0f, 0.0f});
    EXPECT_EQ(child->anchoredPosition(), Vector2(10, 10));

    // Reparenting keeps the world placement; the new anchored position is
    // measured from the new parent's anchors.
    RectTransform* other = Make("Other", nullptr);
    other->setSizeDelta({20, 20});
    other->setAnchoredPosition({-100, -50});
    // The new parent is 20 x 20 around (-100, -50), so its bottom-left corner is (-110, -60). From
    // there the unmoved child is (20, 20) away.
    child->SetParent(other, true);
    EXPECT_EQ(child->anchoredPosition(), Vector2(20, 20));
    ExpectVec(child->position(), {-90, -40, 0});
}

TEST_F(RectTransformTest, AStretchedElementMovedToAnotherParentReplacesItsChildren) {
    RectTransform* panel = Make("Panel", parent); // stretches over the parent
    panel->setAnchorMin({0, 0});
    panel->setAnchorMax({1, 1});
    panel->setSizeDelta({0, 0});
    RectTransform* badge = Make("Badge", panel);
    badge->setAnchorMin({1, 1});
    badge->setAnchorMax({1, 1});
    badge->setAnchoredPosition({-5, -5});

    RectTransform* wide = Make("Wide", nullptr);
    wide->setSizeDelta({600, 100});
    // False keeps the anchors and offsets instead of the world placement, so the panel takes the
    // new parent's 600 x 100. The badge has to follow: the corner at (300, 50) less 5 gives (295,
    // 45).
    panel->SetParent(wide, false);
    ExpectRect(panel->rect(), {-300, -50, 600, 100});
    EXPECT_EQ(badge->anchoredPosition(), Vector2(-5, -5));
    ExpectVec(badge->position(), {295, 45, 0});
}

TEST_F(RectTransformTest, WorldCornersFollowScaleAndRotation) {
    parent->setLocalScale({2, 2, 1});
    parent->setAnchoredPosition({10, 0});
    // The corners run bottom-left, top-left, top-right, bottom-right. Scale applies around the
    // pivot before the offset: -100 * 2 + 10 = -190 on the left and 100 * 2 + 10 = 210 on the
    // right.
    const auto corners = parent->GetWorldCorners();
    ExpectVec(corners[0], {-190, -100, 0});
    ExpectVec(corners[1], {-190, 100, 0});
    ExpectVec(corners[2], {210, 100, 0});
    ExpectVec(corners[3], {210, -100, 0});

    parent->setLocalScale({1, 1, 1});
    parent->setAnchoredPosition({0, 0});
    parent->setEulerAngles({0, 0, 90});
    // A quarter turn takes (x, y) to (-y, x), so (-100, -50) lands on (50, -100). Index 0 stays
    // the element's own bottom-left corner, though it now lies on the right.
    ExpectVec(parent->GetWorldCorners()[0], {50, -100, 0});
}

TEST_F(RectTransformTest, OverlayCanvasMapsCanvasUnitsToPixels) {
    Screen::Device d;
    d.width = 1080;
    d.height = 1920;
    Screen::Configure(d);
    RectTransform* root = Make("Canvas", nullptr);
    auto* canvas = root->sceneObject()->AddComponent<Canvas>();
    canvas->setScaleFactor(2.0f);
    canvas->UpdateLayout();
    // The root is sized in canvas units, pixels divided by the scale factor: 1080 / 2 = 540 and
    // 1920 / 2 = 960, centred on the pivot.
    ExpectRect(root->rect(), {-270, -480, 540, 960});

    RectTransform* corner = Make("Corner", root);
    corner->setAnchorMin({1, 1});
    corner->setAnchorMax({1, 1});
    corner->setPivot({1, 1});
    corner->setSizeDelta({100, 50});
    const auto corners = corner->GetWorldCorners();
    ExpectVec(corners[2], {1080, 1920, 0});
    // World units are pixels here, so 100 x 50 canvas units cover 200 x 100: 1080 - 200 = 880 and
    // 1920 - 100 = 1820.
    ExpectVec(corners[0], {880, 1820, 0});

    // A new screen size arrives in the next frame's layout phase.
    d.width = 540;
    Screen::Configure(d);
    runtime.RunFrame();
    ExpectVec(corner->GetWorldCorners()[2], {540, 1920, 0});

    canvas->setScaleFactor(0.0f); // ignored
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 2.0f);
}

TEST_F(RectTransformTest, CameraCanvasFillsTheCameraView) {
    Screen::Device d;
    d.width = 1080;
    d.height = 1920;
    Screen::Configure(d);
    SceneObject* camObject = SceneObject::Create("Camera");
    auto* camera = camObject->AddComponent<Camera>();
    camera->setFieldOfView(90.0f);
    camObject->transform()->setPosition({1, 2, 3});

    RectTransform* root = Make("Canvas", nullptr);
    auto* canvas = root->sceneObject()->AddComponent<Canvas>();
    canvas->setRenderMode(RenderMode::ScreenSpaceCamera);
    canvas->setWorldCamera(camera);
    canvas->setPlaneDistance(10.0f);
    // Needed because the corners are read at once, without a frame that would run the layout
    // phase.
    canvas->UpdateLayout();
    const auto corners = root->GetWorldCorners();
    // Projecting the corners back through the camera must give the screen's corners, with the
    // plane distance as depth. The camera stands away from the origin, so a canvas that did not
    // follow it would miss them.
    ExpectVec(camera->WorldToScreenPoint(corners[0]), {0, 0, 10});
    ExpectVec(camera->WorldToScreenPoint(corners[2]), {1080, 1920, 10});
}

TEST_F(RectTransformTest, GroupAlphaMultipliesDownTheTree) {
    RectTransform* panel = Make("Panel", parent);
    RectTransform* icon = Make("Icon", panel);
    auto* image = icon->sceneObject()->AddComponent<Image>();
    EXPECT_FLOAT_EQ(image->inheritedAlpha(), 1.0f);
    auto* outer = parent->sceneObject()->AddComponent<CanvasGroup>();
    auto* inner = panel->sceneObject()->AddComponent<CanvasGroup>();
    outer->setAlpha(0.5f);
    inner->setAlpha(0.5f);
    // The groups multiply, 0.5 * 0.5; ignoring the parent groups below leaves the inner 0.5 alone.
    EXPECT_FLOAT_EQ(image->inheritedAlpha(), 0.25f);
    inner->setIgnoreParentGroups(true);
    EXPECT_FLOAT_EQ(image->inheritedAlpha(), 0.5f);
    // Alpha is clamped on setting, so 3 is stored as 1.
    inner->setAlpha(3.0f);
    EXPECT_FLOAT_EQ(inner->alpha(), 1.0f);
}

TEST_F(RectTransformTest, InstantiateKeepsTheRectTransform) {
    parent->setAnchoredPosition({7, 8});
    parent->setPivot({0, 1});
    SceneObject* copy = runtime.scenes().Instantiate(*parent->sceneObject());
    RectTransform* rt = RectTransform::Of(copy);
    ASSERT_NE(rt, nullptr);
    ExpectRect(rt->rect(), parent->rect());
    EXPECT_EQ(rt->anchoredPosition(), Vector2(7, 8));
}

TEST_F(RectTransformTest, SizeAlongAnAxisKeepsTheAnchors) {
    RectTransform* child = Make("Child", parent);
    child->setAnchorMin({0, 0});
    child->setAnchorMax({1, 0});
    child->SetSizeWithCurrentAnchors(0, 150);
    child->SetSizeWithCurrentAnchors(1, 30);
    // Across, the anchors already span 200, so a width of 150 needs a delta of -50. Upwards they
    // span nothing, so the delta is the height itself.
    EXPECT_EQ(child->sizeDelta(), Vector2(-50, 30));
    ExpectRect(child->rect(), {-75, -15, 150, 30});
    // Axis 0 is x and 1 is y; other numbers are refused.
    EXPECT_THROW(child->SetSizeWithCurrentAnchors(2, 1), ArgumentOutOfRangeError);
}

} // namespace
