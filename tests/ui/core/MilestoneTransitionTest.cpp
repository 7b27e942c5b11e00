// The milestone pickup transition (the HUD's animator plays the showing,
// hiding calls nothing, without an animator the reward is paid at once, a
// pause without one is reported) and the micro-mission slide's bottom
// inset.
#include "AnalyticsJournal.h"
#include "FakeMilestoneManager.h"
#include "UIFixture.h"
#include "ui/core/InGameFeedbackBase.h"
#include "ui/core/MicroMissionSlideInTransition.h"
#include "ui/core/MilestoneIngameFeedbackReferences.h"
#include "ui/core/MilestonePickupIngameFeedbackTransition.h"
#include "ui/core/SafeAreaUtility.h"
#include "ui/run/IMilestoneFeedbackAnimator.h"
#include "ui/run/IMilestoneFeedbackAnimatorProvider.h"
#include "ui/run/IMilestoneFeedbackSettings.h"

using namespace Vellgate::UI::Core;
using namespace Vellgate::UI::Core::Testing;

namespace {

// Adds nothing to its base. It gives the tests a component that can be put on an element to make
// it an in-run feedback.
class MilestoneFeedbackView : public InGameFeedbackBase {};

// Plays both parts: as provider it hands out itself as the animator. The names of the calls are
// kept in order, so a test can check the sequence and not just that a call came.
class RecordingAnimator final : public Vellgate::UI::Run::IMilestoneFeedbackAnimator,
                                public Vellgate::UI::Run::IMilestoneFeedbackAnimatorProvider {
public:
    // Keeps the completion callback instead of running it. The test decides when the banner has
    // played by calling finished itself.
    void Start(MilestoneIngameFeedbackReferences& references, const Vellgate::UI::Run::IMilestoneFeedbackSettings& s,
               std::function<void()> done) override {
        calls.push_back("Start");
        started = &references;
        settings = &s;
        finished = std::move(done);
    }
    void Stop() override { calls.push_back("Stop"); }
    void Pause() override { calls.push_back("Pause"); }
    void Resume() override { calls.push_back("Resume"); }
    IMilestoneFeedbackAnimator* milestoneFeedbackAnimator() override { return this; }

    std::vector<std::string> calls;
    MilestoneIngameFeedbackReferences* started = nullptr;
    const Vellgate::UI::Run::IMilestoneFeedbackSettings* settings = nullptr;
    std::function<void()> finished;
};

// The milestone manager's provider part, as the real one keeps it.
class ManagerWithProvider final : public TestSupport::FakeMilestoneManager {
public:
    void SetFeedbackAnimatorProvider(Vellgate::UI::Run::IMilestoneFeedbackAnimatorProvider* p) override {
        provider = p;
    }
    // Without a provider there is no animator either. That null is how the tests reach the paths
    // where the transition has to manage alone.
    Vellgate::UI::Run::IMilestoneFeedbackAnimator* GetFeedbackAnimator() override {
        return provider ? provider->milestoneFeedbackAnimator() : nullptr;
    }
    Vellgate::UI::Run::IMilestoneFeedbackAnimatorProvider* provider = nullptr;
};

class MilestoneTransitionTest : public UIFixture {
protected:
    // The transition type finds the manager through a static getter that captures this fixture.
    // The payout callback just counts, which shows whether the transition itself paid the reward.
    MilestoneTransitionTest() {
        MilestonePickupIngameFeedbackTransition::InitializeType([this] { return &manager; });
        refs = banner.sceneObject()->AddComponent<MilestoneIngameFeedbackReferences>();
        refs->SetPayout(nullptr, [this] { ++payouts; });
    }
    // The getter and the safe-area source are static and would outlive the fixture. They are reset
    // in the destructor body, while the manager they lead to still exists.
    ~MilestoneTransitionTest() override {
        MilestonePickupIngameFeedbackTransition::ResetForTests();
        SafeAreaUtility::ResetForTests();
    }
    std::vector<std::string> reports;
    // Records "R" for the first callback and "F" for the second, so the list also shows the order
    // in which they were reported.
    void Show(MilestonePickupIngameFeedbackTransition& t, bool forward = true) {
        t.Animate(
            banner, [this] { reports.push_back("R"); }, [this] { reports.push_back("F"); }, forward);
    }

