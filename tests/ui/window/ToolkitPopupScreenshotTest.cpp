// A popup carrying the toolkit's small widgets as the GL back end draws
// them on the offscreen window: a strip of three tabs with the second one
// chosen by its button, a row of five progress cells with two lit and the
// next highlighted, and canvas particles spreading from the popup's
// centre, against the committed reference picture.
#include "../../engine/window/WindowTestSupport.h"
#include "SourceTree.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/vfx/ParticleSystem.h"
#include "engine/window/GlRenderBackend.h"
#include "engine/window/ScreenshotComparison.h"
#include "ui/core/HUIParticleSystem.h"
#include "ui/core/HorizontalLayout.h"
#include "ui/core/SimpleTabCollection.h"
#include "ui/presentation/ProgressCellModule.h"
#include "ui/presentation/ProgressCellSingle.h"

#include <gtest/gtest.h>

#include <string>

using namespace Engine;

namespace ToolkitPopupScreenshot {

// Builds one popup from code, drives it for a short while on an offscreen GL window, then checks
// both widget state and the pixels read back. Small helpers create anchored rectangles and give
// them flat colours, so the scene needs no art of its own. The scene is assembled first, with the
// tab strip and the particle object inactive until their fields are filled. One frame runs before
// the click, the progress counts and the particle start, and thirty more follow before anything is
// checked. State checks come before the picture comparison, so a wrong widget state is reported by
// itself and not just as differing pixels.
constexpr int PopupWidth = 270;
constexpr int PopupHeight = 480;

// With equal anchors the size is the rectangle's own size. With anchors spread from 0 to 1 it is
// added to the parent's size, so zero matches the parent and a negative value insets it.
RectTransform* Rect(const std::string& name, Transform* parent, Vector2 anchorMin, Vector2 anchorMax, Vector2 size,
                    Vector2 position) {
    SceneObject* o = RectTransform::Create(name, parent);
    auto* rect = RectTransform::Of(o);
    rect->setAnchorMin(anchorMin);
    rect->setAnchorMax(anchorMax);
    rect->setSizeDelta(size);
    rect->setAnchoredPosition(position);
    return rect;
}

// Adds a new Image on each call, so call it once per rectangle.
Image* Fill(RectTransform* rect, Color color) {
    auto* image = rect->sceneObject()->AddComponent<Image>();
    image->setColor(color);
    return image;
}

RectTransform* Stretched(const std::string& name, Transform* parent) {
    return Rect(name, parent, {0, 0}, {1, 1}, {0, 0}, {0, 0});
}

TEST(ToolkitPopupScreenshotTest, TabsProgressCellsAndCanvasParticlesInAPopup) {
    std::string whyNot;
    auto window = OpenOffscreenWindow(PopupWidth, PopupHeight, whyNot);
    // Stops the test here when no window opened, because the pipeline below dereferences it.
    ASSERT_NE(window, nullptr) << "no GL 3.3 core context under SDL's offscreen driver: " << whyNot;
    Runtime runtime;
    TweenManager tweens(&runtime.loop());
    // The pipeline draws through the window's back end, so the window is declared earlier and is
    // destroyed after it.
    RenderPipeline pipeline(runtime.loop(), &window->backend());
    Engine::Screen::Device device;
    // Same size as the window, so the layout and the pixels read back at the end agree.
    device.width = PopupWidth;
    device.height = PopupHeight;
    Engine::Screen::Configure(device);

    SceneObject* root = RectTransform::Create("Canvas");
    root->AddComponent<Canvas>();
    Transform* canvas = root->transform();
    Fill(Stretched("Screen", canvas), Color(0.25f, 0.45f, 0.7f, 1));
    RectTransform* popup = Rect("Popup", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {230, 300}, {0, 0});
    Fill(popup, Color(0.12f, 0.14f, 0.22f, 1));

    // The tab strip: each tab's button (dim) and its chosen look (bright)
    // share one slot; its page fills the popup's middle.
    SceneObject* strip = Rect("Tabs", popup, {0.5f, 1}, {0.5f, 1}, {210, 36}, {0, -28})->sceneObject();
    strip->SetActive(false);
    auto* tabs = strip->AddComponent<Vellgate::UI::Core::SimpleTabCollection>();
    const Color pages[] = {Color(0.8f, 0.3f, 0.3f, 1), Color(0.3f, 0.75f, 0.4f, 1), Color(0.8f, 0.7f, 0.25f, 1)};
    for (int i = 0; i < 3; ++i) {
        const std::string n = std::to_string(i);
        // Slot centres fall at -70, 0 and 70, which leaves 6 units between buttons 64 wide.
        const Vector2 slot(-70.0f + 70.0f * static_cast<float>(i), 0.0f);
        RectTransform* button = Rect("Button" + n, strip->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {64, 30}, slot);
        Fill(button, Color(0.35f, 0.37f, 0.45f, 1));
        Vellgate::UI::Core::SimpleTab tab;
        tab._inactiveTabButton = button->sceneObject()->AddComponent<Button>();
        // Slightly larger than the button and created after it, so the chosen look covers the
        // button completely.
        RectTransform* chosen = Rect("Chosen" + n, strip->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {68, 36}, slot);
        Fill(chosen, Color(0.95f, 0.95f, 1.0f, 1));
        tab._activeTab = chosen->sceneObject();
        // The pages hang from the popup, not the strip, and all share one rectangle. Their
        // different colours show in the picture which tab is open.
        RectTransform* page = Rect("Page" + n, popup, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 120}, {0, 30});
        Fill(page, pages[i]);
        tab._content = {page->sceneObject()};
        tabs->_simpleTabs.push_back(tab);
    }
    // Activated only now, when the list already holds all three tabs.
    strip->SetActive(true);

