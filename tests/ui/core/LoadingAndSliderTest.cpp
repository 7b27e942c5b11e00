// The loading screen's two-stage bar on its slider, its closing and error
// panel, the spinner's dots, and the slider's material properties.
#include "core/app/RoutineUtil.h"
#include "engine/loop/Time.h"
#include "engine/render/Material.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/core/ColorAsset.h"
#include "ui/core/LoadingScreen.h"
#include "ui/core/LoadingSpinner.h"
#include "ui/core/UISlider.h"
#include "ui/core/UISliderImage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using namespace Vellgate::UI::Core;

namespace {

// The parent decides where the element sits in the hierarchy, and null makes it a root. Its size
// is left at the default until a test or the fixture sets one.
Engine::RectTransform& Element(const std::string& name, Engine::Transform* parent = nullptr) {
    return *Engine::RectTransform::Of(Engine::RectTransform::Create(name, parent));
}

class LoadingTest : public ::testing::Test {
protected:
    // Time and RoutineUtil keep static state, so both are reset before anything is built. The
    // hierarchy is then wired from the leaves up to the screen.
    LoadingTest() {
        Vellgate::Core::App::RoutineUtil::ResetForTests();
        Engine::Time::Reset();
        auto& canvasRect = Element("Canvas");
        canvasRect.sceneObject()->AddComponent<Engine::Canvas>();
        auto& screenRect = Element("LoadingScreen", &canvasRect);
        // The screen is inactive while its components and references are set, and it is activated
        // in the last line of the constructor. Its start-up code then finds the slider, the panels
        // and the image in place.
        screenRect.sceneObject()->SetActive(false);
        auto& barRect = Element("Bar", &screenRect);
        barRect.setSizeDelta({400, 20});
        fill = barRect.sceneObject()->AddComponent<UISliderImage>();
        slider = barRect.sceneObject()->AddComponent<UISlider>();
        slider->_sliderImages = {fill};
        slider->_material = std::make_shared<Engine::Material>(UISliderImage::ShaderName, "Slider");
        // The UI root is a sibling of the screen under the canvas, so its destruction is visible
        // separately from the screen being switched off.
        uiRoot = Element("LoadingUIRoot", &canvasRect).sceneObject();
        errorPanel = Element("Error", &screenRect).sceneObject();
        errorPanel->SetActive(false);
        optimized = Element("Optimized", &screenRect).sceneObject();
        auto& background = Element("Background", &screenRect);
        image = background.sceneObject()->AddComponent<Engine::Image>();
        fitter = background.sceneObject()->AddComponent<Engine::AspectRatioFitter>();
        screen = screenRect.sceneObject()->AddComponent<LoadingScreen>();
        screen->_progressSlider = slider;
        screen->_loadingUIRoot = uiRoot;
        screen->_loadErrorScreen = errorPanel;
        screen->_optimizedBackground = optimized;
        screen->_loadingScreenImage = image;
        screen->_aspectRatioFitter = fitter;
        screenRect.sceneObject()->SetActive(true);
    }
    // A test may leave the time scale at 0 or routines still running. Resetting here keeps that
    // out of the next test.
    ~LoadingTest() override {
        Engine::Time::Reset();
        Vellgate::Core::App::RoutineUtil::ResetForTests();
    }
    // Reads the material the image draws with, not the shared one assigned to the slider, so it
    // shows whether a value really reached the drawing.
    float Cutoff() const { return fill->currentMaterial()->GetFloat(UISliderImage::CutoffId()); }