    ManagerWithProvider manager;
    Engine::RectTransform& banner = Element("Banner", true);
    MilestoneIngameFeedbackReferences* refs = nullptr;
    int payouts = 0;
};

// The settings are read through the interface, as the animator sees them. The banner already has
// its references component, yet Validate refuses it until an in-run feedback component is there as
// well.
TEST_F(MilestoneTransitionTest, ItIsTheAnimatorsSettingsAndValidOnlyOnAnInRunFeedback) {
    MilestonePickupIngameFeedbackTransition transition;
    const Vellgate::UI::Run::IMilestoneFeedbackSettings& settings = transition;
    EXPECT_EQ(settings.slideUpDuration(), 0.15f);
    EXPECT_EQ(settings.expandDuration(), 0.15f);
    EXPECT_EQ(settings.collapseDuration(), 0.15f);
    EXPECT_EQ(settings.expandAndCollapseOutDuration(), 0.15f);
    EXPECT_EQ(settings.vaultDisplayHideDelay(), 1.0f);
    EXPECT_EQ(settings.movingIconSpeed(), 2.5f);

    EXPECT_FALSE(transition.Validate(banner)) << "not an in-run feedback";
    banner.sceneObject()->AddComponent<MilestoneFeedbackView>();
    EXPECT_TRUE(transition.Validate(banner));
    EXPECT_FALSE(transition.Validate(Element("Bare", true)));
    // There is no position to jump to, because the animator runs the whole showing. All three
    // jumps throw instead of doing nothing.
    EXPECT_THROW(transition.SkipTransition(banner), Engine::NotSupportedError);
    EXPECT_THROW(transition.GoToStart(banner), Engine::NotSupportedError);
    EXPECT_THROW(transition.GoToEnd(banner), Engine::NotSupportedError);
}

TEST_F(MilestoneTransitionTest, TheAnimatorPlaysTheShowingAndHidingCallsNothing) {
    banner.sceneObject()->AddComponent<MilestoneFeedbackView>();
    RecordingAnimator animator;
    manager.SetFeedbackAnimatorProvider(&animator);
    MilestonePickupIngameFeedbackTransition transition;
    ASSERT_TRUE(transition.Validate(banner));

    // Going backward touches neither the animator nor the callbacks. A caller that waits for a
    // report after hiding would wait forever.
    Show(transition, false);
    EXPECT_TRUE(reports.empty());
    EXPECT_TRUE(animator.calls.empty()) << "backward calls nothing at all";

    Show(transition);
    // Stop comes first, so a showing that still runs ends before the new one starts. The animator
    // receives the banner's own references and the transition itself as its settings.
    EXPECT_EQ(animator.calls, (std::vector<std::string>{"Stop", "Start"}));
    EXPECT_EQ(animator.started, refs);
    EXPECT_EQ(animator.settings, &transition);
    EXPECT_TRUE(reports.empty()) << "until the banner has played";
    transition.Pause();
    transition.Resume();
    // The banner is switched off on purpose: completion has to activate it again before F and R
    // are reported.
    banner.sceneObject()->SetActive(false);
    animator.finished();
    EXPECT_TRUE(banner.sceneObject()->activeSelf());
    EXPECT_EQ(reports, (std::vector<std::string>{"F", "R"}));
    EXPECT_EQ(animator.calls, (std::vector<std::string>{"Stop", "Start", "Pause", "Resume"}));
    // With an animator present the transition leaves the payout alone. Paying here too would give
    // the reward twice.
    EXPECT_EQ(payouts, 0) << "the animator pays";
}

// No provider is set, so the manager returns a null animator. Animate then reports F and R before
// it returns, and pays the reward exactly once, because nobody else will.
TEST_F(MilestoneTransitionTest, WithoutAnAnimatorItFinishesAtOnceAndPaysTheReward) {
    banner.sceneObject()->AddComponent<MilestoneFeedbackView>();
    MilestonePickupIngameFeedbackTransition transition;
    ASSERT_TRUE(transition.Validate(banner));
    Show(transition);
    EXPECT_EQ(reports, (std::vector<std::string>{"F", "R"}));
    EXPECT_EQ(payouts, 1);
}

// Pause and Resume are both called without an animator, yet together they leave one log line and
// one crash report. Neither call throws.
TEST_F(MilestoneTransitionTest, APauseWithoutAnAnimatorIsLoggedAndReportedOnce) {
    TestSupport::AnalyticsJournal sdks;
    MilestonePickupIngameFeedbackTransition transition;
    transition.Pause();
    transition.Resume();
    EXPECT_EQ(logs, (std::vector<std::string>{"MilestonePickupIngameFeedbackTransition: Animator was null"}));
    EXPECT_EQ(sdks.Calls("CrashReporter"), (std::vector<std::string>{"recordNonFatal(Animator was null)"}));
}

// The bottom inset of 40 lowers the hidden position alone: -100 - 40 = -140. The shown position
// stays at 20.
TEST_F(MilestoneTransitionTest, TheMicroMissionSlideStartsBelowTheBottomInset) {
    Engine::Event<> changed;
    // The insets are supplied before Validate and GoToStart, so that the start position can
    // already include them.
    SafeAreaUtility::InitializeType([] { return SafeAreaUtility::Insets{0, 40}; }, changed.view());
    MicroMissionSlideInTransition transition;
    transition._outYPosition = -100.0f;
    transition._inYPosition = 20.0f;
    auto& panel = Element("Panel", false);
    ASSERT_TRUE(transition.Validate(panel));
    transition.GoToStart(panel);
    EXPECT_EQ(panel.anchoredPosition().y, -140.0f) << "40 lower with a bottom inset of 40";
    bool done = false;
    // A null first callback is accepted. Animate leaves the panel at its start, and movement
    // begins with the first advance of the clock.
    transition.Animate(
        panel, nullptr, [&] { done = true; }, true);
    EXPECT_EQ(panel.anchoredPosition().y, -140.0f);
    // Slightly more than the slide needs, so the panel has arrived and the completion callback has
    // run.
    Advance(1.1f);
    EXPECT_TRUE(done);
    EXPECT_NEAR(panel.anchoredPosition().y, 20.0f, 1e-3f);
}

} // namespace
