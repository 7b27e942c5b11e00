// Each transition's reports (R: ready for next, F: finished), the element's
// state and the overlay, on a hand-driven tween clock.
#include "UIFixture.h"
#include "engine/ui/Image.h"
#include "ui/core/AutoPlayAnimation.h"
#include "ui/core/BounceInNonFullscreenTransition.h"
#include "ui/core/FadeResizeOvershootTransition.h"
#include "ui/core/FadeResizeTransition.h"
#include "ui/core/FadeTransition.h"
#include "ui/core/OverlayTransitionColor.h"
#include "ui/core/OverlayTransitionController.h"
#include "ui/core/PopupHideTransition.h"
#include "ui/core/PopupShowTransition.h"
#include "ui/core/UIRoot.h"

#include <cmath>
#include <optional>
#include <tuple>

using namespace Vellgate::UI::Core;
using namespace Vellgate::UI::Core::Testing;

namespace {

// Runs each transition on an element and checks, on a tween clock advanced in small steps, when
// its two callbacks arrive and what the element and the overlay look like then. Run starts one
// animation and returns a shared record that the callbacks go on filling while the test advances
// the clock. An entry before "returned" came within the Animate call, a later one from an advance
// or a skip. Where the clock has already run, a test stores the start time and measures from it.
constexpr float Step = 0.025f;

class TransitionTest : public UIFixture {
protected:
    // The overlay transitions fade the UI root's overlay.
    TransitionTest() {
        root = Engine::SceneObject::Create("UIRoot")->AddComponent<UIRoot>();
        // overlay() follows the root's controller and image without a check, so these parts have
        // to exist before a test asks for them.
        root->EnsureParts();
        ui->Init(nullptr, root);
    }
    Engine::Image& overlay() const { return *root->overlayController()->overlayImage(); }
    bool overlayEnabled() const { return overlay().enabled(); }
    Engine::Color overlayColor() const { return overlay().color(); }
    UIRoot* root = nullptr;

