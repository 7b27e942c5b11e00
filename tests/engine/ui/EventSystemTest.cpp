// Pointer events in the pointer-events phase, and canvases drawn as overlays.
#include "engine/ui/EventSystem.h"

#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/render/DrawList.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/BaseMeshEffect.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/ICanvasRaycastFilter.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/VertexHelper.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace Engine;

namespace {

// Feeds scripted pointer input through real frames and checks which handlers get called, then
// checks what canvases hand to the renderer. For events, the script feeds the input system, a
// frame raises the events, and this recorder appends a line per call to the fixture's log. Hit
// tests skip the input and ask EventSystem::Raycast directly. Drawing tests lay out the canvas,
// render once and read the draw list kept by the null backend. Expected positions rest on the
// fixture's 200 x 400 screen, with the recording surface over its lower half.
class Recorder : public Behaviour,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler {
public:
    // Must be set before the first event arrives, as Note uses it without a check. SetUp points it
    // at the fixture's log.
    std::vector<std::string>* log = nullptr;
    // Writes the call, the x position cut to a whole number and the drag state, as in "drag 40
    // dragging". Vertical movement therefore does not show in the log.
    void Note(const char* what, const PointerEventData& d) {
        log->push_back(std::string(what) + " " + std::to_string(static_cast<int>(d.position.x)) +
                       (d.dragging ? " dragging" : ""));
    }
    void OnPointerDown(PointerEventData& d) override { Note("down", d); }
    void OnPointerUp(PointerEventData& d) override { Note("up", d); }
    void OnPointerClick(PointerEventData& d) override { Note("click", d); }
    void OnBeginDrag(PointerEventData& d) override { Note("begin", d); }
    void OnDrag(PointerEventData& d) override { Note("drag", d); }
    void OnEndDrag(PointerEventData& d) override { Note("end", d); }
};

class EventSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Configured before the canvas is created, since the sizes expected below come from this
        // screen.
        Screen::Device d;
        d.width = 200;
        d.height = 400;
        Screen::Configure(d);
        SceneObject* root = RectTransform::Create("Canvas");
        canvas = root->AddComponent<Canvas>();
        // The lower half of the screen takes pointers.
        SceneObject* surface = RectTransform::Create("Surface", root->transform());
        auto* rt = RectTransform::Of(surface);
        // Anchors from (0, 0) to (1, 0.5) with no extra size make the surface 200 x 200, covering
        // y from 0 to 200.
        rt->setAnchorMin({0, 0});
        rt->setAnchorMax({1, 0.5f});
        rt->setSizeDelta({0, 0});
        image = surface->AddComponent<Image>();
        image->setColor(Color(1, 0, 0, 1));
        // Sits on the same object as the image, so a ray that hits the image leads to these
        // handlers.
        recorder = surface->AddComponent<Recorder>();
        recorder->log = &log;
        events = SceneObject::Create("EventSystem")->AddComponent<EventSystem>();
    }
    // The screen setup is global, so it is reset to keep it from leaking into other tests.
    void TearDown() override { Screen::ResetForTests(); }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i)
            runtime.RunFrame();
    }

    // Declaration order matters from here: the input system takes the runtime's loop and the
    // script, and the pipeline takes the backend, so each is built after what it uses and
    // destroyed before it.
    Runtime runtime;
    ScriptedInputSource script{100.0f};
    InputSystem input{runtime.loop(), &script};
    // Canvases join the pipeline that is running when they are enabled.
    NullRenderBackend backend;
    RenderPipeline pipeline{&backend};
    Canvas* canvas = nullptr;
    Image* image = nullptr;
    Recorder* recorder = nullptr;
    EventSystem* events = nullptr;
    std::vector<std::string> log;
};

} // namespace

TEST_F(EventSystemTest, TapPressesReleasesAndClicks) {
    // Frames are numbered from 1 since the runtime started, not from the latest Run call.
    script.Tap(1, {50, 50});
    script.Tap(4, {50, 350}); // upper half: nothing there
    // Six frames cover both taps. The second, at y 350, lies above the surface's top edge at 200
    // and must leave no entry.
    Run(6);
    EXPECT_EQ(log, (std::vector<std::string>{"down 50", "up 50", "click 50"}));
}