    Engine::Runtime runtime;
    UISliderImage* fill = nullptr;
    UISlider* slider = nullptr;
    Engine::SceneObject* uiRoot = nullptr;
    Engine::SceneObject* errorPanel = nullptr;
    Engine::SceneObject* optimized = nullptr;
    Engine::Image* image = nullptr;
    Engine::AspectRatioFitter* fitter = nullptr;
    LoadingScreen* screen = nullptr;
};

TEST_F(LoadingTest, TheBarFillsEachStageToItsEndAndNeverMovesBack) {
    EXPECT_EQ(slider->value(), 0.0f) << "emptied when created";
    struct Step {
        const char* what;
        float progress; // < 0: FinishFirstStage
        float bar;
    };
    for (const Step& s : {Step{"half of stage 0", 0.5f, 0.325f}, Step{"end of stage 0", -1.0f, 0.65f},
                          Step{"half of stage 1", 0.5f, 0.825f}, Step{"a later, smaller value", 0.2f, 0.825f}}) {
        if (s.progress < 0.0f) screen->FinishFirstStage();
        else screen->SetProgress(s.progress);
        EXPECT_NEAR(slider->value(), s.bar, 1e-6f) << s.what;
        EXPECT_NEAR(Cutoff(), s.bar, 1e-6f) << s.what << ": written into the drawn material at once";
        EXPECT_NEAR(screen->barValue(), s.bar, 1e-6f) << s.what;
    }
    EXPECT_EQ(screen->currentStage(), 1);
    // With the first stage already finished, this fills the bar to its very end and closes the
    // screen.
    screen->FinishSecondStage();
    EXPECT_FLOAT_EQ(slider->value(), 1.0f);
    EXPECT_EQ(screen->stage(), LoadingScreen::Stage::Closed);
}

// Called while stage 0 is still current, it brings the bar to the end of that stage, 0.65, and not
// to 1. The screen closes all the same, and its subscribers hear of Closed alone.
TEST_F(LoadingTest, FinishingTheSecondStageAloneFillsTheFirstAndCloses) {
    // Declared before the subscription, the list outlives the callback that writes into it.
    std::vector<LoadingScreen::Stage> stages;
    auto watch = screen->stageChanged().Subscribe([&](LoadingScreen::Stage s) { stages.push_back(s); });
    screen->FinishSecondStage();
    EXPECT_FLOAT_EQ(slider->value(), 0.65f);
    // The screen is merely switched off, within the call, while the UI root is destroyed and still
    // needs the end of the frame to disappear.
    EXPECT_FALSE(screen->sceneObject()->activeSelf());
    runtime.RunFrame(); // destruction at the end of the frame
    EXPECT_EQ(Engine::SceneObject::Find("LoadingUIRoot"), nullptr);
    EXPECT_EQ(stages, std::vector<LoadingScreen::Stage>{LoadingScreen::Stage::Closed});
}

// Setting the background changes two components together: the image gets the sprite and the fitter
// its aspect ratio. An error shows its panel inside the screen, which is why the screen must stay
// active, unlike on closing.
TEST_F(LoadingTest, TheBackgroundTakesItsAspectAndTheErrorPanelShows) {
    screen->setLoadingBackground("Sprites/Loading/NewYork");
    EXPECT_FLOAT_EQ(fitter->aspectRatio(), 0.64657736f);
    EXPECT_EQ(image->sprite(), "Sprites/Loading/NewYork");
    EXPECT_EQ(screen->loadingBackground(), "Sprites/Loading/NewYork");
    screen->DisableOptimizedBackground();
    EXPECT_FALSE(optimized->activeSelf());
    screen->OnLoadingError();
    EXPECT_TRUE(errorPanel->activeSelf());
    EXPECT_EQ(screen->stage(), LoadingScreen::Stage::Error);
    EXPECT_TRUE(screen->sceneObject()->activeSelf()) << "the screen stays";
}

// The dots are 45 degrees apart, counted from the positive x axis. Their centres lie half a dot
// inside the edge, so dot 0 is at (45, 0) and dot 2 at (0, 45).
TEST_F(LoadingTest, TheSpinnersDotsSitOnTheirCircleAndTurnWhileTheGameIsPaused) {
    auto& e = Element("Spinner");
    e.setSizeDelta({100, 100});
    // The dot width must be set before the spinner is activated, because it goes into both the
    // size of the dots and the radius they are placed on.
    e.sceneObject()->SetActive(false);
    auto* spinner = e.sceneObject()->AddComponent<LoadingSpinner>();
    spinner->_dotWidth = 10;
    e.sceneObject()->SetActive(true);
    ASSERT_EQ(spinner->dots().size(), 8u);
    for (int i = 0; i < 8; ++i) {
        const Engine::Vector3 p = spinner->dots()[static_cast<std::size_t>(i)]->transform()->localPosition();
        const float angle = static_cast<float>(i) * 45.0f * 3.14159265f / 180.0f;
        EXPECT_NEAR(p.x, 45.0f * std::cos(angle), 1e-3f) << i; // radius 100 / 2 - 10 / 2
        EXPECT_NEAR(p.y, 45.0f * std::sin(angle), 1e-3f) << i;
        EXPECT_EQ(spinner->dots()[static_cast<std::size_t>(i)]->rectTransform()->sizeDelta(), Engine::Vector2(10, 10));
    }
    // At time scale 0 scaled time stands still. The timer and the colours still change over the
    // ten frames, so the spinner has to run on unscaled time.
    Engine::Time::setTimeScale(0.0f);
    const float before = spinner->spinTimer();
    const float alpha = spinner->dots()[0]->color().a;
    for (int i = 0; i < 10; ++i)
        runtime.RunFrame();
    EXPECT_GT(spinner->spinTimer(), before);
    EXPECT_NE(spinner->dots()[0]->color().a, alpha);
}

// Setting the value writes the cut-off immediately, so the bar is never a frame behind. Keywords,
// handle and canvas rectangle wait for the late frame, which is why they are checked both before
// and after RunFrame.
TEST_F(LoadingTest, TheSliderWritesItsPropertiesOnTheLateFrame) {
    ColorAsset handle;
    handle._value = Engine::Color(1, 0, 0, 1);
    slider->_handleColor = &handle;
    slider->_reverse = true;
    slider->setValue(0.3f);
    Engine::Material* m = fill->currentMaterial();
    ASSERT_NE(m, nullptr);
    // The slider draws with an instance, so its values do not end up in the shared material that
    // other sliders may use. The image has to hold that very instance, or the writes would not be
    // drawn.
    EXPECT_NE(m, slider->_material.get()) << "its own copy";
    EXPECT_EQ(fill->material().get(), slider->materialInstance());
    EXPECT_FLOAT_EQ(m->GetFloat(UISliderImage::CutoffId()), 0.3f) << "the cut-off at once";
    EXPECT_FALSE(m->IsKeywordEnabled(UISliderImage::ReverseId)) << "the rest on the late frame";
    EXPECT_FALSE(m->HasProperty(UISliderImage::HandleWidthId()));
    runtime.RunFrame();
    EXPECT_TRUE(m->IsKeywordEnabled(UISliderImage::ReverseId));
    EXPECT_FALSE(m->IsKeywordEnabled(UISliderImage::VerticalId));
    EXPECT_FLOAT_EQ(m->GetFloat(UISliderImage::HandleWidthId()), 8.0f);
    EXPECT_EQ(m->GetColor(UISliderImage::HandleColorId()), Engine::Color(1, 0, 0, 1));
    // The z and w components carry the width and height of the bar element, 400 x 20.
    const Engine::Vector4 rect = m->GetVector(UISliderImage::CanvasRectId());
    EXPECT_FLOAT_EQ(rect.z, 400.0f);
    EXPECT_FLOAT_EQ(rect.w, 20.0f);

    // Without images no instance is ever made; the value is only stored.
    auto& bare = Element("Bare");
    // This slider gets the same shared material but no images. There is nothing to draw with an
    // instance, so setValue must cope with a null one and still keep 0.7.
    auto* empty = bare.sceneObject()->AddComponent<UISlider>();
    empty->_material = slider->_material;
    empty->setValue(0.7f);
    EXPECT_EQ(empty->materialInstance(), nullptr);
    EXPECT_FLOAT_EQ(empty->value(), 0.7f);
}

} // namespace
