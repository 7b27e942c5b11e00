// The gold pass celebration on the frame clock (1/60 s a frame): its steps
// one after the other with their durations, the burst and the render's
// model, and one model however often it is played.

#include "liveops/views/GoldPassCelebration.h"

#include "core/app/RoutineUtil.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "ui/presentation/RenderedImage.h"

#include <gtest/gtest.h>

#include <functional>

namespace Vellgate::Tests {
namespace {

using LiveOps::Views::GoldPassCelebration;

// Plays the celebration on a simulated frame loop and measures its steps in frames instead of real
// time. The fixture builds the scene tree by hand, wires the parts into the component and calls
// Init last, so each test starts from an idle, invisible celebration. A test then calls
// PlayCelebration and lets FramesUntil push the loop forward until a visible effect appears. The
// render's model count shows whether the model was added and cleared again.
class GoldPassCelebrationTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::SceneObject* root = Engine::RectTransform::Create("GoldPassCelebration");
        celebration = root->AddComponent<GoldPassCelebration>();
        celebration->_canvasGroup = root->AddComponent<Engine::CanvasGroup>();
        celebration->_renderedImage =
            Engine::RectTransform::Create("Render", root->transform())->AddComponent<UI::Presentation::RenderedImage>();
        celebration->_header =
            Engine::RectTransform::Create("Header", root->transform())->AddComponent<Engine::Label>();
        celebration->_subHeader =
            Engine::RectTransform::Create("SubHeader", root->transform())->AddComponent<Engine::Label>();
        celebration->_burstEffect = Engine::RectTransform::Create("Burst", root->transform());
        model = Engine::SceneObject::Create("GoldPassModel");
        model->SetActive(false);
        celebration->_celebrationModel = model;
        // Init runs after all parts are assigned. The first test reads alpha 0 and a hidden burst
        // before anything is played, so that is the state expected once this call returns.
        celebration->Init();
    }
    void TearDown() override { Core::App::RoutineUtil::ResetForTests(); }

    // Frames until done holds (at most limit); -1 when it never did.
    int FramesUntil(const std::function<bool()>& done, int limit = 600) {
        // The condition is asked before a frame runs, so one that already holds returns 0 and
        // moves nothing. With the default limit the last question comes after 600 frames, which is
        // 10 s.
        for (int frame = 0; frame <= limit; ++frame) {
            if (done()) return frame;
            runtime.RunFrame();
        }
        return -1;
    }
    static float ScaleOf(const Engine::Component* part) { return part->transform()->localScale().x; }

    Engine::Runtime runtime;
    // The manager takes the runtime's loop, so the runtime must be declared above it: members are
    // built in declaration order and destroyed in reverse.
    Engine::TweenManager tweens{&runtime.loop()};
    GoldPassCelebration* celebration = nullptr;
    Engine::SceneObject* model = nullptr;
};

TEST_F(GoldPassCelebrationTest, PlaysItsStepsOneAfterTheOtherAndEndsCleared) {
    EXPECT_FLOAT_EQ(celebration->_canvasGroup->alpha(), 0.0f);
    EXPECT_FALSE(celebration->_burstEffect->activeSelf());
    celebration->PlayCelebration();
    EXPECT_EQ(celebration->_renderedImage->addedCount(), 1);
    EXPECT_FLOAT_EQ(ScaleOf(celebration->_renderedImage), 0.0f);
    EXPECT_FLOAT_EQ(ScaleOf(celebration->_header), 0.0f);
    EXPECT_FLOAT_EQ(ScaleOf(celebration->_subHeader), 0.0f);

    // Each step in frames at 60 a second, allowing the frame a step takes to start.
    struct Step {
        const char* name;
        std::function<bool()> reached;
        int frames;
    } steps[] = {
        {"the canvas at alpha 1 after 1 s", [&] { return celebration->_canvasGroup->alpha() >= 1.0f; }, 60},
        {"the image at scale 1 after 0.3 s", [&] { return ScaleOf(celebration->_renderedImage) == 1.0f; }, 18},
        {"the header at scale 1 after 0.3 s", [&] { return ScaleOf(celebration->_header) == 1.0f; }, 18},
        {"the subheader at scale 1 after 0.3 s", [&] { return ScaleOf(celebration->_subHeader) == 1.0f; }, 18},
        {"the fade out starting after the 0.5 s end delay", [&] { return celebration->_canvasGroup->alpha() < 1.0f; },
         30},
        {"the canvas at alpha 0 after 0.5 s", [&] { return celebration->_canvasGroup->alpha() <= 0.0f; }, 30},
    };
    // Each count starts where the previous step ended, so the numbers are step lengths, not times
    // since the start. The 1 s fade may take 59 to 62 frames. A header growing together with the
    // image would already be at scale 1 and return 0, below its minimum of 17.
    for (const Step& step : steps) {
        const int frames = FramesUntil(step.reached);
        EXPECT_GE(frames, step.frames - 1) << step.name;
        EXPECT_LE(frames, step.frames + 2) << step.name;
        // The searched words also occur in "the subheader at", so the burst is checked after both
        // of these steps.
        if (std::string(step.name).find("header at") != std::string::npos)
            EXPECT_TRUE(celebration->_burstEffect->activeSelf()) << "the burst shows with the header";
    }
    // The image shrank (in 0.3 s, within the fade) and the last step cleared the render.
    EXPECT_FLOAT_EQ(ScaleOf(celebration->_renderedImage), 0.0f);
    // FramesUntil returns -1 on a timeout, so a result of 0 or more means the celebration ended
    // within the limit.
    EXPECT_GE(FramesUntil([&] { return !celebration->playing(); }), 0);
    EXPECT_FALSE(celebration->_burstEffect->activeSelf());
    EXPECT_EQ(celebration->_renderedImage->addedCount(), 0);
}

TEST_F(GoldPassCelebrationTest, PlayingAgainKeepsOneModel) {
    celebration->PlayCelebration();
    // Thirty frames are 0.5 s, halfway through the 1 s fade in, so the second call meets a
    // celebration that is still playing.
    runtime.RunFrames(30);
    celebration->PlayCelebration();
    EXPECT_EQ(celebration->_renderedImage->addedCount(), 1);
    EXPECT_GE(FramesUntil([&] { return !celebration->playing(); }), 0);
    EXPECT_EQ(celebration->_renderedImage->addedCount(), 0);
}

} // namespace
} // namespace Vellgate::Tests