    // Runs one Animate and notes when R and F came and the element's state
    // then.
    struct Reports {
        std::vector<std::string> trace;
        std::optional<float> r, f;
    };
    std::shared_ptr<Reports> Run(BaseTransition& t, Engine::RectTransform& e, bool forward,
                                 const std::string& tag = "") {
        // Shared and captured by value, because callbacks can fire in a later Advance, after Run
        // has returned. The element is captured by reference and has to outlive them.
        auto reports = std::make_shared<Reports>();
        EXPECT_TRUE(t.Validate(e));
        t.Animate(
            e,
            [this, reports, &e, tag] {
                reports->r = time();
                // The suffix records the object's state at the moment of the report, which tells a
                // transition that deactivates before reporting from one that does it after.
                reports->trace.push_back(tag + "R" + (e.sceneObject()->activeSelf() ? "" : " inactive"));
            },
            [this, reports, &e, tag] {
                reports->f = time();
                reports->trace.push_back(tag + "F" + (e.sceneObject()->activeSelf() ? "" : " inactive"));
            },
            forward);
        reports->trace.push_back(tag + "returned");
        return reports;
    }
};

TEST_F(TransitionTest, InstantReportsWithinTheCall) {
    auto& e = Element("Popup", false);
    auto shown = Run(instant, e, true);
    EXPECT_EQ(shown->trace, (std::vector<std::string>{"R", "F", "returned"}));
    auto hidden = Run(instant, e, false);
    // The object is already off when the hide reports. The skip below then leaves it on, as a
    // finished show would.
    EXPECT_EQ(hidden->trace, (std::vector<std::string>{"R inactive", "F inactive", "returned"}));
    instant.SkipTransition(e);
    EXPECT_TRUE(e.sceneObject()->activeSelf());
}

TEST_F(TransitionTest, FadeReportsAtTheEndOfTheFade) {
    FadeTransition fade;
    fade._animateTime = 1.0f;
    auto& e = Element("Popup");
    auto shown = Run(fade, e, true);
    EXPECT_EQ(AlphaOf(e), 0.0f) << "a show starts at the start alpha";
    Advance(0.5f);
    EXPECT_NEAR(AlphaOf(e), 0.25f, 0.01f) << "quadratic ease-in";
    EXPECT_FALSE(shown->r);
    // One extra step, since forty steps of 0.025 may add up to just under 1 s.
    Advance(0.5f + Step);
    EXPECT_EQ(shown->trace, (std::vector<std::string>{"returned", "R", "F"}));
    EXPECT_NEAR(*shown->r, 1.0f, Step + 1e-4f);
    EXPECT_EQ(AlphaOf(e), 1.0f);

    auto hidden = Run(fade, e, false);
    Advance(1.0f + Step);
    EXPECT_EQ(hidden->trace, (std::vector<std::string>{"returned", "R", "F"})) << "a fading hide leaves the object on";
    EXPECT_EQ(AlphaOf(e), 0.0f);

    // Without a backward animation the hide is instant, yet the object is still on during R and F,
    // so neither carries the suffix.
    fade._animateBackward = false;
    auto instantHide = Run(fade, e, false);
    EXPECT_EQ(instantHide->trace, (std::vector<std::string>{"R", "F", "returned"}));
    EXPECT_FALSE(e.sceneObject()->activeSelf()) << "deactivated within the call, after F";
}

TEST_F(TransitionTest, ASecondFadeDropsTheFirstOnesReports) {
    FadeTransition fade;
    fade._animateTime = 1.0f;
    auto& e = Element("Popup");
    auto first = Run(fade, e, true, "1");
    // The second show starts half way through the first, whose reports must then stay out of its
    // trace, although 1.5 s is time enough for both.
    Advance(0.5f);
    auto second = Run(fade, e, true, "2");
    Advance(1.5f);
    EXPECT_EQ(first->trace, (std::vector<std::string>{"1returned"}));
    EXPECT_EQ(second->trace, (std::vector<std::string>{"2returned", "2R", "2F"}));

    // Skipping completes the running fade (it reports) and ends at the end alpha.
    auto hide = Run(fade, e, false, "h");
    fade.SkipTransition(e);
    EXPECT_EQ(hide->trace, (std::vector<std::string>{"hreturned", "hR", "hF"}));
    // 1 is the end of a show, although the skipped fade was a hide on its way to 0.
    EXPECT_EQ(AlphaOf(e), 1.0f);
}

TEST_F(TransitionTest, FadeResizeReportsReadyAtItsBlockFraction) {
    const struct {
        float block;
        float r;
    } rows[] = {{0.5f, 0.5f}, {1.0f, 1.0f}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.block);
        FadeResizeTransition resize;
        resize._animTime = 1.0f;
        resize._transitionBlockDuration = row.block;
        auto& e = Element("Popup");
        // The clock runs on from one row to the next, so report times are taken relative to this.
        const float start = time();
        auto shown = Run(resize, e, true);
        EXPECT_EQ(e.localScale().x, 0.9f);
        Advance(1.0f + 2 * Step, 0.1f);
        ASSERT_TRUE(shown->r && shown->f);
        // Updates of 0.1 s: R on the first update at or past the fraction.
        EXPECT_NEAR(*shown->r - start, row.r, 0.1f + 1e-4f);
        // With block 0.5 and updates of 0.1 s, R falls between 0.5 and 0.6 s. It may be late by an
        // update but not early; the small term only absorbs rounding in the summed steps.
        EXPECT_GE(*shown->r - start + 1e-4f, row.r);
        EXPECT_NEAR(*shown->f - start, 1.0f, 0.1f + 1e-4f);
        EXPECT_EQ(std::count(shown->trace.begin(), shown->trace.end(), "R"), 1);
        EXPECT_EQ(AlphaOf(e), 1.0f);
        EXPECT_EQ(e.localScale().x, 1.0f);

        auto hidden = Run(resize, e, false);
        Advance(1.2f, 0.1f);
        ASSERT_TRUE(hidden->f);
        EXPECT_FALSE(e.sceneObject()->activeSelf()) << "inactive at the end of a hide";
        EXPECT_EQ(e.localScale().x, 0.9f);
    }
}