// A toggle flips on each tap while interactable, tells each change once,
// and its check mark follows; a silent set tells nothing.
TEST_F(EventSystemTest, ATapFlipsAToggleAndItsMarkFollows) {
    auto* toggle = image->sceneObject()->AddComponent<Toggle>();
    auto* mark = RectTransform::Create("Mark", image->transform())->AddComponent<Image>();
    // Linked before the state is set, so that the silent set below can also bring the mark into
    // step.
    toggle->_graphic = mark;
    // Starts the toggle off without a notification, so the first tap has a known state to flip.
    toggle->setIsOnWithoutNotify(false);
    std::vector<bool> told;
    auto subscription = toggle->onValueChanged().Subscribe([&told](bool on) { told.push_back(on); });
    script.Tap(1, {50, 50});
    Run(3);
    EXPECT_TRUE(toggle->isOn());
    EXPECT_TRUE(mark->enabled());
    toggle->setInteractable(false);
    // Three frames have run, so this tap falls on the first frame of the next Run.
    script.Tap(4, {50, 50});
    Run(3);
    EXPECT_TRUE(toggle->isOn()) << "not interactable";
    toggle->setInteractable(true);
    // Already on, so setting it again is no change and tells nothing.
    toggle->setIsOn(true);
    // Flips the toggle off, which is the one false in the list.
    toggle->Click();
    // Turns it back on silently: the mark must show again although the list does not grow.
    toggle->setIsOnWithoutNotify(true);
    EXPECT_EQ(told, (std::vector<bool>{true, false}));
    EXPECT_TRUE(mark->enabled());
}

TEST_F(EventSystemTest, DragPastTheThresholdStartsADragAndCancelsTheClick) {
    // The script's 100 turns the length 0.3 into 30 pixels, so x goes from 20 to 50 over three
    // frames.
    script.Drag(1, {20, 50}, {0.3f, 0}, 3); // 10 pixels a frame
    Run(6);
    // The move that starts the drag gives both a begin and a drag at x 30. The end comes before
    // the up, both still marked as dragging, and no click follows.
    EXPECT_EQ(log, (std::vector<std::string>{"down 20", "begin 30 dragging", "drag 30 dragging", "drag 40 dragging",
                                             "drag 50 dragging", "end 50 dragging", "up 50 dragging"}));
}

TEST_F(EventSystemTest, APressAndAMoveInOneFrameAreBothDelivered) {
    // Low enough that the single 10 pixel move below counts as a drag.
    events->setPixelDragThreshold(5);
    script.Add(1, PointerEvent{0, PointerPhase::Down, {10, 10}});
    // Shares frame 1 with the press. If only the last state of a frame were looked at, the press
    // position or the move would be lost.
    script.Add(1, PointerEvent{0, PointerPhase::Move, {10, 20}});
    script.Add(2, PointerEvent{0, PointerPhase::Up, {10, 20}});
    Run(3);
    // x stays 10 throughout because the move is vertical; the begin entry is what proves that it
    // was seen.
    EXPECT_EQ(log, (std::vector<std::string>{"down 10", "begin 10 dragging", "drag 10 dragging", "end 10 dragging",
                                             "up 10 dragging"}));
}

TEST_F(EventSystemTest, DisabledSystemOrNonBlockingGroupDeliversNothing) {
    events->setEnabled(false);
    // The pointer is held down from frame 1 to frame 3, while the system is switched on again
    // after frame 2.
    script.Add(1, PointerEvent{MousePointerId, PointerPhase::Down, {50, 50}});
    script.Add(3, PointerEvent{MousePointerId, PointerPhase::Up, {50, 50}});
    Run(2);
    events->setEnabled(true);
    // Covers the release. Without a press the system has seen, it gives neither an up nor a click.
    Run(2);
    EXPECT_TRUE(log.empty()) << "a press made while disabled is not picked up later";

    // Placed on the surface itself, the group takes its own image out of hit testing.
    image->sceneObject()->AddComponent<CanvasGroup>()->setBlocksRaycasts(false);
    script.Tap(5, {50, 50});
    Run(3);
    EXPECT_TRUE(log.empty());
    // Null is the answer when nothing is hit, and the direct query obeys the group just as events
    // do.
    EXPECT_EQ(EventSystem::Raycast({50, 50}), nullptr);
}

