/*
 * Checks how the theme controller carries fog, skyline, grading and camera clearing from one theme
 * to the next. A test writes a theme into the source, the selector passes the change on, and the
 * controller applies a first blend step at once and the others as frames run. The results are read
 * back where rendering would find them: in the global shader values, the grading component and the
 * cameras. The fixed frame time of 1/60 s lets the tests work out blend positions from the number
 * of frames.
 */
#include "run/camera/CameraThemeController.h"

#include "core/app/RoutineUtil.h"
#include "core/app/RoutineUtilComponent.h"
#include "core/values/DataObjectSelector.h"
#include "core/values/EventVariable.h"
#include "engine/loop/Console.h"
#include "engine/loop/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "rendering/ColorCorrectionComponent.h"
#include "rendering/FogEffect.h"
#include "rendering/SkylineSetup.h"
#include "run/camera/CameraThemeData.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

namespace Camera = Vellgate::Run::Camera;
namespace Rendering = Vellgate::Rendering;
using Camera::CameraThemeData;
using Rendering::FogEffect;

class ThemeSource : public Vellgate::Core::Values::IDataObjectProvider<const CameraThemeData*> {
public:
    // The variable is returned by reference, so writing a theme notifies the selector. It stores a
    // pointer, so the theme has to stay alive while it is a blend's source or target.
    const Vellgate::Core::Values::IEventVariable<const CameraThemeData*>& dataObject() const override { return value; }
    Vellgate::Core::Values::EventVariable<const CameraThemeData*> value{nullptr};
};

// One number marks the whole theme: a fog end of 300 gives a red of 0.3 and a gradient top of 30,
// so a wrong mix shows in whichever value is read.
CameraThemeData Theme(const char* name, float fogEnd, float blendTime) {
    CameraThemeData theme(name);
    theme._fogSettings.fogEnd = fogEnd;
    theme._fogSettings.fogColor = Engine::Color(fogEnd / 1000.0f, 0.0f, 0.0f, 1.0f);
    theme._skylineSettings.gradientTop = fogEnd / 10.0f;
    theme._blendTime = blendTime;
    return theme;
}

float FogEnd() { return Engine::Shader::GetGlobalFloat(FogEffect::DistanceFogEndId()); }

class CameraThemeControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Time::Reset();
        // The shader globals outlast a single test, so they are cleared; otherwise a fog value
        // left by the previous test could pass for a fresh one.
        Engine::Shader::ResetGlobalsForTests();
        runtime = std::make_unique<Engine::Runtime>();
        Engine::SceneObject* cameraObject = Engine::SceneObject::Create("Main");
        mainCamera = cameraObject->AddComponent<Engine::Camera>();
        mainCamera->setClearFlags(Engine::CameraClearFlags::Skybox);
        grading = cameraObject->AddComponent<Rendering::ColorCorrectionComponent>();
        Engine::SceneObject* skylineObject = Engine::SceneObject::Create("Skyline");
        skyline = skylineObject->AddComponent<Rendering::SkylineSetup>();
        Engine::SceneObject* backdrop = Engine::SceneObject::Create("Backdrop");
        skyline->setBackgroundRenderer(backdrop->AddComponent<Engine::MeshRenderer>());
        Engine::SceneObject* skylineCameraObject = Engine::SceneObject::Create("SkylineCamera");
        skylineCamera = skylineCameraObject->AddComponent<Engine::Camera>();
        skyline->setParallaxCamera(skylineCameraObject->AddComponent<Rendering::ColorCorrectionComponent>());
        // The selector has its theme before Initialize is called, so that call already finds an
        // active theme to apply.
        source.value.setValue(&first);
        selector.SetDefaultDataProvider(&source);
        runtime->RunFrame(); // a frame has passed: the frame time is 1/60
        themes.Initialize(mainCamera, grading, skyline, &selector);
    }
    void TearDown() override { runtime.reset(); }

    // Frames until the blend ends, counting the applications they make.
    int FramesUntilBlendEnds(int limit = 1000) {
        int frames = 0;
        // The limit keeps a blend that never ends from hanging the test; the loop then gives up
        // and returns the limit.
        while (themes.isBlending() && frames < limit) {
            runtime->RunFrame();
            ++frames;
        }
        return frames;
    }

    std::unique_ptr<Engine::Runtime> runtime;
    Engine::Camera* mainCamera = nullptr;
    Engine::Camera* skylineCamera = nullptr;
    Rendering::ColorCorrectionComponent* grading = nullptr;
    Rendering::SkylineSetup* skyline = nullptr;
    CameraThemeData first = Theme("first", 100.0f, 1.0f);
    CameraThemeData second = Theme("second", 300.0f, 2.0f);
    CameraThemeData third = Theme("third", 500.0f, 1.0f);
    ThemeSource source;
    Vellgate::Core::Values::DataObjectSelector<const CameraThemeData*> selector;
    Camera::CameraThemeController themes;
};