TEST_F(TransitionTest, OvershootHidesAtOnceAndAReShowCompletesTheRunningShow) {
    FadeResizeOvershootTransition overshoot;
    overshoot._animTime = 1.0f;
    auto& e = Element("Popup");
    auto first = Run(overshoot, e, true, "1");
    Advance(0.5f);
    EXPECT_GT(e.localScale().x, 0.5f);
    // A new show completes the running one here, unlike the plain fade, which drops it. 1R and 1F
    // are therefore in the first trace before the clock has moved again.
    auto second = Run(overshoot, e, true, "2");
    EXPECT_EQ(first->trace, (std::vector<std::string>{"1returned", "1R", "1F"})) << "completed, its reports fired";
    EXPECT_EQ(e.localScale().x, 0.0f) << "the new show starts from the start scale";
    EXPECT_TRUE(e.sceneObject()->activeSelf());

    // Past the end value on the way, then at it.
    float peak = 0.0f;
    // 44 steps of 0.025 s make 1.1 s, enough to end the 1 s show. The peak is sampled after each
    // step because the overshoot is gone again at the end.
    for (int i = 0; i < 44; ++i) {
        Advance(Step);
        peak = std::max(peak, e.localScale().x);
    }
    EXPECT_GT(peak, 1.0f);
    EXPECT_EQ(e.localScale().x, 1.0f);
    EXPECT_EQ(AlphaOf(e), 1.0f);
    EXPECT_EQ(second->trace, (std::vector<std::string>{"2returned", "2R", "2F"}));

    auto hidden = Run(overshoot, e, false, "h");
    // No suffix: the object is switched off after both reports, still within the call.
    EXPECT_EQ(hidden->trace, (std::vector<std::string>{"hR", "hF", "hreturned"}));
    EXPECT_FALSE(e.sceneObject()->activeSelf());
}

TEST_F(TransitionTest, BounceInScalesWithItsOvershootWhileFadingAndHidesWithinTheCall) {
    // A 64th of a second is exact in binary, so sums of it are exact too. The scale's 0.2 s is
    // 12.8 frames, which puts its end between frames 12 and 13.
    constexpr float Frame = 1.0f / 64.0f;
    BounceInNonFullscreenTransition bounce;
    auto& e = Element("Popup");
    e.sceneObject()->SetActive(false);
    auto shown = Run(bounce, e, true);
    EXPECT_TRUE(e.sceneObject()->activeSelf());
    // Scale 0.5 -> 1 over 0.2 s, back ease-out of overshoot 2; alpha 0 -> 1
    // over 0.1 s, linear.
    const struct {
        int frames;
        float scale, alpha;
        bool reported;
    } rows[] = {{0, 0.5f, 0.0f, false},
                {4, 0.985229f, 0.625f, false},
                {8, 1.061523f, 1.0f, false},
                {12, 1.003540f, 1.0f, false},
                {13, 1.0f, 1.0f, true}};
    // The row of 4 frames, worked through: 4 / 64 = 0.0625 s is t = 0.3125 of the scale, u = t - 1
    // = -0.6875, and 1 + u * u * (3 * u + 2) = 0.970459, so the scale is 0.5 + 0.5 * 0.970459 =
    // 0.985229. The alpha is 0.0625 / 0.1 = 0.625.
    int done = 0;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.frames);
        Advance((row.frames - done) * Frame, Frame);
        done = row.frames;
        EXPECT_NEAR(e.localScale().x, row.scale, 1e-4f);
        EXPECT_NEAR(AlphaOf(e), row.alpha, 1e-4f);
        EXPECT_EQ(shown->f.has_value(), row.reported);
    }
    EXPECT_EQ(shown->trace, (std::vector<std::string>{"returned", "R", "F"}));

    auto hidden = Run(bounce, e, false);
    EXPECT_EQ(hidden->trace, (std::vector<std::string>{"R inactive", "F inactive", "returned"}));

    // Two ways to end a running show: a new one kills it silently, a skip completes it and lets it
    // report.
    auto dropped = Run(bounce, e, true, "1");
    Advance(4 * Frame, Frame);
    auto skipped = Run(bounce, e, true, "2");
    EXPECT_EQ((std::tuple{e.localScale().x, AlphaOf(e)}), (std::tuple{0.5f, 0.0f})) << "a new show starts over";
    Advance(4 * Frame, Frame);
    bounce.SkipTransition(e);
    EXPECT_EQ(dropped->trace, (std::vector<std::string>{"1returned"})) << "killed without its reports";
    EXPECT_EQ(skipped->trace, (std::vector<std::string>{"2returned", "2R", "2F"}));
    EXPECT_EQ((std::tuple{e.localScale().x, AlphaOf(e)}), (std::tuple{1.0f, 1.0f}));
    EXPECT_FALSE(bounce.Validate(Element("Bare", false))) << "it needs a group alpha";
}