TEST_F(EventSystemTest, RootCanvasesDrawTheirImagesAsOverlayQuads) {
    // The group sits on the canvas, so its alpha multiplies that of the graphics below it: the
    // surface's 1 becomes 0.5.
    canvas->sceneObject()->AddComponent<CanvasGroup>()->setAlpha(0.5f);
    auto* filled = RectTransform::Create("Bar", canvas->transform())->AddComponent<Image>();
    filled->setType(Image::Type::Filled);
    filled->setFillAmount(0.25f);
    // No frame runs in this test, so layout and rendering are both called by hand, in that order.
    canvas->UpdateLayout();
    pipeline.Render();
    const auto& quads = backend.lastList().overlay;
    // An assert and not an expect, because the lines below index into the list. Quads follow
    // sibling order, so the surface is 0 and the bar is 1.
    ASSERT_EQ(quads.size(), 2u);
    EXPECT_EQ(quads[0].corners[0], Vector2(0, 0));
    EXPECT_EQ(quads[0].corners[2], Vector2(200, 200));
    EXPECT_EQ(quads[0].color.a, 0.5f);
    EXPECT_EQ(quads[0].texture, nullptr);
    // A 100 x 100 bar in the middle, a quarter filled from the left.
    EXPECT_EQ(quads[1].corners[0], Vector2(50, 150));
    // The full bar spans x 50 to 150; a quarter of its 100 pixels ends at 75. Its height is
    // untouched.
    EXPECT_EQ(quads[1].corners[2], Vector2(75, 250));
    // The texture coordinates are cut together with the shape, so a filled image is cropped and
    // not squeezed.
    EXPECT_EQ(quads[1].uv.z, 0.25f);
}

// A sprite packed into a larger texture samples its own rectangle; filled,
// it cuts inside that rectangle. Without a rectangle the whole texture.
TEST_F(EventSystemTest, APackedSpriteDrawsOnlyItsRectangleOfTheTexture) {
    auto atlas = std::make_shared<Texture>("Atlas", 200, 100);
    auto* whole = RectTransform::Create("Whole", canvas->transform())->AddComponent<Image>();
    whole->setTexture(atlas);
    // With no sprite rectangle set, the whole 200 x 100 texture is reported.
    EXPECT_EQ(whole->textureRect(), Rect(0, 0, 200, 100));
    auto* packed = RectTransform::Create("Packed", canvas->transform())->AddComponent<Image>();
    packed->setTexture(atlas);
    packed->setSpriteRect(Rect(50, 25, 100, 50));
    EXPECT_EQ(packed->textureRect(), Rect(50, 25, 100, 50));
    auto* filled = RectTransform::Create("Filled", canvas->transform())->AddComponent<Image>();
    filled->setTexture(atlas);
    filled->setSpriteRect(Rect(100, 0, 100, 100));
    filled->setType(Image::Type::Filled);
    filled->setFillAmount(0.5f);
    canvas->UpdateLayout();
    pipeline.Render();
    const auto& quads = backend.lastList().overlay;
    // The surface's own image takes place 0, so the three sprites start at 1.
    ASSERT_EQ(quads.size(), 4u);
    EXPECT_EQ(quads[1].uv, Vector4(0, 0, 1, 1));
    // The rectangle in texture fractions, low corner then high corner: 50 / 200 and 25 / 100, then
    // 150 / 200 and 75 / 100.
    EXPECT_EQ(quads[2].uv, Vector4(0.25f, 0.25f, 0.75f, 0.75f));
    // The rectangle covers u from 0.5 to 1. Half filled, it stops at 0.75, half way within the
    // rectangle and not within the texture.
    EXPECT_EQ(quads[3].uv, Vector4(0.5f, 0.0f, 0.75f, 1.0f));
    EXPECT_EQ(Image().textureRect(), Rect()) << "no texture, no rectangle";
}

namespace {
// Splits the quad into a left (red) and right (blue) half, as a colouring
// mesh effect does.
class HalvesEffect : public BaseMeshEffect {
public:
    // Works on a local copy: each vertex is read into v, recoloured and written back, and without
    // the write the mesh would not change. Positions are relative to the centre of the bar, so a
    // negative x is the left half.
    void ModifyMesh(VertexHelper& mesh) override {
        UIVertex v;
        for (int i = 0; i < mesh.currentVertCount(); ++i) {
            mesh.PopulateUIVertex(v, i);
            v.color = v.position.x < 0.0f ? Color32(255, 0, 0, 255) : Color32(0, 0, 255, 255);
            mesh.SetUIVertex(v, i);
        }
    }
};
} // namespace