    // The progress-cell row: five cells, each a dark background under its
    // lit and highlighted looks, laid out by the row.
    SceneObject* row = Rect("Cells", popup, {0.5f, 0}, {0.5f, 0}, {210, 30}, {0, 60})->sceneObject();
    auto* layout = row->AddComponent<Vellgate::UI::Core::HorizontalLayout>();
    layout->_padding.left = 10;
    layout->_padding.right = 10;
    // Five cells of 20 and four gaps of 6 take 124 units, within the 190 left between the
    // paddings.
    layout->_spacing = 6;
    auto* cells = row->AddComponent<Vellgate::UI::Presentation::ProgressCellModule>();
    cells->_layout = layout;
    cells->_highlightNextCell = true;
    for (int i = 0; i < 5; ++i) {
        RectTransform* cellRect =
            Rect("Cell" + std::to_string(i), row->transform(), {0, 0.5f}, {0, 0.5f}, {20, 30}, {0, 0});
        auto* cell = cellRect->sceneObject()->AddComponent<Vellgate::UI::Presentation::ProgressCellSingle>();
        cell->_background = Stretched("Background", cellRect)->sceneObject();
        Fill(RectTransform::Of(cell->_background), Color(0.05f, 0.06f, 0.1f, 1));
        cell->_active = Stretched("Active", cellRect)->sceneObject();
        Fill(RectTransform::Of(cell->_active), Color(0.3f, 0.9f, 0.45f, 1));
        // The size of -8 leaves a border 4 units wide on each side, so a 20 by 30 cell gets a 12
        // by 22 highlight with the look beneath still visible around it.
        cell->_highlight = Rect("Highlight", cellRect, {0, 0}, {1, 1}, {-8, -8}, {0, 0})->sceneObject();
        Fill(RectTransform::Of(cell->_highlight), Color(1.0f, 0.85f, 0.2f, 1));
        cells->_cells.push_back(cell);
    }

    // Sparks: the particle system is drawn by the canvas graphic, in the
    // popup's draw order, not by its own renderer.
    SceneObject* sparks = Rect("Sparks", popup, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 10}, {0, -50})->sceneObject();
    sparks->SetActive(false);
    auto* system = sparks->AddComponent<ParticleSystem>();
    system->duration = 1.0f;
    system->startLifetime = 2.0f;
    system->rateOverTime = 40.0f;
    system->bursts = {{0.0f, 6}};
    // Above what the test reaches: the burst of 6 plus 40 per second for half a second is about
    // 26, and the lifetime of 2 seconds means none has expired by then.
    system->maxParticles = 64;
    system->startSize = 14.0f;
    system->startRotation = 30.0f; // degrees
    system->startColor = Color(1.0f, 0.6f, 0.15f, 1);
    // A fixed seed keeps the random velocities the same from run to run, which the reference
    // picture depends on.
    system->randomSeed = 7;
    system->SetVelocityOverLifetimeX(-160.0f, 160.0f);
    auto* graphic = sparks->AddComponent<Vellgate::UI::Core::HUIParticleSystem>();
    sparks->SetActive(true);

    runtime.RunFrame();
    // Goes through the button rather than setting the tab directly, so the button's link to its
    // tab is tested too.
    tabs->_simpleTabs[1]._inactiveTabButton->Click();
    cells->setMaxCount(5);
    // Cells 0 and 1 are lit, which makes index 2 the next cell, the one checked below.
    cells->setActiveCount(2);
    system->Play();
    runtime.RunFrames(30);

    // Compares addresses inside the tab vector, which stay valid because nothing is added to it
    // after the setup loop.
    ASSERT_EQ(tabs->activeTab(), &tabs->_simpleTabs[1]);
    EXPECT_FALSE(system->rendererEnabled) << "drawn by the canvas graphic";
    EXPECT_GT(graphic->mesh().currentVertCount(), 0) << "particles alive after half a second";
    EXPECT_TRUE(cells->cells()[2]->_highlight->activeSelf()) << "the next cell highlighted";

    RgbaImage image{PopupWidth, PopupHeight, window->backend().ReadPixels()};
    const ScreenshotResult result =
        ScreenshotComparison::Compare(image, TestSupport::SourcePath("tests/ui/window/reference/toolkit_popup.png"),
                                      TestSupport::TestOutputFolder(), 2, 0.005);
    EXPECT_TRUE(result.matches) << result.message << " (" << window->renderer() << ")";
    Engine::Screen::ResetForTests();
}

} // namespace ToolkitPopupScreenshot