TEST_F(TransitionTest, OverlayTransitionsReportBeforeTheOverlayEnds) {
    struct Row {
        const char* name;
        bool white;
        // The overlay ends at the start delay plus 0.4 in each row: 0.5 + 0.4 = 0.9 and 1.0 + 0.4
        // = 1.4. The reports don't move with the delay, so a caller can go on while the overlay is
        // still up.
        float startDelay;
        float r, f, overlayEnd;
    } rows[] = {
        {"out overlay", false, 0.5f, 0.4f, 0.4f, 0.9f},
        {"out overlay, delay above duration", false, 1.0f, 0.4f, 0.4f, 1.4f},
        {"white in-out", true, 0.5f, 0.2f, 0.4f, 0.9f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        OutOverlayTransition out;
        out._startDelay = row.startDelay;
        WhiteInOutOverlayTransition white;
        white._startDelay = row.startDelay;
        BaseTransition& t = row.white ? static_cast<BaseTransition&>(white) : out;
        auto& e = Element("Screen", false);
        e.sceneObject()->AddComponent<OverlayTransitionColor>()->SetColor(Engine::Color(1, 0, 0, 1));
        const float start = time();
        auto shown = Run(t, e, true);
        EXPECT_TRUE(overlayEnabled());
        std::optional<float> overlayEnd;
        // At most 80 steps, or 2 s, which is past the latest end of 1.4 s. An overlay that stays
        // on leaves overlayEnd empty and fails the assertion below.
        for (int i = 0; i < 80 && !overlayEnd; ++i) {
            Advance(Step);
            if (!overlayEnabled()) overlayEnd = time() - start;
        }
        ASSERT_TRUE(shown->r && shown->f && overlayEnd);
        EXPECT_NEAR(*shown->r - start, row.r, Step + 1e-3f);
        EXPECT_NEAR(*shown->f - start, row.f, Step + 1e-3f);
        EXPECT_NEAR(*overlayEnd, row.overlayEnd, Step + 1e-3f);
        EXPECT_TRUE(e.sceneObject()->activeSelf());
    }
}

TEST_F(TransitionTest, OutOverlayFadesItsColourAndHidesAtTheFirstUpdate) {
    OutOverlayTransition out;
    auto& e = Element("Screen", false);
    e.sceneObject()->AddComponent<OverlayTransitionColor>()->SetColor(Engine::Color(0, 0, 1, 1));
    auto hidden = Run(out, e, false);
    EXPECT_TRUE(e.sceneObject()->activeSelf()) << "visible until the overlay's first update";
    EXPECT_EQ(overlayColor(), Engine::Color(0, 0, 1, 1));
    Advance(Step);
    EXPECT_FALSE(e.sceneObject()->activeSelf());
    // Together with the step above this is 0.7 s: a 0.5 s wait and half of the 0.4 s fade. One
    // step changes alpha by 0.025 / 0.4 = 0.0625, hence the limit of 0.07.
    Advance(0.5f + 0.2f - Step);
    EXPECT_NEAR(overlayColor().a, 0.5f, 0.07f) << "half way through the fade";
    out.SkipTransition(e);
    EXPECT_FALSE(overlayEnabled());
}

TEST_F(TransitionTest, WhiteKeepsTheOldStateUntilFullyWhite) {
    // Validates without a colour component, which the other overlay transition requires.
    WhiteInOutOverlayTransition white;
    auto& e = Element("Screen", false);
    e.sceneObject()->SetActive(false);
    auto shown = Run(white, e, true);
    Advance(0.1f);
    EXPECT_FALSE(e.sceneObject()->activeSelf());
    // 0.1 s is half of the 0.2 s fade to white; one step is worth 0.125 of alpha, just inside the
    // limit.
    EXPECT_NEAR(overlayColor().a, 0.5f, 0.13f);
    // 0.225 s in all, one step past full white. The object comes on only now, when the opaque
    // overlay covers the change.
    Advance(0.125f);
    EXPECT_TRUE(e.sceneObject()->activeSelf());
    EXPECT_EQ(overlayColor(), Engine::Color::White);
}

TEST_F(TransitionTest, OverlayOutWithoutAColourComponentFailsWithItsWarning) {
    OutOverlayTransition out;
    auto& e = Element("NoColour", false);
    EXPECT_FALSE(out.Validate(e));
    // Asserted, not just expected, since the next line indexes the log.
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_NE(logs[0].find("No OverlayTransitionColor component found on object NoColour"), std::string::npos);
}

TEST_F(TransitionTest, PopupShowAndHideReportAtOnce) {
    PopupShowTransition show;
    PopupHideTransition hide;
    auto& e = Element("Popup");
    EXPECT_FALSE(show.Validate(Element("Bare", false)));
    auto shown = Run(show, e, true);
    EXPECT_EQ(shown->trace, (std::vector<std::string>{"R", "F", "returned"}));
    EXPECT_EQ(AlphaOf(e), 1.0f);
    // This hide only takes the alpha to 0; the object stays on, as the missing suffix shows.
    auto hidden = Run(hide, e, false);
    EXPECT_EQ(hidden->trace, (std::vector<std::string>{"R", "F", "returned"}));
    EXPECT_EQ(AlphaOf(e), 0.0f);
}

TEST_F(TransitionTest, AutoPlayLoopsAndPingPongs) {
    FadeTransition fade;
    fade._animateTime = 0.1f;
    fade._easing = Engine::Ease::Linear;
    for (auto loop : {AutoPlayAnimation::LoopType::Loop, AutoPlayAnimation::LoopType::PingPong}) {
        SCOPED_TRACE(static_cast<int>(loop));
        auto& e = Element("Pulse");
        auto* autoPlay = e.sceneObject()->AddComponent<AutoPlayAnimation>();
        autoPlay->_transition = &fade;
        autoPlay->_loopType = loop;
        runtime.RunFrame(); // Start
        ASSERT_EQ(autoPlay->plays(), 1);
        // Samples are taken half way through a play, so that a step more or less can't change the
        // count: 0.15 s is in the second play and 0.45 s in the fifth.
        Advance(0.05f);
        const float rising = AlphaOf(e);
        Advance(0.1f);
        EXPECT_EQ(autoPlay->plays(), 2);
        // A loop starts again from the start alpha; ping-pong fades back.
        if (loop == AutoPlayAnimation::LoopType::Loop) EXPECT_NEAR(AlphaOf(e), rising, 0.03f);
        else EXPECT_NEAR(AlphaOf(e), 1.0f - rising, 0.03f);
        Advance(0.3f);
        EXPECT_EQ(autoPlay->plays(), 5);
    }

    // An instant transition loops once a frame instead of recursing.
    auto& e = Element("Blink", false);
    auto* autoPlay = e.sceneObject()->AddComponent<AutoPlayAnimation>();
    autoPlay->_transition = &instant;
    autoPlay->_loopType = AutoPlayAnimation::LoopType::Loop;
    // The finish comes within Animate, so replaying straight from the report would nest calls
    // without end. After the first frames, one more frame has to add exactly one play.
    runtime.RunFrames(3);
    const int plays = autoPlay->plays();
    EXPECT_GE(plays, 2);
    runtime.RunFrame();
    EXPECT_EQ(autoPlay->plays(), plays + 1);
}

} // namespace