// What the window draws for a graphic with a mesh effect: the effect's
// triangles with their own colours in screen pixels, the canvas group's
// alpha applied, in the quad's place; without the effect, the plain quad.
TEST_F(EventSystemTest, AGraphicWithAMeshEffectDrawsItsModifiedMesh) {
    canvas->sceneObject()->AddComponent<CanvasGroup>()->setAlpha(0.5f);
    // Takes the surface out of the drawing so that the bar's quad is the only entry.
    image->sceneObject()->SetActive(false);
    auto* bar = RectTransform::Create("Bar", canvas->transform())->AddComponent<Image>();
    auto* effect = bar->sceneObject()->AddComponent<HalvesEffect>();
    canvas->UpdateLayout();
    pipeline.Render();
    const DrawList& list = backend.lastList();
    ASSERT_EQ(list.overlay.size(), 1u);
    const OverlayQuad& q = list.overlay[0];
    // Two triangles of three vertices each, with the shared corners repeated and no index list.
    ASSERT_EQ(q.vertexCount, 6) << "the quad's two triangles";
    ASSERT_EQ(list.overlayVertices.size(), 6u);
    // A quad names its vertices as a run in the list's common vertex array, so reading starts at
    // firstVertex and not at 0.
    for (int k = q.firstVertex; k < q.firstVertex + q.vertexCount; ++k) {
        const OverlayVertex& v = list.overlayVertices[static_cast<std::size_t>(k)];
        EXPECT_TRUE(v.position.x == 50.0f || v.position.x == 150.0f) << v.position.x;
        EXPECT_TRUE(v.position.y == 150.0f || v.position.y == 250.0f) << v.position.y;
        // Left vertices are red and right ones blue. The effect's opaque 255 alpha becomes 1 and
        // is then halved by the group.
        EXPECT_EQ(v.color, v.position.x < 100.0f ? Color(1, 0, 0, 0.5f) : Color(0, 0, 1, 0.5f));
        // The effect changes only colours, so texture coordinates still run from 0 at the low
        // edges to 1 at the high ones.
        EXPECT_EQ(v.uv, Vector2(v.position.x < 100.0f ? 0.0f : 1.0f, v.position.y < 200.0f ? 0.0f : 1.0f));
    }
    EXPECT_NE(list.Describe().find("mesh of 2 triangles"), std::string::npos);

    // Disabling the effect is enough for the next render; a vertex count of 0 marks a quad drawn
    // from its corners.
    effect->setEnabled(false);
    pipeline.Render();
    ASSERT_EQ(backend.lastList().overlay.size(), 1u);
    EXPECT_EQ(backend.lastList().overlay[0].vertexCount, 0) << "a switched-off effect leaves the plain quad";
    EXPECT_TRUE(backend.lastList().overlayVertices.empty());
}

namespace {
// A graphic that draws nothing, like a touch blocker.
class Blank : public Graphic {};
} // namespace

