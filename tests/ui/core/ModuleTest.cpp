// The animated UI modules and the slide-in and in-run feedback transitions,
// on the hand-driven tween clock and the runtime's frames (1/60 s).
#include "UIFixture.h"
#include "engine/base/Errors.h"
#include "engine/text/Label.h"
#include "engine/ui/Image.h"
#include "ui/core/CoinPayoutFeedbackTransition.h"
#include "ui/core/DailyGoalSlideInTransition.h"
#include "ui/core/FloatingText.h"
#include "ui/core/InGameFeedbackBase.h"
#include "ui/core/LoadingSpinner.h"
#include "ui/core/MovingIcon.h"
#include "ui/core/SafeAreaUtility.h"
#include "ui/core/SlideInBase.h"
#include "ui/core/SlideInDirection.h"
#include "ui/core/TTIngameFeedBackTransition.h"
#include "ui/core/TTTransitionReferences.h"
#include "ui/core/TalentPointSlideInTransition.h"
#include "ui/core/WhiteoutModule.h"
#include "ui/menu/TalentPointSlideIn.h"

#include <cmath>

using namespace Vellgate::UI::Core;
using namespace Vellgate::UI::Core::Testing;

namespace {

// These two add nothing to their bases. They let a test put a slide-in or a feedback component on
// an element, so that Validate accepts it.
class PlainSlideIn : public SlideInBase {};
class PlainFeedback : public InGameFeedbackBase {};

// The fixture has two separate clocks. Advance moves the tweens, while RunFrame moves the routines
// and components, so a test has to drive the one its subject runs on, and sometimes both.
class ModuleTest : public UIFixture {
protected:
    // Both types keep the inset sources statically, so a source set by one test has to be removed
    // before the next.
    ~ModuleTest() override {
        SafeAreaUtility::ResetForTests();
        TalentPointSlideInTransition::ResetForTests();
    }
    // Sets the world position, because flights measure the distance between two elements in world
    // space.
    Engine::RectTransform& At(const std::string& name, Engine::Vector2 position) {
        auto& e = Element(name, false);
        e.setPosition(Engine::Vector3(position, 0.0f));
        return e;
    }
    // The icon moves its own element, so the flight can be read from the position of _root.
    MovingIcon& Icon() {
        auto& e = Element("Icon", true);
        auto* icon = e.sceneObject()->AddComponent<MovingIcon>();
        icon->_root = &e;
        return *icon;
    }
    // Frames of the runtime until predicate holds; the seconds they took.
    template <class P>
    float FramesUntil(P predicate, int limit = 1000) {
        int frames = 0;
        while (!predicate() && frames < limit) {
            runtime.RunFrame();
            ++frames;
        }
        return static_cast<float>(frames) / 60.0f;
    }
};

// The distance of 600 at a speed of 1200 takes 0.5 s. The checks at 0.475 s and 0.525 s enclose
// that moment.
TEST_F(ModuleTest, AFlightTakesTheDistanceOverTheSpeedAndAFasterClockHalvesTheRest) {
    auto& source = At("Source", {0.0f, 0.0f});
    auto& target = At("Target", {0.0f, 600.0f});
    EXPECT_FLOAT_EQ(MovingIcon::GetAnimationTime(source, target, 1200.0f), 0.5f);

    MovingIcon& icon = Icon();
    bool landed = false;
    icon.Move(source, target, 1200.0f, false, [&] { landed = true; });
    EXPECT_TRUE(icon.isAnimating());
    Advance(0.475f);
    EXPECT_FALSE(landed);
    Advance(0.05f);
    EXPECT_TRUE(landed);
    EXPECT_FALSE(icon.isAnimating());
    EXPECT_NEAR(icon._root->position().y, 600.0f, 1e-3f);
    EXPECT_TRUE(icon.sceneObject()->activeSelf()) << "kept active without disableWhenPositionReached";

    landed = false;
    // The callback stores whether the icon is inactive when it runs, so landed becomes true only
    // if the icon is switched off before the arrival is reported.
    icon.Move(source, target, 1200.0f, true, [&] { landed = !icon.sceneObject()->activeSelf(); });
    Advance(0.25f);
    // Half of the flight is left, 0.25 s, and at double speed it takes 0.125 s. It is therefore
    // still flying after 0.1 s and has landed after 0.15 s.
    icon.SetMovingSpeed(2.0f);
    Advance(0.1f);
    EXPECT_FALSE(landed);
    Advance(0.05f);
    EXPECT_TRUE(landed) << "the remaining 0.25 s took 0.125 s, and the icon is inactive when told";
    icon.SetMovingSpeed(4.0f); // nothing flies: no effect, no failure
}

// The second Move starts again from the source and takes its full 0.5 s, regardless of the 0.25 s
// already flown. The first callback is dropped, so whoever waits for it gets no arrival when a new
// flight replaces the old one.
TEST_F(ModuleTest, AMoveDuringAFlightEndsTheOldFlightWithoutItsArrival) {
    auto& source = At("Source", {0.0f, 0.0f});
    auto& target = At("Target", {0.0f, 600.0f});
    MovingIcon& icon = Icon();
    std::vector<std::string> arrivals;
    icon.Move(source, target, 1200.0f, false, [&] { arrivals.push_back("first"); });
    Advance(0.25f);
    icon.Move(source, target, 1200.0f, false, [&] { arrivals.push_back("restarted"); });
    Advance(0.3f);
    EXPECT_TRUE(arrivals.empty()) << "the restarted flight takes its whole 0.5 s";
    EXPECT_TRUE(icon.isAnimating());
    Advance(0.25f);
    EXPECT_EQ(arrivals, std::vector<std::string>{"restarted"});
    EXPECT_FALSE(icon.isAnimating());
}

// None of these speeds gives a usable duration: zero divides to infinity, a negative speed gives
// negative time, NaN stays NaN and an infinite speed gives 0. Each Move reports its arrival before
// it returns, so a caller is never left waiting, and each logs one error, four in all.
TEST_F(ModuleTest, AFlightWithoutTimeArrivesAtOnceWithAnError) {
    auto& source = At("Source", {0.0f, 0.0f});
    auto& target = At("Target", {0.0f, 600.0f});
    MovingIcon& icon = Icon();
    for (float speed : {0.0f, -5.0f, std::nanf(""), INFINITY}) {
        int arrivals = 0;
        icon.Move(source, target, speed, false, [&] { ++arrivals; });
        EXPECT_EQ(arrivals, 1) << speed;
        EXPECT_FALSE(icon.isAnimating()) << speed;
    }
    EXPECT_EQ(logs.size(), 4u);
}

// One turn takes a second, so the peak changes dots every 1/8 s.
TEST_F(ModuleTest, TheSpinnersPeakMovesOnADotEveryEighthOfItsDuration) {
    auto& e = Element("Spinner", false);
    e.setSizeDelta(Engine::Vector2(100.0f, 100.0f));
    e.sceneObject()->SetActive(false);
    auto* spinner = e.sceneObject()->AddComponent<LoadingSpinner>();
    e.sceneObject()->SetActive(true);
    ASSERT_EQ(spinner->dots().size(), 8u);
    // The brightest dot, frame by frame for a second.
    std::vector<int> peaks;
    for (int frame = 0; frame < 60; ++frame) {
        const float t = spinner->spinTimer();
        // On equal alpha the lower index is kept, because just a strictly brighter dot replaces
        // the peak.
        int peak = 0;
        for (int i = 1; i < 8; ++i)
            if (spinner->dots()[static_cast<std::size_t>(i)]->color().a >
                spinner->dots()[static_cast<std::size_t>(peak)]->color().a)
                peak = i;
        // Samples just the frames right after a whole eighth, where one dot is clearly the
        // brightest. A frame is 8 / 60 = 0.133 of an eighth, so the window of 0.2 catches one or
        // two frames each time. The 1e-4 keeps a timer that rounds slightly below a whole eighth
        // from being missed.
        if (std::fabs(std::fmod(t * 8.0f + 1e-4f, 1.0f)) < 0.2f) peaks.push_back(peak);
        runtime.RunFrame();
    }
    ASSERT_GE(peaks.size(), 2u);
    for (std::size_t i = 1; i < peaks.size(); ++i) {
        // Two samples from the same eighth show the same peak and are skipped. Adding 8 covers the
        // wrap: from dot 0 to dot 7 it is (0 - 7 + 8) % 8 = 1.
        if (peaks[i] != peaks[i - 1]) {
            EXPECT_EQ((peaks[i - 1] - peaks[i] + 8) % 8, 1) << "the peak passes from i + 1 to i";
        }
    }
    const float before = spinner->spinTimer();
    e.sceneObject()->SetActive(false);
    e.sceneObject()->SetActive(true);
    EXPECT_GE(spinner->spinTimer(), before) << "not reset by enabling again";
}

// Without an in-time the image is opaque before DoWhiteout returns, but the in callback still
// waits for the first clock update. Code that relies on the callback must not expect it inside the
// call.
TEST_F(ModuleTest, AWhiteoutWithoutInTimeIsOpaqueAtOnceThenFades) {
    auto& e = Element("White", false);
    auto* white = e.sceneObject()->AddComponent<Engine::Image>();
    auto* module = e.sceneObject()->AddComponent<WhiteoutModule>();
    module->_whiteout = white;
    int in = 0, out = 0;
    module->DoWhiteout(
        0.0f, std::nullopt, nullptr, nullptr, [&] { ++in; }, [&] { ++out; });
    EXPECT_EQ(white->color().a, 1.0f);
    EXPECT_TRUE(white->enabled());
    Advance(0.025f);
    EXPECT_EQ(in, 1) << "on the sequence's first update";
    // The clock now stands at 1.375 s, just short of the default out-time that an empty optional
    // selects. The next step takes it to 1.425 s, where the image is disabled as well.
    Advance(1.35f);
    EXPECT_EQ(out, 0);
    Advance(0.05f);
    EXPECT_EQ(out, 1) << "the out-time of 1.4 s";
    EXPECT_FALSE(white->enabled());
}

// The float covers its 100 units evenly in one second, so after 0.5 s it is at 50. The second
// DoFloat puts the root back at the origin first. Otherwise the new float would start at 50 and
// each repeat would drift further.
TEST_F(ModuleTest, ASecondFloatEndsTheFirstAtOnceAndStartsFromTheOrigin) {
    auto& root = Element("Float", false);
    auto* label = root.sceneObject()->AddComponent<Engine::Label>();
    auto* text = root.sceneObject()->AddComponent<FloatingText>();
    text->_root = &root;
    text->_text = label;
    text->_floatDirection = Engine::Vector2(0.0f, 100.0f);
    text->DoFloat();
    Advance(0.5f);
    EXPECT_NEAR(root.anchoredPosition().y, 50.0f, 1e-3f);
    text->DoFloat();
    EXPECT_TRUE(text->isVisible());
    EXPECT_EQ(root.anchoredPosition(), Engine::Vector2(0.0f)) << "back at (0, 0) before the new float";
    Advance(1.05f);
    EXPECT_FALSE(text->isVisible());
    EXPECT_EQ(root.anchoredPosition(), Engine::Vector2(0.0f));
}

// The pairs hold the hidden and the shown y, compared exactly. A direction that is not handled
// throws instead of yielding some default position.
TEST_F(ModuleTest, SlideInPositionsFollowTheDirectionAndTheInsets) {
    const auto down = SlideInPositions::Compute(SlideInDirection::Down, 40, 0, 200.0f, 0.0f, 0.0f);
    EXPECT_EQ((std::pair{down.outY, down.inY}), (std::pair{150.0f, -100.0f}));
    const auto up = SlideInPositions::Compute(SlideInDirection::Up, 40, 31, 200.0f, 0.0f, 0.0f);
    EXPECT_EQ((std::pair{up.outY, up.inY}), (std::pair{-2001.0f, -1760.0f}));
    EXPECT_THROW(SlideInPositions::Compute(static_cast<SlideInDirection>(2), 0, 0, 1.0f, 0.0f, 0.0f),
                 Engine::ArgumentOutOfRangeError);
}

// With a height of 200 and a top inset of 40 the hidden position is 150, the same as computed for
// Down above. Showing and hiding both take 2.5 s, enclosed by the checks at 2.475 s and 2.525 s,
// and both report F before R.
TEST_F(ModuleTest, ADailyGoalSlideInReportsFThenRTwoAndAHalfSecondsAfterEitherWay) {
    auto& e = Element("Goal", false);
    e.setSizeDelta(Engine::Vector2(100.0f, 200.0f));
    e.sceneObject()->AddComponent<PlainSlideIn>();
    // The insets have to be in place before Validate, after which the positions are read.
    SafeAreaUtility::InitializeType([] { return SafeAreaUtility::Insets{40, 0}; }, Engine::Event<>().view());
    DailyGoalSlideInTransition transition;
    ASSERT_TRUE(transition.Validate(e));
    EXPECT_EQ(transition.outYValue(), 150.0f);
    for (bool forward : {true, false}) {
        std::vector<std::string> reports;
        transition.Animate(
            e, [&] { reports.push_back("R"); }, [&] { reports.push_back("F"); }, forward);
        Advance(2.475f);
        EXPECT_TRUE(reports.empty()) << forward;
        Advance(0.05f);
        EXPECT_EQ(reports, (std::vector<std::string>{"F", "R"})) << forward;
        // The element ends exactly on the target of its direction, so the loop's second pass
        // starts from the shown position.
        EXPECT_EQ(e.anchoredPosition().y, forward ? transition.inYValue() : transition.outYValue());
    }
}

TEST_F(ModuleTest, AFeedbackHideIsCollapsedAndInactiveAtFAndWholeAgainAfterR) {
    auto& parent = Element("Parent", false);
    parent.setSizeDelta(Engine::Vector2(100.0f, 1000.0f));
    auto& e = Element("Feedback", true, &parent);
    e.sceneObject()->AddComponent<PlainFeedback>();
    auto* refs = e.sceneObject()->AddComponent<TTTransitionReferences>();
    refs->rectTransform = &e;
    TTIngameFeedBackTransition transition;
    ASSERT_TRUE(transition.Validate(e));
    // The starting values are ones the transition cannot produce by itself, so a callback that
    // never ran fails the checks below.
    float scaleAtF = -1.0f, scaleAfterR = -1.0f;
    bool activeAtF = true;
    transition.Animate(
        e, [&] { scaleAfterR = -2.0f; },
        [&] {
            scaleAtF = e.localScale().y;
            activeAtF = e.sceneObject()->activeSelf();
        },
        false);
    FramesUntil([&] { return scaleAfterR == -2.0f; });
    scaleAfterR = e.localScale().y;
    EXPECT_EQ(scaleAtF, 0.0f);
    EXPECT_FALSE(activeAtF);
    EXPECT_EQ(scaleAfterR, 1.0f);

    bool shown = false;
    // Showing starts from an inactive element and has to activate it. The tolerance of 0.05 s
    // allows three frames of 1/60 s.
    e.sceneObject()->SetActive(false);
    transition.Animate(
        e, [&] { shown = true; }, nullptr, true);
    const float took = FramesUntil([&] { return shown; });
    EXPECT_NEAR(took, TTIngameFeedBackTransition::InDuration + TTIngameFeedBackTransition::WaitTime, 0.05f);
    EXPECT_TRUE(e.sceneObject()->activeSelf());
    // The parent is 1000 high, so 0.3 of it is 300.
    EXPECT_NEAR(e.anchoredPosition().y, 300.0f, 1e-3f) << "0.3 of the parent's height";
}

// This transition has no duration of its own. It ends when the icon's flight does, and it reports
// R before F, the reverse of the slide-in and the feedback hide.
TEST_F(ModuleTest, TheCoinPayoutWaitsForItsIconToLand) {
    auto& e = Element("Payout", true);
    auto* icon = e.sceneObject()->AddComponent<MovingIcon>();
    icon->_root = &e;
    CoinPayoutFeedbackTransition transition;
    ASSERT_TRUE(transition.Validate(e));

    std::vector<std::string> reports;
    transition.Animate(
        e, [&] { reports.push_back("R"); }, [&] { reports.push_back("F"); }, true);
    EXPECT_EQ(reports, (std::vector<std::string>{"R", "F"})) << "nothing flies: no wait";

    reports.clear();
    auto& source = At("Source", {0.0f, 0.0f});
    auto& target = At("Target", {0.0f, 600.0f});
    icon->Move(source, target, 1200.0f);
    transition.Animate(
        e, [&] { reports.push_back("R"); }, [&] { reports.push_back("F"); }, true);
    // Three frames pass without the tween clock moving, so the icon is still flying and nothing
    // may be reported yet.
    runtime.RunFrames(3);
    EXPECT_TRUE(reports.empty());
    Advance(0.55f);
    // Advance lands the icon, but the transition notices that in its own frame step, so one more
    // frame is needed before the reports come.
    runtime.RunFrame();
    EXPECT_EQ(reports, (std::vector<std::string>{"R", "F"}));
    // It cannot jump: the icon's flight decides when it ends.
    EXPECT_THROW(transition.SkipTransition(e), Engine::NotSupportedError);
    EXPECT_THROW(transition.GoToStart(e), Engine::NotSupportedError);
    EXPECT_THROW(transition.GoToEnd(e), Engine::NotSupportedError);
}

// The element starts at -134 and moves up by its height of 200 to 66. It reports once the count-up
// and the end delay of 0.5 s are over, and by then it is back at -134.
TEST_F(ModuleTest, TheTalentSlideInReportsAfterItsCountUpBackAtItsStart) {
    auto& e = Element("Talent", false);
    e.setSizeDelta(Engine::Vector2(100.0f, 200.0f));
    auto* view = e.sceneObject()->AddComponent<Vellgate::UI::Menu::TalentPointSlideIn>();
    view->_endDelay = 0.5f;
    TalentPointSlideInTransition::InitializeType([] { return SafeAreaUtility::Insets{0, 34}; });
    TalentPointSlideInTransition transition;
    // With no time for the upward move, the element is already up when Animate returns, and the
    // measured time is the delay alone.
    transition._animateUpDuration = 0.0f;
    ASSERT_TRUE(transition.Validate(e));
    EXPECT_EQ(transition.startYPosition(), -134.0f);
    bool reported = false;
    transition.Animate(
        e, [&] { reported = true; }, nullptr, true);
    EXPECT_TRUE(view->isCountingUp());
    EXPECT_EQ(e.anchoredPosition().y, 66.0f) << "up by its height";
    const float took = FramesUntil([&] { return reported; });
    EXPECT_NEAR(took, 0.5f, 0.05f);
    EXPECT_FALSE(view->isCountingUp());
    EXPECT_EQ(e.anchoredPosition().y, -134.0f);
}

} // namespace