TEST_F(CameraThemeControllerTest, InitializeAppliesTheActiveThemeToTheFogGlobals) {
    EXPECT_EQ(themes.targetThemeData(), &first);
    EXPECT_FLOAT_EQ(FogEnd(), 100.0f);
    EXPECT_FLOAT_EQ(Engine::Shader::GetGlobalFloat(FogEffect::DistanceFogStartId()), 25.0f);
    EXPECT_FLOAT_EQ(Engine::Shader::GetGlobalFloat(FogEffect::HeightFogStartId()), -10.0f);
    EXPECT_FLOAT_EQ(Engine::Shader::GetGlobalFloat(FogEffect::HeightFogEndId()), -5.0f);
    EXPECT_FLOAT_EQ(Engine::Shader::GetGlobalColor(FogEffect::FogColorId()).r, 0.1f);
    // The skyline camera is cleared with the fog colour, red 100 / 1000 = 0.1, so the far
    // background matches the fog.
    EXPECT_FLOAT_EQ(skylineCamera->backgroundColor().r, 0.1f);
}

TEST_F(CameraThemeControllerTest, ATwoSecondBlendAt60FpsAppliesOneHundredTwentyTimesAndEndsOnTheTarget) {
    const int before = themes.applyCount();
    source.value.setValue(&second);
    EXPECT_TRUE(themes.isBlending());
    FramesUntilBlendEnds();
    // 2 s at 60 frames make 120 steps. The first is applied inside setValue, so the count is taken
    // before the theme is written.
    EXPECT_EQ(themes.applyCount() - before, 120);
    // Compared exactly, not within a tolerance: the last step has to land on the target itself and
    // not on a rounded blend.
    EXPECT_EQ(FogEnd(), 300.0f);
    EXPECT_EQ(themes.currentFogSettings(), second.fogSettings());
    EXPECT_EQ(themes.currentSkylineSettings(), second.skylineSettings());
    runtime->RunFrames(3);
    EXPECT_EQ(themes.applyCount() - before, 120); // nothing after the end
}

TEST_F(CameraThemeControllerTest, AChangeMidBlendStartsAgainFromThePreviousTarget) {
    source.value.setValue(&second);
    // With the step made by setValue this is 31 of 120, so the fog end is 100 + 200 · 31 / 120,
    // about 151.7.
    runtime->RunFrames(30); // a quarter of the way to 300: fog end about 150
    ASSERT_GT(FogEnd(), 140.0f);
    ASSERT_LT(FogEnd(), 160.0f);
    source.value.setValue(&third);
    // The new blend starts from the second theme in full, not from the mix on screen. The fog end
    // therefore jumps from about 152 to 303.3, the first of 60 steps from 300 to 500.
    EXPECT_EQ(themes.sourceThemeData(), &second);
    // The first step of the new blend lies between the old target and the new.
    EXPECT_NEAR(FogEnd(), 300.0f + 200.0f / 60.0f, 1e-3f);
    FramesUntilBlendEnds();
    EXPECT_EQ(FogEnd(), 500.0f);
}

TEST_F(CameraThemeControllerTest, ForcingJumpsToTheTargetAndZeroBlendTimeFinishesAtOnce) {
    source.value.setValue(&second);
    runtime->RunFrames(5);
    // Also ends the running blend, so no later frame can pull the fog back to a value in between.
    themes.ForceSetToTargetSettings();
    EXPECT_FALSE(themes.isBlending());
    EXPECT_EQ(FogEnd(), 300.0f);
    // A blend time of 0 must not lead to a division by zero: the first step counts as the whole
    // blend.
    CameraThemeData instant = Theme("instant", 700.0f, 0.0f);
    source.value.setValue(&instant);
    EXPECT_EQ(FogEnd(), 700.0f); // at once; the blend itself ends on the next frame
    EXPECT_TRUE(themes.isBlending());
    runtime->RunFrame();
    EXPECT_FALSE(themes.isBlending());
}

