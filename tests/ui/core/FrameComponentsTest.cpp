// The UI frame's small components on a hand-driven tween clock: the back
// bar's positions and slide, the popup background's tint, the full-screen
// overlay's fades, and the low-memory trigger's one report per 10 s of
// real time.
#include "UIFixture.h"
#include "analytics/IPerformanceAnalytics.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Image.h"
#include "ui/core/BackBarManager.h"
#include "ui/core/BackgroundTint.h"
#include "ui/core/LowMemoryReferences.h"
#include "ui/core/LowMemoryTrigger.h"
#include "ui/core/OverlayTransitionController.h"
#include "ui/menu/BottomBarBackButton.h"

using namespace Vellgate::UI::Core;
using namespace Vellgate::UI::Core::Testing;

namespace {

// Tests four components that do not depend on one another, each on scene objects built for the
// test. For the bar and the overlay a test starts a slide or fade, advances the tween clock by
// hand and reads position, colour or active state at chosen moments. The tint is read right after
// the call, and the memory trigger takes its time from a lambda over a local variable. The bar's
// helper fills the manager's fields while its holder is inactive and activates it last, so it
// wakes with everything in place.
class FrameComponentsTest : public UIFixture {
protected:
    // A bar of height 120 whose manager woke with it (hidden at -130).
    BackBarManager& Bar(Engine::AnimationCurve curve = Engine::AnimationCurve::Linear(0, 0, 1, 1)) {
        auto& holder = Element("BackBarManager", false);
        auto& bar = Element("BackBar", false, &holder);
        // The hidden position follows from this height: 120 plus a margin of 10, below zero, gives
        // -130.
        bar.setSizeDelta(Engine::Vector2(0.0f, 120.0f));
        auto* button = bar.sceneObject()->AddComponent<Vellgate::UI::Menu::BottomBarBackButton>();
        // Switched off before the manager is added; otherwise it could wake before its bar,
        // transform and curve are assigned.
        holder.sceneObject()->SetActive(false);
        auto* manager = holder.sceneObject()->AddComponent<BackBarManager>();
        manager->_backBar = button;
        manager->_backBarTransform = &bar;
        manager->_transitionCurve = curve;
        holder.sceneObject()->SetActive(true);
        return *manager;
    }
    static float Y(BackBarManager& bar) { return bar._backBarTransform->anchoredPosition().y; }
    static bool Active(BackBarManager& bar) { return bar._backBar->sceneObject()->activeSelf(); }
};

TEST_F(FrameComponentsTest, TheBackBarSlidesBetweenZeroAndItsHeightPlusTenBelowInHalfASecond) {
    BackBarManager& bar = Bar();
    EXPECT_EQ(bar.targetShownYPosition(), 0.0f);
    EXPECT_EQ(bar.targetHiddenYPosition(), -130.0f);
    bar.HideBar(true);
    EXPECT_EQ(Y(bar), -130.0f);
    EXPECT_FALSE(Active(bar));

    struct Row {
        float after;
        float y;
        bool sliding;
    };
    bar.ShowBar(false);
    EXPECT_TRUE(Active(bar)) << "active before it moves";
    float done = 0.0f;
    // The times count from the start of the slide, while Advance takes steps, so the loop passes
    // the differences 0.25, 0.225 and 0.025. On the linear curve half the time leaves half the
    // way, -65, and 0.475 of 0.5 s leaves a twentieth, -6.5.
    for (const Row& row : {Row{0.25f, -65.0f, true}, Row{0.475f, -6.5f, true}, Row{0.5f, 0.0f, false}}) {
        Advance(row.after - done);
        done = row.after;
        SCOPED_TRACE(row.after);
        EXPECT_NEAR(Y(bar), row.y, 1e-3f);
        EXPECT_EQ(bar.isSliding(), row.sliding);
    }

    bar.HideBar(false);
    Advance(0.25f);
    // The bar must stay active until the slide is over, or it would vanish halfway.
    EXPECT_TRUE(Active(bar)) << "still sliding out";
    Advance(0.25f);
    EXPECT_NEAR(Y(bar), -130.0f, 1e-3f);
    EXPECT_FALSE(Active(bar)) << "an animated hide ends inactive";
    bar.ShowBar(true);
    EXPECT_EQ(Y(bar), 0.0f);
    EXPECT_TRUE(Active(bar));
}

TEST_F(FrameComponentsTest, AnInstantHideDuringAnAnimatedShowLeavesTheBarHiddenForGood) {
    // The designer's curve shapes the slide; any curve will do here.
    BackBarManager& bar = Bar(Engine::AnimationCurve::EaseInOut(0, 0, 1, 1));
    bar.HideBar(true);
    bar.ShowBar(false);
    // Half of the slide is done, so the tween is still running when the instant hide comes.
    Advance(0.25f);
    bar.HideBar(true);
    EXPECT_FALSE(bar.isSliding());
    // Longer than the 0.25 s the slide had left; a tween still alive would have carried the bar up
    // to 0 by now.
    Advance(1.0f);
    EXPECT_EQ(Y(bar), -130.0f) << "the interrupted slide does not move it afterwards";
    EXPECT_FALSE(Active(bar));
    EXPECT_FALSE(bar.isShown());
}

TEST_F(FrameComponentsTest, TheTintBlendsTheStartColourTowardsTheOpaqueTintByItsAlpha) {
    auto& e = Element("Background", false);
    auto* image = e.sceneObject()->AddComponent<Engine::Image>();
    // Set before the first tint, as this is the start colour that each blend and the reset go back
    // to.
    image->setColor(Engine::Color(1.0f, 1.0f, 1.0f, 0.8f));
    auto* tint = e.sceneObject()->AddComponent<BackgroundTint>();
    tint->_image = image;
    struct Row {
        Engine::Color tint;
        Engine::Color shown;
    };
    // Alpha is the weight of the tint, taken as opaque. Black at 0.5 gives 1 * 0.5 + 0 * 0.5 = 0.5
    // for each colour and 0.8 * 0.5 + 1 * 0.5 = 0.9 for alpha; at weight 0 the tint's own colour
    // does not matter.
    const Row rows[] = {
        {Engine::Color(0, 0, 0, 0), Engine::Color(1.0f, 1.0f, 1.0f, 0.8f)},
        {Engine::Color(0.2f, 0.4f, 0.6f, 1.0f), Engine::Color(0.2f, 0.4f, 0.6f, 1.0f)},
        {Engine::Color(0, 0, 0, 0.5f), Engine::Color(0.5f, 0.5f, 0.5f, 0.9f)},
    };
    // The rows run on one image without a reset between them. The third would come out darker if
    // it were blended over the second's result and not over the start colour.
    for (const Row& row : rows) {
        tint->SetTintColor(row.tint);
        EXPECT_EQ(image->color(), row.shown);
    }
    tint->ResetTint();
    EXPECT_EQ(image->color(), Engine::Color(1.0f, 1.0f, 1.0f, 0.8f));
}

TEST_F(FrameComponentsTest, ANewOverlayFadeCompletesTheRunningOneThenShowsItself) {
    auto& e = Element("Overlay", false);
    auto* image = e.sceneObject()->AddComponent<Engine::Image>();
    auto* overlay = e.sceneObject()->AddComponent<OverlayTransitionController>();
    overlay->_overlayImage = image;

    auto first = overlay->FadeOverlayOut(Engine::Color(1, 0, 0, 1), 1.0f, 0.0f, true);
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(overlay->isRunning()) << "returned paused";
    // The fade does nothing until the caller plays it.
    first->Play();
    EXPECT_TRUE(overlay->isRunning());
    Advance(0.5f);
    EXPECT_NEAR(image->color().a, 0.5f, 0.03f);
    // The order inside this call matters: completing the first fade turns the image off, so the
    // new one has to turn it on after that, or it would run unseen.
    auto second = overlay->FadeOverlayInOut(Engine::Color(0, 0, 1, 1), 0.2f, 0.2f, 0.1f, true);
    EXPECT_TRUE(first->isComplete()) << "completed, its completion turning the image off";
    EXPECT_TRUE(image->enabled()) << "and the new one turning it on";
    EXPECT_EQ(image->color(), Engine::Color(0, 0, 1, 0)) << "from transparent";
    second->Play();
    // The three times, 0.2, 0.2 and 0.1, add up to 0.5 s, the whole length of the sequence.
    Advance(0.5f);
    EXPECT_FALSE(image->enabled()) << "off once the new one completes";
}

class CountingPerformance : public Vellgate::Analytics::IPerformanceAnalytics {
public:
    // Stores the time of the report, or -1 when no clock has been attached.
    void MemoryWarning() override { reports.push_back(now ? *now : -1.0); }
    void LogLoadingCompleted(int) override {}
    std::vector<double> reports;
    const double* now = nullptr;
};

TEST_F(FrameComponentsTest, LowMemoryWarningsAreReportedAtMostOncePerTenSecondsOfRealTime) {
    struct Row {
        const char* name;
        std::vector<double> warnings;
        std::vector<double> reported;
    };
    // The limit is inclusive: exactly 10 s after a report the next one goes through. In the last
    // row 9.0 and 10.5 are 8 and 9.5 s after the report at 1.0 and are dropped; 11.5 is 10.5 s
    // after it and passes, though the last warning was only 1 s earlier.
    const Row rows[] = {
        {"1 s, 6 s and 12 s", {1.0, 6.0, 12.0}, {1.0, 12.0}},
        {"exactly 10 s after a report", {1.0, 11.0}, {1.0, 11.0}},
        {"measured from the last report, not the last warning", {1.0, 9.0, 10.5, 11.5}, {1.0, 11.5}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Engine::Event<> warning;
        auto& e = Element("LowMemory", false);
        auto* references = e.sceneObject()->AddComponent<LowMemoryReferences>();
        // The handle turns false once the object is destroyed, which a plain pointer could not
        // show.
        Engine::Handle<Engine::SceneObject> object = e.sceneObject();
        auto analytics = std::make_shared<CountingPerformance>();
        double now = 0.0;
        analytics->now = &now;
        // A new trigger for each row, so the time of the last report does not carry over. It is
        // declared after the event, the analytics and the clock variable, and is therefore
        // destroyed before them.
        LowMemoryTrigger trigger(analytics, warning.view(), references, [&now] { return now; });
        // The object with the references is gone after this frame; the warnings below are still
        // reported without it.
        runtime.RunFrame();
        EXPECT_FALSE(object) << "no memory read-out is shown";
        for (double at : row.warnings) {
            now = at;
            warning.Publish();
        }
        EXPECT_EQ(analytics->reports, row.reported);
    }
}

} // namespace
