// The in-run HUD and the reward banner made from their shipped templates,
// drawn by the GL back end on the offscreen window: the hammer counter slid
// in with a token flying into it, and the milestone banner mid-glow with
// its title, amount and icon, played by the HUD's animator.
#include "../../engine/window/WindowTestSupport.h"
#include "SourceTree.h"
#include "core/app/RoutineUtil.h"
#include "core/timing/StaticUpdater.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/loop/ReplayClock.h"
#include "engine/loop/Time.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/RenderContentTypes.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Font.h"
#include "engine/text/Label.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/window/GlRenderBackend.h"
#include "engine/window/ScreenshotComparison.h"
#include "level/LevelTypes.h"
#include "ui/UITypes.h"
#include "ui/core/HorizontalLayout.h"
#include "ui/core/MilestoneIngameFeedbackReferences.h"
#include "ui/core/MilestonePickupIngameFeedbackTransition.h"
#include "ui/run/HammerCounter.h"
#include "ui/run/IngamePayoutFeedback.h"
#include "ui/run/IngameScreen.h"
#include "ui/run/MilestoneFeedbackAnimator.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Engine;
using Vellgate::UI::Run::IngameScreen;

namespace {

// Overlaps two animations with different starts so that one picture catches both part-way. The
// hammer counter is set off by a rise in its count and gets a head start; the banner's glow is
// then played by an animator working on the references component found on the banner. The counter
// runs on with the frames by itself, whereas the animator has to be started and stopped by the
// test. After the picture the frames go on, to show that the counter also finishes and hides
// itself.
constexpr int SideCounterHudWidth = 270;
constexpr int SideCounterHudHeight = 480;

TEST(HudSideCounterScreenshotTest, TheHammerCounterSlidInAndTheMilestoneBannerMidGlow) {
    std::string whyNot;
    auto window = OpenOffscreenWindow(SideCounterHudWidth, SideCounterHudHeight, whyNot);
    ASSERT_NE(window, nullptr) << "no GL 3.3 core context under SDL's offscreen driver: " << whyNot;
    TypeRegistry::ResetDefaultForTests();
    Time::Reset();
    {
        // At 1/60 s a frame, the frame counts below fix exactly where each animation stands.
        Runtime runtime(std::make_unique<ReplayClock>(std::vector<double>{1.0 / 60.0}));
        TweenManager tweens(&runtime.loop());
        RenderPipeline pipeline(runtime.loop(), &window->backend());
        AssetDatabase database(TestSupport::ContentRoot());
        RenderContentTypes::Register(database.registry(), database.components());
        Vellgate::Level::RegisterLevelTypes(database.registry());
        Vellgate::UI::RegisterUITypes(database.registry());
        Vellgate::UI::RegisterUIComponents(database.components());
        // The HUD's micro-mission bar draws with a content material.
        Engine::RenderContentTypes::Register(database.registry(), database.components());
        const std::shared_ptr<Font> font = Font::Load(TestSupport::SourcePath("content/Fonts/DejaVuSans.ttf"));

        SceneObject* canvas = RectTransform::Create("Canvas");
        canvas->AddComponent<Canvas>();
        SceneObject* backdrop = RectTransform::Create("Run", canvas->transform());
        backdrop->AddComponent<Image>()->setColor(Color(0.25f, 0.3f, 0.4f, 1));
        RectTransform::Of(backdrop)->setAnchorMin({0, 0});
        RectTransform::Of(backdrop)->setAnchorMax({1, 1});
        RectTransform::Of(backdrop)->setSizeDelta({0, 0});
        runtime.RunFrame();

        SceneObject* hudTemplate = database.LoadTemplate("UI/Screens/IngameScreen");
        auto* hud = runtime.scenes().Instantiate(*hudTemplate->GetComponent<IngameScreen>(), canvas->transform());
        SceneObject* bannerTemplate = database.LoadTemplate("UI/InGameFeedbacks/IngamePayoutFeedback");
        // The banner is a sibling made after the HUD under the same canvas, so it is drawn over
        // it.
        auto* banner = runtime.scenes().Instantiate(
            *bannerTemplate->GetComponent<Vellgate::UI::Run::IngamePayoutFeedback>(), canvas->transform());
        // Switched on explicitly, since only an active object is drawn and animated.
        banner->sceneObject()->SetActive(true);
        std::vector<Label*> labels;
        // Searches from the canvas and not the HUD, so the banner's labels get the font as well.
        canvas->GetComponentsInChildren(labels, true);
        for (Label* label : labels)
            label->setFont(font);
        hud->_scoreLabel->setText("Score 1200");
        hud->_distanceLabel->setText("350 m");
        hud->_coinsCollectedLabel->setText("Coins 41");
        banner->_feedbackTitleText->setText("Milestone reached");
        banner->_feedbackText->setText("250");
        // Comes after the font and the texts are set, because the layout has to place what the
        // labels now hold.
        banner->_layouter->Align(); // as its showing does on the next frame

        ASSERT_NE(hud->_hammerCounter, nullptr);
        // Starts the count at 2, so that Refresh(3) is a rise of one.
        hud->_hammerCounter->RunStarted(2);
        runtime.RunFrame();
        hud->_hammerCounter->Refresh(3);
        // The animator works on this component, which sits on the banner's own object.
        auto* references = banner->sceneObject()->GetComponent<Vellgate::UI::Core::MilestoneIngameFeedbackReferences>();
        ASSERT_NE(references, nullptr);
        // No payout object and an empty callback: only the look of the banner matters here.
        references->SetPayout(nullptr, [] {});
        // Default-made timings, so the frame counts used below rest on this type's own default
        // values; changing those moves the moment shown.
        const Vellgate::UI::Core::MilestonePickupIngameFeedbackTransition timings;
        Vellgate::UI::Run::MilestoneFeedbackAnimator animator(nullptr, nullptr, nullptr, nullptr);
        // The counter's head start. By the time of the picture it has had 14 + 17 = 31 frames, a
        // little over half a second.
        runtime.RunFrames(14);
        animator.Start(*references, timings, nullptr);
        // The banner slid up (9 frames) and its glow widening (8 of 9);
        // the counter sliding in, its token risen and waiting to fly.
        runtime.RunFrames(9 + 8);
        EXPECT_TRUE(hud->_hammerCounter->sceneObject()->activeSelf());
        // Being active isn't enough: a counter that had already settled would also be active, but
        // the picture needs it in motion.
        EXPECT_TRUE(hud->_hammerCounter->isAnimating());
        RgbaImage picture{SideCounterHudWidth, SideCounterHudHeight, window->backend().ReadPixels()};
        const ScreenshotResult shown = ScreenshotComparison::Compare(
            picture, TestSupport::SourcePath("tests/ui/window/reference/hud_side_counter_and_banner.png"),
            TestSupport::TestOutputFolder(), 2, 0.005);
        EXPECT_TRUE(shown.matches) << shown.message << " (" << window->renderer() << ")";

        // Ends the banner's animation while its references still exist, leaving only the counter
        // to play on.
        animator.Stop();
        // 150 frames are 2.5 s, enough for the token to fly in, the count to rise and the counter
        // to leave.
        runtime.RunFrames(150);
        EXPECT_FALSE(hud->_hammerCounter->sceneObject()->activeSelf()) << "counted up and gone";
        database.UnloadTemplates();
    }
    // Static state is cleared only after the block has destroyed the runtime, tweens and scene
    // that used it.
    Vellgate::Core::App::RoutineUtil::ResetForTests();
    Vellgate::Core::Timing::StaticUpdater::ResetForTests();
    Engine::Screen::ResetForTests();
    Time::Reset();
    TypeRegistry::ResetDefaultForTests();
}

} // namespace