// What decides the hit: the switches that stop a ray, and sibling order
// (the last drawn is on top).
TEST_F(EventSystemTest, SwitchesAndSiblingOrderDecideTheHit) {
    // Created after the surface under the same canvas, so it is the later sibling and lies on top,
    // over the full screen.
    SceneObject* cover = RectTransform::Create("Cover", canvas->transform());
    auto* rt = RectTransform::Of(cover);
    rt->setAnchorMin({0, 0});
    rt->setAnchorMax({1, 1});
    rt->setSizeDelta({0, 0});
    auto* blank = cover->AddComponent<Blank>();
    auto* group = canvas->sceneObject()->AddComponent<CanvasGroup>();
    // Hits also work without a raycaster, as the tests above show, but one that is present and
    // disabled stops them.
    auto* raycaster = canvas->sceneObject()->AddComponent<GraphicRaycaster>();
    canvas->UpdateLayout();

    struct Row {
        const char* name;
        // Plain function pointers, so the lambdas cannot capture and get the objects as arguments
        // instead.
        void (*set)(Blank*, CanvasGroup*, GraphicRaycaster*, Canvas*);
        // A function and not a value, since the expected graphic is an object that exists only
        // once the test runs.
        Graphic* (*expected)(Blank*, Image*);
    } rows[] = {
        {"an invisible graphic on top still takes the ray", [](Blank*, CanvasGroup*, GraphicRaycaster*, Canvas*) {},
         [](Blank* b, Image*) -> Graphic* { return b; }},
        {"a disabled graphic lets it through",
         [](Blank* b, CanvasGroup*, GraphicRaycaster*, Canvas*) { b->setEnabled(false); },
         [](Blank*, Image* i) -> Graphic* { return i; }},
        {"moved below the image, it is under it",
         [](Blank* b, CanvasGroup*, GraphicRaycaster*, Canvas*) { b->transform()->SetAsFirstSibling(); },
         [](Blank*, Image* i) -> Graphic* { return i; }},
        {"a non-blocking group stops every hit",
         [](Blank*, CanvasGroup* g, GraphicRaycaster*, Canvas*) { g->setBlocksRaycasts(false); },
         [](Blank*, Image*) -> Graphic* { return nullptr; }},
        {"a disabled group does not apply",
         [](Blank*, CanvasGroup* g, GraphicRaycaster*, Canvas*) {
             // Turns blocking off and then the group itself: a disabled group's settings are
             // ignored, so the cover is hit again.
             g->setBlocksRaycasts(false);
             g->setEnabled(false);
         },
         [](Blank* b, Image*) -> Graphic* { return b; }},
        {"a disabled raycaster stops every hit",
         [](Blank*, CanvasGroup*, GraphicRaycaster* r, Canvas*) { r->setEnabled(false); },
         [](Blank*, Image*) -> Graphic* { return nullptr; }},
        {"a disabled canvas stops every hit",
         [](Blank*, CanvasGroup*, GraphicRaycaster*, Canvas* c) { c->setEnabled(false); },
         [](Blank*, Image*) -> Graphic* { return nullptr; }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        row.set(blank, group, raycaster, canvas);
        // The point lies inside both the surface and the cover, so the switches and the order
        // alone decide between them.
        EXPECT_EQ(EventSystem::Raycast({50, 50}), row.expected(blank, image));
        // Undoes every switch a row may have thrown, so that rows do not depend on their order. A
        // new row that changes something else needs its reset added here.
        blank->setEnabled(true);
        // Puts the cover back on top after the row that moved it below the image.
        blank->transform()->SetAsLastSibling();
        group->setEnabled(true);
        group->setBlocksRaycasts(true);
        raycaster->setEnabled(true);
        canvas->setEnabled(true);
    }

    // A disabled canvas is not drawn either; enabled again, it is.
    canvas->setEnabled(false);
    pipeline.Render();
    EXPECT_TRUE(backend.lastList().overlay.empty());
    canvas->setEnabled(true);
    pipeline.Render();
    EXPECT_EQ(backend.lastList().overlay.size(), 1u) << "the blank graphic draws nothing";
}

namespace {

// Takes rays only left of x 100, and only while enabled.
class LeftHalfFilter : public Behaviour, public ICanvasRaycastFilter {
public:
    // Notes that it was asked and with which camera, then accepts only points left of x 100.
    bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) override {
        asked = true;
        lastCamera = eventCamera;
        return screenPoint.x < 100.0f;
    }
    // Needed beside lastCamera, which starts out null: a null camera proves something only once
    // the filter has been asked.
    bool asked = false;
    const Camera* lastCamera = nullptr;
};

} // namespace

// A raycast filter on the hit graphic's object narrows where it takes rays;
// an overlay canvas asks with no camera, and a disabled filter is not asked.
TEST_F(EventSystemTest, ARaycastFilterNarrowsTheHitArea) {
    auto* filter = image->sceneObject()->AddComponent<LeftHalfFilter>();
    // x 50 passes the filter, so the image is hit as usual.
    EXPECT_EQ(EventSystem::Raycast({50, 50}), image);
    EXPECT_TRUE(filter->asked);
    EXPECT_EQ(filter->lastCamera, nullptr);
    // x 150 is still inside the image, but the filter refuses it and nothing else lies there to
    // take the ray.
    EXPECT_EQ(EventSystem::Raycast({150, 50}), nullptr);
    filter->setEnabled(false);
    // The same point now hits, because a disabled filter no longer has a say.
    EXPECT_EQ(EventSystem::Raycast({150, 50}), image);
}
