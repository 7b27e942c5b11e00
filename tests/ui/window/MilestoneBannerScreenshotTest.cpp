// The milestone reward banner mid-glow with its title and reward icon, and
// the next-goal widget scaled in with the points still missing, played by
// the real animator and widget on 1/64 s frames and drawn by the GL back
// end on the offscreen window, against the committed reference picture.
#include "../../engine/window/WindowTestSupport.h"
#include "SourceTree.h"
#include "TestStrings.h"
#include "core/app/RoutineUtil.h"
#include "engine/loop/HeadlessClock.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Runtime.h"
#include "engine/text/Font.h"
#include "engine/text/Label.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/window/GlRenderBackend.h"
#include "engine/window/ScreenshotComparison.h"
#include "ui/core/MilestoneIngameFeedbackReferences.h"
#include "ui/run/IMilestoneFeedbackSettings.h"
#include "ui/run/MilestoneFeedbackAnimator.h"
#include "ui/run/NextScoreGoalUI.h"

using namespace Engine;
using namespace Vellgate;

namespace {

// Builds a small canvas scene by hand, steps a runtime on a fixed clock until two timed animations
// reach a known point, then reads the window's pixels back and compares them with a picture. The
// timings come from this stub, which gives 0.15 s to the phases, so a frame count maps exactly to
// a stage of the animation. Two helpers make the coloured boxes and labels; the test wires them
// into the banner's references and the goal widget. Sources and screen size are global state, set
// before use and reset at the end while the runtime still exists.
struct BannerTimings final : UI::Run::IMilestoneFeedbackSettings {
    float slideUpDuration() const override { return 0.15f; }
    float expandDuration() const override { return 0.15f; }
    float collapseDuration() const override { return 0.15f; }
    float expandAndCollapseOutDuration() const override { return 0.15f; }
    float vaultDisplayHideDelay() const override { return 1.0f; }
    float movingIconSpeed() const override { return 1600.0f; }
};

// Creates a child with an Image tinted in the given colour and returns its rectangle, so that a
// caller can parent more elements to it or reach its scene object. An alpha of 0 gives a box that
// takes up space but paints nothing.
RectTransform& Box(const char* name, Transform* parent, Vector2 size, Vector2 position, Color color) {
    SceneObject* o = RectTransform::Create(name, parent);
    auto* rect = RectTransform::Of(o);
    rect->setSizeDelta(size);
    rect->setAnchoredPosition(position);
    o->AddComponent<Engine::Image>()->setColor(color);
    return *rect;
}

// The label is centred and starts without a text of its own; whoever owns it sets one later. The
// font is shared between the labels, so it is loaded once.
Label& Text(const char* name, Transform* parent, const std::shared_ptr<Font>& font, Vector2 size, Vector2 position) {
    SceneObject* o = RectTransform::Create(name, parent);
    RectTransform::Of(o)->setSizeDelta(size);
    RectTransform::Of(o)->setAnchoredPosition(position);
    auto* label = o->AddComponent<Label>();
    label->setFont(font);
    label->setFontSize(18);
    label->setAlignment(TextAnchor::MiddleCenter);
    return *label;
}

// The window and the first reset stand outside the inner block, so the runtime, tweens and
// pipeline are destroyed before the last reset runs and before the window whose back end the
// pipeline points to.
TEST(MilestoneBannerScreenshotTest, TheBannerMidGlowAndTheNextGoal) {
    std::string whyNot;
    auto window = OpenOffscreenWindow(240, 200, whyNot);
    ASSERT_NE(window, nullptr) << "no GL 3.3 core context under SDL's offscreen driver: " << whyNot;
    Vellgate::Core::App::RoutineUtil::ResetForTests();
    {
        // A step of 1/64 s is exact in binary, so frame times add up without rounding drift.
        // Tweens and pipeline are built on this runtime's loop and, being declared after it, are
        // destroyed first.
        Runtime runtime(std::make_unique<HeadlessClock>(1.0 / 64.0));
        TweenManager tweens(&runtime.loop());
        RenderPipeline pipeline(runtime.loop(), &window->backend());
        const std::shared_ptr<Font> font = Font::Load(TestSupport::SourcePath("content/Fonts/DejaVuSans.ttf"));
        Engine::Screen::Device device;
        // The device has the window's size, so positions and sizes below can be read as window
        // pixels.
        device.width = 240;
        device.height = 200;
        Engine::Screen::Configure(device);

        SceneObject* root = RectTransform::Create("Canvas");
        root->AddComponent<Canvas>();
        auto& back = Box("Back", root->transform(), {240, 200}, {0, 0}, Color(0.15f, 0.3f, 0.45f, 1));
        (void)back;

        // The next goal: 300 points short of the own high score.
        UI::Run::NextScoreGoalUI::Sources sources;
        sources.highscore = [] { return 2000; };
        // An empty optional means there is no further goal from this source, which leaves the high
        // score of 2000 as the target.
        sources.nextGoalFromScore = [](int) { return std::optional<UI::Run::NextScoreGoalUI::Goal>(); };
        sources.leaderboardUnlocked = [] { return true; };
        sources.scoreBeforeShowing = [] { return 300; };
        // The sources belong to the type and not to one widget, so they are installed before the
        // component is added and must be reset at the end, or a later test would inherit them.
        UI::Run::NextScoreGoalUI::InitializeType(sources);
        auto& goalRect = Box("NextGoal", root->transform(), {150, 44}, {0, 62}, Color(0, 0, 0, 0.4f));
        auto* goal = goalRect.sceneObject()->AddComponent<UI::Run::NextScoreGoalUI>();
        goal->_highscoreIcon = Box("Highscore", &goalRect, {30, 30}, {-50, 0}, Color(1, 0.82f, 0.29f, 1)).sceneObject();
        // Both labels fill the same rectangle. If the widget showed them together, their texts
        // would overprint and the picture would differ.
        goal->_scoreLabel = &Text("Missing", &goalRect, font, {90, 40}, {20, 0});
        goal->_achievedLabel = &Text("Achieved", &goalRect, font, {90, 40}, {20, 0});
        Tests::TestStrings strings;
        // The text is stored before Loaded receives the strings, so it is there whenever the
        // widget looks it up.
        strings.texts["InGameScoreGoalAchieved"] = "Goal reached!";
        goal->Loaded(strings);
        int score = 0;
        Engine::Event<int> scores;
        // The widget gets a way to read the score and a way to subscribe to its changes. The
        // lambdas capture the locals by reference, so a later read sees the new value.
        goal->Showing({[&score] { return score; },
                       [&scores](std::function<void(int)> changed) { return scores.Subscribe(changed); }},
                      false);
        // The variable changes before the event goes out, so a handler that rereads the score and
        // one that uses the argument both see 1700. The goal is then 2000 - 1700 = 300 points
        // away.
        score = 1700;
        scores.Publish(score);

        // The banner: its title and reward icon on a band, the glow behind.
        auto& banner = Box("Banner", root->transform(), {220, 56}, {0, -60}, Color(0, 0, 0, 0));
        // The fields are filled by hand here. The animator receives this object in Start, so the
        // fields have to be complete by then.
        auto* refs = banner.sceneObject()->AddComponent<UI::Core::MilestoneIngameFeedbackReferences>();
        refs->rectTransform = &banner;
        refs->canvasGroup = banner.sceneObject()->AddComponent<CanvasGroup>();
        refs->scaleGroup = RectTransform::Of(RectTransform::Create("Scale", &banner));
        // Created before the band, so it is drawn behind it and shows where it is wider than the
        // band's 200.
        refs->flashBackground = &Box("Glow", refs->scaleGroup, {10, 10}, {0, 0}, Color(1, 0.9f, 0.4f, 0.8f));
        Box("Band", refs->scaleGroup, {200, 44}, {0, 0}, Color(0.1f, 0.1f, 0.2f, 1));
        Box("RewardIcon", refs->scaleGroup, {30, 30}, {-80, 0}, Color(1, 0.8f, 0.1f, 1));
        Label& title = Text("Title", refs->scaleGroup, font, {150, 40}, {15, 0});
        title.setText("Milestone reached");
        refs->label = title.rectTransform();
        // The banner rises from -60, where its box was placed, to -20. With its height of 56 its
        // top ends at 8, clear of the goal widget, whose lower edge is at 40.
        refs->startHeight = -60.0f;
        refs->endHeight = -20.0f;
        refs->glowInitialSize = 56.0f;
        // The widest glow, 236, still fits the 240 pixel window, so neither end is cut off.
        refs->glowBigWidth = 236.0f;
        refs->glowMidWidth = 210.0f;
        refs->glowFinalWidth = 20.0f;
        refs->SetPayout(nullptr, [] {});
        BannerTimings timings;
        UI::Run::MilestoneFeedbackAnimator animator(nullptr, nullptr, nullptr, nullptr);
        // These frames run before the banner starts. With the 18 that follow, the goal widget has
        // had 22 frames, about 0.34 s, since the score was published.
        runtime.RunFrames(4);
        animator.Start(*refs, timings, nullptr);
        // Slid up (10 frames), the glow widening past the band (8 of 10).
        runtime.RunFrames(10 + 8);
        EXPECT_EQ(goal->_scoreLabel->text(), "300");
        // The bounds prove the moment: above 200 the glow is past the band, below 236 it has not
        // reached its full width.
        EXPECT_GT(refs->flashBackground->sizeDelta().x, 200.0f);
        EXPECT_LT(refs->flashBackground->sizeDelta().x, 236.0f);

        RgbaImage image{240, 200, window->backend().ReadPixels()};
        const ScreenshotResult result = ScreenshotComparison::Compare(
            image, TestSupport::SourcePath("tests/ui/window/reference/milestone_banner_mid_glow.png"),
            TestSupport::TestOutputFolder(), 2, 0.005);
        EXPECT_TRUE(result.matches) << result.message << " (" << window->renderer() << ")";
        // Stopped while the references, timings and runtime it works with still exist.
        animator.Stop();
        UI::Run::NextScoreGoalUI::ResetForTests();
        Engine::Screen::ResetForTests();
    }
    Vellgate::Core::App::RoutineUtil::ResetForTests();
}

} // namespace
