// A panel of a column, a grid, a progress bar at 0.3 drawn by the slider
// shader and a label with a coloured span, and a loading screen half way (bar, spinner dots,
// background), drawn by the GL back end on the offscreen window, against
// committed reference pictures.
#include "../../engine/window/WindowTestSupport.h"
#include "SourceTree.h"
#include "core/app/RoutineUtil.h"
#include "engine/loop/Time.h"
#include "engine/render/Material.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screen.h"
#include "engine/text/Font.h"
#include "engine/text/Label.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/window/GlRenderBackend.h"
#include "engine/window/ScreenshotComparison.h"
#include "ui/core/ColorAsset.h"
#include "ui/core/HGridLayout.h"
#include "ui/core/LoadingScreen.h"
#include "ui/core/LoadingSpinner.h"
#include "ui/core/UISlider.h"
#include "ui/core/UISliderImage.h"
#include "ui/core/VerticalLayout.h"

#include <gtest/gtest.h>

using namespace Engine;
using namespace Vellgate::UI::Core;

namespace {

// Builds two scenes out of plain elements, one of layouts, a bar and a caption, the other a
// loading screen, and checks sizes, values and the drawn picture. The fixture owns the window and
// the handle colour, while a test holds its runtime and pipeline as locals, so these are gone
// before the window is. A test opens the window, sets the screen to the same size, wires the
// components, runs frames and then compares. Frames have to run before the comparison, as the
// bar's drawing properties follow its value late in a frame.
RectTransform& Element(const char* name, Transform* parent, Vector2 size, Vector2 position = {0, 0}) {
    auto* rt = RectTransform::Of(RectTransform::Create(name, parent));
    rt->setSizeDelta(size);
    rt->setAnchoredPosition(position);
    return *rt;
}

// Returns the image itself, which the loading screen needs as one of its parts; the panel test
// ignores it.
Image& Filled(RectTransform& rect, Color color) {
    auto* image = rect.sceneObject()->AddComponent<Image>();
    image->setColor(color);
    return *image;
}

// Routines, screen size and time are global, so they are restored around every test. Routines and
// time are also reset beforehand, so that what an earlier test left behind cannot change the
// picture.
class ToolkitPanelScreenshotTest : public ::testing::Test {
protected:
    ToolkitPanelScreenshotTest() {
        Vellgate::Core::App::RoutineUtil::ResetForTests();
        Engine::Time::Reset();
    }
    ~ToolkitPanelScreenshotTest() override {
        Vellgate::Core::App::RoutineUtil::ResetForTests();
        Engine::Screen::ResetForTests();
        Engine::Time::Reset();
    }
    // Takes the size given to Open, so that one canvas unit is one pixel.
    void Configure(int width, int height) {
        Engine::Screen::Device device;
        device.width = width;
        device.height = height;
        Engine::Screen::Configure(device);
    }
    // A bar whose fill is drawn by the slider material.
    UISlider& Bar(RectTransform& parent, Vector2 size, Vector2 position, Color color, float value) {
        // The image and the slider sit on the same object, so the track's rectangle is also the
        // area that the shader paints.
        RectTransform& track = Element("Bar", &parent, size, position);
        auto* fill = track.sceneObject()->AddComponent<UISliderImage>();
        fill->setColor(color);
        auto* slider = track.sceneObject()->AddComponent<UISlider>();
        slider->_sliderImages = {fill};
        // A material of its own for every bar, so that setting one bar's value cannot alter
        // another.
        slider->_material = std::make_shared<Material>(UISliderImage::ShaderName, "Slider");
        // The slider keeps the address of a fixture member, which outlives the test's runtime. The
        // test sets the colour before it calls this.
        slider->_handleColor = &_handle;
        // Set last, once the image, material and handle colour it affects are in place.
        slider->setValue(value);
        return *slider;
    }
    // Width and height must be those of the open window, since they describe how the pixels just
    // read are to be laid out.
    void Compare(int width, int height, const char* reference) {
        RgbaImage image{width, height, _window->backend().ReadPixels()};
        const ScreenshotResult result = ScreenshotComparison::Compare(
            image, TestSupport::SourcePath(std::string("tests/ui/window/reference/") + reference),
            TestSupport::TestOutputFolder(), 2, 0.005);
        EXPECT_TRUE(result.matches) << result.message << " (" << _window->renderer() << ")";
    }
    // Uses EXPECT and a returned flag because ASSERT cannot be used in a function that returns a
    // value. The caller has to leave the test on false, or it would use a null window.
    bool Open(int width, int height) {
        std::string whyNot;
        _window = OpenOffscreenWindow(width, height, whyNot);
        EXPECT_NE(_window, nullptr) << "no GL 3.3 core context under SDL's offscreen driver: " << whyNot;
        return _window != nullptr;
    }