// At quit the global runner is switched off before the scene's last
// objects give their themes back: the change lands at once, with no
// routine started on a runner that cannot run it (and nothing logged).
TEST_F(CameraThemeControllerTest, AChangeWhileTheGlobalRunnerGoesAwayLandsAtOnce) {
    source.value.setValue(&second); // the runner exists from here on
    runtime->RunFrame();
    std::vector<std::string> errors;
    // Collects what is logged from here on. The subscription is kept in a variable so that it
    // lasts until the end of the test.
    auto sub = Engine::Console::messageReceived().Subscribe(
        [&](const std::string& message, const std::string&, Engine::LogType) { errors.push_back(message); });
    Vellgate::Core::App::RoutineUtil::runner()->sceneObject()->SetActive(false);
    source.value.setValue(&third);
    // Unlike a theme with blend time 0, which still counts as blending until the next frame, this
    // change is over when setValue returns.
    EXPECT_FALSE(themes.isBlending());
    EXPECT_EQ(FogEnd(), 500.0f);
    EXPECT_EQ(errors, std::vector<std::string>{});
}

TEST_F(CameraThemeControllerTest, OnlyAnOverridingThemeDecidesTheBackdropAndTheMainCameraClearing) {
    // This theme overrides nothing, so the backdrop and the clear flags must stay as SetUp left
    // them.
    CameraThemeData leaves = Theme("leaves", 200.0f, 0.0f);
    source.value.setValue(&leaves);
    EXPECT_TRUE(skyline->sceneObject()->activeSelf());
    EXPECT_EQ(mainCamera->clearFlags(), Engine::CameraClearFlags::Skybox);

    struct Case {
        bool visible;
        Engine::CameraClearFlags clear;
        CameraThemeData theme;
    };
    // A hidden backdrop needs a solid colour behind the scene. A visible one is already drawn
    // there, so the main camera clears depth only. The hidden case comes first, so the second also
    // proves that the backdrop is switched on again.
    Case cases[] = {{false, Engine::CameraClearFlags::SolidColor, Theme("hidden", 400.0f, 0.0f)},
                    {true, Engine::CameraClearFlags::Depth, Theme("shown", 400.0f, 0.0f)}};
    for (Case& k : cases) {
        k.theme._overrideBackgroundVisibility = true;
        k.theme._backgroundVisibility = k.visible;
        source.value.setValue(&k.theme);
        EXPECT_EQ(skyline->sceneObject()->activeSelf(), k.visible);
        EXPECT_EQ(mainCamera->clearFlags(), k.clear);
        EXPECT_FLOAT_EQ(mainCamera->backgroundColor().r, 0.4f);
    }
}

TEST_F(CameraThemeControllerTest, ColourGradingBlendsFromTheOldTargetLookupAndFogHonoursItsLimit) {
    // The test compares these pointers by identity alone; nothing it runs may read through them.
    Engine::Texture* a = reinterpret_cast<Engine::Texture*>(0x10);
    Engine::Texture* b = reinterpret_cast<Engine::Texture*>(0x20);
    CameraThemeData withA = Theme("a", 100.0f, 0.0f);
    withA._colorCorrectionSettings.targetLut = a;
    CameraThemeData withB = Theme("b", 100.0f, 1.0f);
    withB._colorCorrectionSettings.targetLut = b;
    source.value.setValue(&withA);
    EXPECT_EQ(grading->lookupTexture, a);
    EXPECT_TRUE(grading->enabled());
    source.value.setValue(&withB);
    // 29 frames and the step made by setValue are 30 of 60, which puts the blend amount at a half.
    runtime->RunFrames(29);
    EXPECT_EQ(grading->lookupTexture, a); // the source while blending
    EXPECT_EQ(grading->blendTexture, b);
    EXPECT_NEAR(grading->blendAmount, 0.5f, 1e-4f);
    FramesUntilBlendEnds();
    EXPECT_FLOAT_EQ(grading->blendAmount, 1.0f);

    source.value.setValue(&first); // the old target stays the lookup in use
    // The first theme has no lookup of its own, but the blend's source had one, so the grading
    // stays on after the blend has ended.
    FramesUntilBlendEnds();
    EXPECT_EQ(grading->lookupTexture, b);
    EXPECT_TRUE(grading->enabled());
    source.value.setValue(&third); // no lookup on either side: the grading switches off
    FramesUntilBlendEnds();
    EXPECT_FALSE(grading->enabled());

    themes.SetLimitedFog(true, 60.0f); // 25..500 limited: the start moves half as far as the end
    // The limit is set before the jump, so the settings forced here are already the limited ones.
    themes.ForceSetToTargetSettings();
    EXPECT_FLOAT_EQ(FogEnd(), 60.0f);
    // The end drops by 440, from 500 to 60, and the start by half of that, 220, from 25 to -195.
    // The fog start may therefore be negative.
    EXPECT_FLOAT_EQ(Engine::Shader::GetGlobalFloat(FogEffect::DistanceFogStartId()), 25.0f - 440.0f / 2.0f);
}

} // namespace