    std::unique_ptr<GameWindow> _window;
    // Shared by the bars of a test: opaque white for the panel, fully transparent for the loading
    // screen.
    ColorAsset _handle;
};

// The layouts are checked by their computed heights as well as in the picture, so a wrong padding
// or gap shows up as a number.
TEST_F(ToolkitPanelScreenshotTest, AColumnAGridABarAtThreeTenthsAndAColouredSpan) {
    if (!Open(320, 200)) return;
    Runtime runtime;
    RenderPipeline pipeline(runtime.loop(), &_window->backend());
    Configure(320, 200);
    _handle._value = Color(1, 1, 1, 1);

    SceneObject* root = RectTransform::Create("Canvas");
    root->AddComponent<Canvas>();
    RectTransform& back = Element("Back", root->transform(), {0, 0});
    back.setAnchorMin({0, 0});
    back.setAnchorMax({1, 1});
    Filled(back, Color(0.12f, 0.16f, 0.24f, 1));

    // A column of three bars sized to content on the left.
    RectTransform& column = Element("Column", root->transform(), {90, 10}, {-100, 20});
    Filled(column, Color(0.2f, 0.25f, 0.35f, 1));
    auto* vertical = column.sceneObject()->AddComponent<VerticalLayout>();
    vertical->_spacing = 8;
    vertical->_padding = {6, 6, 6, 6};
    // The column starts with a height of 10, which the layout replaces with that of its content.
    vertical->_setSizeToContent = true;
    const Color shades[] = {Color(0.95f, 0.6f, 0.2f, 1), Color(0.3f, 0.8f, 0.45f, 1), Color(0.35f, 0.55f, 0.95f, 1)};
    const float heights[] = {20, 34, 26};
    for (int i = 0; i < 3; ++i)
        Filled(Element("Row", &column, {70, heights[i]}), shades[i]);

    // A grid of seven cells, three per row, from the upper left.
    RectTransform& grid = Element("Grid", root->transform(), {130, 10}, {60, 30});
    Filled(grid, Color(0.2f, 0.25f, 0.35f, 1));
    auto* cells = grid.sceneObject()->AddComponent<HGridLayout>();
    cells->_cellSize = {36, 36};
    cells->_spacing = {6, 6};
    cells->_padding = {5, 5, 5, 5};
    cells->_constraint = HGridLayout::Constraint::FixedColumnCount;
    // Three columns need 5 + 3 * 36 + 2 * 6 + 5 = 130 units, the very width the grid was given.
    cells->_constraintCount = 3;
    cells->_setSizeToContent = true;
    // Seven cells fill two rows and put one into a third. As the three shades repeat at the same
    // pace as the columns, each column has a single colour, and a wrong column count would be
    // plain to see.
    for (int i = 0; i < 7; ++i)
        Filled(Element("Cell", &grid, {36, 36}), shades[i % 3]);

    // Aligned once the children exist, so that they are counted in the sizes.
    vertical->Align();
    cells->Align();
    // At 0.3 the fill covers 78 of the bar's 260 units.
    Bar(*RectTransform::Of(root), {260, 18}, {0, -75}, Color(0.95f, 0.8f, 0.2f, 1), 0.3f);
    // A caption whose number is drawn in its span's colour.
    auto* caption = Element("Caption", root->transform(), {260, 24}, {0, 82}).sceneObject()->AddComponent<Label>();
    caption->setFont(Font::Load(TestSupport::SourcePath("content/Fonts/DejaVuSans.ttf")));
    caption->setFontSize(18);
    // The tag is markup and takes up no room in the line; the number between the tags is drawn in
    // its colour.
    caption->setText("Coins <color=#FFC83C>1,250</color> today");
    runtime.RunFrame(); // the bar's properties follow on the late frame
    runtime.RunFrame();
    // Written out in layout order, padding, rows and gaps: 108 for the column, and 130 for the
    // three rows of the grid.
    EXPECT_FLOAT_EQ(column.rect().height, 6 + 20 + 8 + 34 + 8 + 26 + 6);
    EXPECT_FLOAT_EQ(grid.rect().height, 5 + 36 * 3 + 6 * 2 + 5);
    Compare(320, 200, "toolkit_panel.png");
}

// Follows the calls of a loading sequence: set the background, remove the plain cover, finish the
// first stage, then report progress within the second.
TEST_F(ToolkitPanelScreenshotTest, TheLoadingScreenHalfWay) {
    if (!Open(180, 280)) return;
    Runtime runtime;
    RenderPipeline pipeline(runtime.loop(), &_window->backend());
    Configure(180, 280);
    // With an alpha of 0 the handle does not show, so the bar is plain fill.
    _handle._value = Color(1, 1, 1, 0);

    SceneObject* screenObject = RectTransform::Create("LoadingScreen");
    // Inactive while its parts are built and assigned, so that the screen component comes alive
    // with its fields set.
    screenObject->SetActive(false);
    RectTransform& uiRoot = Element("LoadingUIRoot", screenObject->transform(), {0, 0});
    uiRoot.sceneObject()->AddComponent<Canvas>();
    RectTransform& background = Element("Background", &uiRoot, {100, 100});
    Image& backgroundImage = Filled(background, Color(0.2f, 0.35f, 0.55f, 1));
    auto* fitter = background.sceneObject()->AddComponent<AspectRatioFitter>();
    // The starting size of 100 by 100 is a placeholder; the fitter works out the real one from the
    // aspect ratio and the parent.
    fitter->setAspectMode(AspectRatioFitter::AspectMode::FitInParent);
    // Created after the background and opaque, so it hides it completely until
    // DisableOptimizedBackground is called. The bar and spinner come later still and are drawn
    // above both.
    RectTransform& optimized = Element("Optimized", &uiRoot, {0, 0});
    optimized.setAnchorMin({0, 0});
    optimized.setAnchorMax({1, 1});
    Filled(optimized, Color(0.1f, 0.1f, 0.12f, 1));
    UISlider& bar = Bar(uiRoot, {140, 14}, {0, -100}, Color(0.3f, 0.85f, 0.4f, 1), 0.0f);
    RectTransform& spinnerRect = Element("Spinner", &uiRoot, {60, 60}, {0, -40});
    // Switched off separately, so that it does not start with its parent but waits until its dot
    // settings are in.
    spinnerRect.sceneObject()->SetActive(false);
    auto* spinner = spinnerRect.sceneObject()->AddComponent<LoadingSpinner>();
    spinner->_dotWidth = 10;
    spinner->_minScale = 0.3f;
    spinner->_minAlpha = 0.3f;
    auto* screen = screenObject->AddComponent<LoadingScreen>();
    screen->_progressSlider = &bar;
    screen->_loadingUIRoot = uiRoot.sceneObject();
    screen->_loadingScreenImage = &backgroundImage;
    screen->_aspectRatioFitter = fitter;
    screen->_optimizedBackground = optimized.sceneObject();
    // The parent goes first; the spinner, a descendant, can become active in the scene only once
    // this object is.
    screenObject->SetActive(true);
    spinnerRect.sceneObject()->SetActive(true);

    runtime.RunFrame(); // canvas sizes from the screen
    screen->setLoadingBackground("");
    screen->DisableOptimizedBackground();
    // Has to precede SetProgress, so that the 0.5 counts for the second stage.
    screen->FinishFirstStage();
    screen->SetProgress(0.5f); // half of the second stage: 0.825
    runtime.RunFrame();
    runtime.RunFrame();
    // With a full bar at 1, the second stage begins at 0.65: 0.65 + 0.5 * 0.35 = 0.825.
    EXPECT_NEAR(bar.value(), 0.825f, 1e-6f);
    // The ratio is checked and not the size, as it must hold whichever side of the parent limits
    // the fit.
    EXPECT_NEAR(background.rect().width / background.rect().height, LoadingScreen::BackgroundAspectRatio, 1e-3f);
    Compare(180, 280, "loading_screen_half_way.png");
}

} // namespace
