// The normal-run HUD on a fake run host: what each of the run's events
// changes on screen, the keycard indicator, the tutorial arrow, the
// multiplier's boost animations and the floating extra-score labels, and
// that Hiding leaves the old run's events without effect.

#include "ui/run/IngameScreen.h"

#include "HudFixture.h"
#include "TestStrings.h"
#include "engine/base/Errors.h"
#include "engine/base/Event.h"
#include "engine/text/Label.h"
#include "engine/ui/Image.h"
#include "ui/core/BaseLayout.h"
#include "ui/core/ColorAsset.h"
#include "ui/core/SynchronizedLabels.h"
#include "ui/core/UISystem.h"
#include "ui/core/View.h"
#include "ui/core/ViewServices.h"
#include "ui/menu/StatusBarManager.h"
#include "ui/run/IIngameRunHost.h"
#include "ui/run/RunFigureTexts.h"
#include "ui/run/VaultDisplay.h"

#include <memory>
#include <string>

namespace Vellgate::Tests {
namespace {

using UI::Run::BoostState;
using UI::Run::IngameScreen;
using UI::Run::ScoreBoostKind;

// Counts how often an alignment really reaches the layout. Tests compare the count before and
// after a step, so alignments made earlier, such as while showing, don't disturb them.
class CountingLayout : public UI::Core::BaseLayout {
public:
    int aligns = 0;

protected:
    void Align_Internal() override { ++aligns; }
};

// The run as the HUD sees it: numbers with change events, nothing else.
class FakeRunHost : public UI::Run::IIngameRunHost {
public:
    // These values and the events below are independent of each other. Setting a field notifies
    // nobody, and publishing an event doesn't change what the getters return, so a test can choose
    // whether the HUD learns of something by asking or by being told.
    int scoreValue = 0, coinsValue = 0;
    float baseMultiplier = 1.0f, boost = 0.0f, timeRemaining = 0.0f;
    // The defaults describe a running game with no boost active, no keycard held and the runner
    // alive.
    bool keycard = false, pausedOrDead = false, inactive = true, dead = false, normalOrPause = true;
    // Counters of the calls the HUD makes on the run. A test that loops over cases has to zero
    // them itself.
    int pauses = 0, saves = 0;
    Engine::Event<int> scoreChanged, coinsChanged;
    Engine::Event<bool> keycardChanged, vaultChanged;
    Engine::Event<int, bool> extraScore;
    // Keeps the whole set of callbacks, so a test can report a boost's change by calling the
    // matching member directly.
    UI::Run::ScoreBoostEvents boosts;

    bool inDeathState() const override { return dead; }
    bool inNormalOrPauseState() const override { return normalOrPause; }
    void PauseRun() override { ++pauses; }
    void ResumeRun() override {}
    void StopRun() override {}
    void SaveResumeRunData() override { ++saves; }
    std::optional<UI::Run::MicroMissionState> currentMicroMission() const override { return std::nullopt; }
    Engine::Subscription SubscribeRunCompleted(std::function<void()>) override { return {}; }
    bool inPauseOrDeathState() const override { return pausedOrDead; }
    int score() const override { return scoreValue; }
    int coins() const override { return coinsValue; }
    int distance() const override { return 0; }
    // The returned subscription belongs to the caller. The link to the event is meant to end with
    // it, which the hiding test relies on.
    Engine::Subscription SubscribeScore(std::function<void(int)> changed) override {
        return scoreChanged.Subscribe(std::move(changed));
    }
    Engine::Subscription SubscribeCoins(std::function<void(int)> changed) override {
        return coinsChanged.Subscribe(std::move(changed));
    }
    Engine::Subscription SubscribeDistance(std::function<void(int)>) override { return {}; }
    float baseScoreMultiplier() const override { return baseMultiplier; }
    float scoreBoost() const override { return boost; }
    Engine::Subscription SubscribeBaseScoreMultiplier(std::function<void(float)>) override { return {}; }
    int additiveScoreMultiplierBonus() const override { return 0; }
    bool hasKeycard() const override { return keycard; }
    Engine::Subscription SubscribeKeycard(std::function<void(bool)> changed) override {
        return keycardChanged.Subscribe(std::move(changed));
    }
    // The set is stored and no subscription is handed back, so the HUD has nothing to release for
    // it. Subscribing again replaces the earlier callbacks.
    std::vector<Engine::Subscription> SubscribeScoreBoosts(UI::Run::ScoreBoostEvents events) override {
        boosts = std::move(events);
        return {};
    }
    float boostTimeRemaining() const override { return timeRemaining; }
    bool boostsInactive() const override { return inactive; }
    int scoreBoostTier() const override { return 0; }
    int speedSuitBoostTier() const override { return 0; }
    std::string scoreBoostTierIcon(int) const override { return {}; }
    Engine::Subscription SubscribeHammerPickedUp(std::function<void(int)>) override { return {}; }
    Engine::Subscription SubscribeTokenPickedUp(std::function<void(int)>) override { return {}; }
    Engine::Subscription SubscribeVaultPickedUp(std::function<void(bool)> changed) override {
        return vaultChanged.Subscribe(std::move(changed));
    }
    Engine::Subscription SubscribeAdditionalScore(std::function<void(int, bool)> gained) override {
        return extraScore.Subscribe(std::move(gained));
    }
    std::optional<Engine::Vector2> runnerScreenFraction(float) const override { return std::nullopt; }
    std::vector<Engine::Subscription> SubscribeMicroMissions(UI::Run::MicroMissionEvents) override { return {}; }
    void MicroMissionPowerupPickedUp() override {}
};

// Makes the screen's lifecycle steps callable from the tests, which thus play the part of the UI
// system. The fixture calls Loaded once; the tests then pair Showing and Hiding as runs begin and
// end.
class TestHud : public IngameScreen {
public:
    using IngameScreen::Hiding;
    using IngameScreen::Loaded;
    using IngameScreen::Showing;
};

class IngameScreenTest : public HudFixture {
protected:
    // The order matters: the service source and the run host come first, then the view with all
    // its parts, and Loaded last, when everything it may look up is in place.
    IngameScreenTest() {
        strings->texts["ScoreMultiplierXFormat"] = "x{0}";
        // Types are told apart by the address of their TypeInfo in the default registry. The
        // lambda reads the fixture's members when asked and not when installed, which is why
        // statusBars may be assigned further down.
        UI::Core::ViewServices::SetSource([this](const Engine::TypeInfo& type) -> std::shared_ptr<void> {
            auto& r = Engine::TypeRegistry::Default();
            // The cast to the interface comes before the type is erased: a shared_ptr<void> keeps
            // a bare address, and it must be the address of the IUISystem part.
            if (&type == &r.Get<UI::Core::IUISystem>()) return std::static_pointer_cast<UI::Core::IUISystem>(ui);
            if (&type == &r.Get<Localization::IStrings>()) return strings;
            // The status bar manager is a component owned by its scene object. The empty deleter
            // keeps the shared pointer from deleting it a second time.
            if (&type == &r.Get<UI::Menu::StatusBarManager>())
                return std::shared_ptr<UI::Menu::StatusBarManager>(statusBars, [](UI::Menu::StatusBarManager*) {});
            // An unexpected request fails loudly with the type's name, so a new dependency of the
            // HUD shows up here and not as a null pointer later.
            throw std::runtime_error("no test service " + type.fullName());
        });
        // Hands out the fixture's one host each time. A "next run" in these tests is therefore the
        // same object with changed fields.
        UI::Run::IngameScreenBase::InitializeType(
            [this] { return std::static_pointer_cast<UI::Run::IIngameRunHost>(host); });
        statusBars = Element("StatusBars").sceneObject()->AddComponent<UI::Menu::StatusBarManager>();
        auto& root = Element("Hud");
        hud = root.sceneObject()->AddComponent<TestHud>();
        hud->_scoreLabel = Label("Score", root);
        hud->_coinsCollectedLabel = Label("Coins", root);
        hud->_multiplierLabel = Label("Multiplier", root);
        hud->_scoreLayout = root.sceneObject()->AddComponent<CountingLayout>();
        hud->_coinsCollectedLayout = Element("CoinsLayout", &root).sceneObject()->AddComponent<CountingLayout>();
        hud->_multiplierSynchronizedLabels = root.sceneObject()->AddComponent<UI::Core::SynchronizedLabels>();
        hud->_multiplierSynchronizedLabels->_texts = {hud->_multiplierLabel};
        hud->_scoreMultiplierRoot = &Element("MultiplierRoot", &root);
        hud->_keycard = &Element("Keycard", &root);
        // Starts inactive, so that a test that finds the keycard active knows the HUD switched it
        // on.
        hud->_keycard->sceneObject()->SetActive(false);
        hud->_tutorialArrowAnchor = &Element("ArrowAnchor", &root);
        // The arrow is a child of the anchor. The hint's angle turns the anchor while the arrow
        // moves along its own y, so one movement serves every direction.
        hud->_tutorialArrow = Element("Arrow", hud->_tutorialArrowAnchor).sceneObject()->AddComponent<Engine::Image>();
        hud->_addScoreAnchor = &Element("AddScore", &root);
        // Lives under the root and not under _addScoreAnchor, so a walk over the anchor's children
        // doesn't come across the template.
        hud->_addScoreTemplate = Label("AddScoreTemplate", root);
        hud->_additionalScoreBonusColor = &bonusColour;
        hud->_tutorialLabel = Label("Tutorial", root);
        auto& vault = Element("VaultDisplay", &root);
        hud->_vaultDisplay = vault.sceneObject()->AddComponent<UI::Run::VaultDisplay>();
        hud->_vaultDisplay->_rootTransform = &vault;
        hud->_vaultDisplay->_label = Label("VaultCount", vault);
        hud->_vaultDisplay->_vaultIcon = &Element("VaultIcon", &vault);
        // The HUD already has the asset's address, so filling in the value afterwards is enough.
        // Its green of 0.5 is what sets bonus labels apart in the extra score test.
        bonusColour._value = Engine::Color(1.0f, 0.5f, 0.0f, 1.0f);
        hud->Loaded();
    }
    ~IngameScreenTest() override {
        // The installed lambdas capture this fixture, so the static hooks must let go of them
        // before it is destroyed.
        UI::Run::IngameScreenBase::ResetForTests();
        UI::Core::ViewServices::ResetForTests();
        UI::Core::View::ResetServicesForTests();
    }
    Engine::Label* Label(const std::string& name, Engine::RectTransform& parent) {
        return Element(name, &parent).sceneObject()->AddComponent<Engine::Label>();
    }
    // Valid only for the score and coins layouts, which the constructor creates as CountingLayout;
    // the static_cast checks nothing.
    int Aligns(UI::Core::BaseLayout* layout) { return static_cast<CountingLayout*>(layout)->aligns; }
    // Rounds up to whole frames of 1/64 s: 0.35 s is 22.4 frames and runs 23, while 0.25 s is
    // exactly 16.
    void RunFor(float seconds) { runtime.RunFrames(FramesOf(seconds)); }
    float MultiplierScale() const { return hud->_scoreMultiplierRoot->localScale().x; }

    // Shared ownership, because the host is handed out as a shared pointer to its interface.
    std::shared_ptr<FakeRunHost> host = std::make_shared<FakeRunHost>();
    std::shared_ptr<UI::Core::UISystem> ui = std::make_shared<UI::Core::UISystem>();
    std::shared_ptr<TestStrings> strings = std::make_shared<TestStrings>();
    UI::Menu::StatusBarManager* statusBars = nullptr;
    UI::Core::ColorAsset bonusColour;
    TestHud* hud = nullptr;
};

TEST_F(IngameScreenTest, TheRunsNumbersReachTheirLabelsAndLayoutsOnlyAsTheyChange) {
    hud->Showing();
    // An equal score leaves the label untouched.
    host->scoreChanged.Publish(120);
    // A marker the HUD would never write. If the equal score were formatted again, it would be
    // overwritten.
    hud->_scoreLabel->setText("touched");
    host->scoreChanged.Publish(120);
    EXPECT_EQ(hud->_scoreLabel->text(), "touched");
    host->scoreChanged.Publish(12345);
    EXPECT_EQ(hud->_scoreLabel->text(), UI::Run::RunFigureTexts::Score(*strings, 12345));

    struct Row {
        int coins;
        const char* text;
        bool realigned;
    };
    // Puts a four-digit figure on screen first, so the step to 9999 starts from a text of the same
    // length.
    host->coinsChanged.Publish(1000);
    // The layout follows the length of the text, not the value. From 1000 to 9999 it stays at four
    // characters; 10000 adds a digit and a thin space and realigns once; 10001 is as long as that
    // and leaves the layout alone.
    const Row rows[] = {{9999, "9999", false}, {10000, "10\u2009000", true}, {10001, "10\u2009001", false}};
    for (const Row& row : rows) {
        const int before = Aligns(hud->_coinsCollectedLayout);
        host->coinsChanged.Publish(row.coins);
        EXPECT_EQ(hud->_coinsCollectedLabel->text(), UI::Run::RunFigureTexts::Coins(*strings, row.coins)) << row.coins;
        // A literal piece of the text is looked for as well, because the check above uses the same
        // formatter as the HUD and would accept a wrong grouping.
        EXPECT_NE(hud->_coinsCollectedLabel->text().find(row.text), std::string::npos) << row.coins;
        EXPECT_EQ(Aligns(hud->_coinsCollectedLayout) - before, row.realigned ? 1 : 0) << row.coins;
    }

    // Base multiplier 3 and a score boost of 2.7: the format with 5.
    host->baseMultiplier = 3.0f;
    host->boost = 2.7f;
    // Called directly, since the fake never reports a changed base multiplier. The sum 3 + 2.7 =
    // 5.7 is shown as 5: the fraction is dropped, not rounded.
    hud->RefreshMultiplier();
    EXPECT_EQ(hud->_multiplierLabel->text(), "x5");
}

TEST_F(IngameScreenTest, ThePickedUpVaultCountsTheShownVaultDisplayUp) {
    hud->Showing();
    UI::Run::VaultDisplay& display = *hud->_vaultDisplay;
    EXPECT_FALSE(display.sceneObject()->activeSelf()) << "initialised hidden at the showing";
    display.SetVaultType(Hideout::Upgrades::VaultType::Tier1);
    display.ShowDisplay();
    // Gives the display 23 frames to appear. The count must still be 0 then, as showing it is not
    // a pickup.
    RunFor(0.35f);
    EXPECT_EQ(display._label->text(), "0");
    host->vaultChanged.Publish(true);
    // FramesUntil returns the number of frames it ran, so a result of 64 means the limit of one
    // second was used up without success.
    ASSERT_TRUE(FramesUntil([&] { return display._label->text() == "1"; }, 64) < 64) << "counted up by the vault";
}

TEST_F(IngameScreenTest, TheTutorialTextFadesInOverAFifthHoldsTwoFifthsAndFadesOut) {
    hud->Showing();
    // 1.25 s of 1/64 s frames: 16 frames in, 32 held, 32 out.
    hud->ShowTutorialText(1.25f, "Jump!");
    EXPECT_EQ(hud->_tutorialLabel->text(), "Jump!");
    // Checked before any frame runs: the text must start invisible, or it would flash up fully
    // opaque for a moment.
    EXPECT_FLOAT_EQ(hud->_tutorialLabel->color().a, 0.0f);
    struct Row {
        int frame;
        float alpha;
    };
    int ran = 0;
    // Each alpha follows from the 16, 32 and 32 frames. Frame 8 is halfway in, 8/16 = 0.5; frame
    // 48 is the last one held; frame 64 is halfway out; frame 79 has one of its 32 steps left,
    // 1/32.
    for (const Row& row :
         {Row{8, 0.5f}, Row{16, 1.0f}, Row{32, 1.0f}, Row{48, 1.0f}, Row{64, 0.5f}, Row{79, 1.0f / 32}}) {
        // The rows give frames counted from the start, so only the difference to those already run
        // is added. They must stay in ascending order.
        runtime.RunFrames(row.frame - ran);
        ran = row.frame;
        ASSERT_TRUE(hud->tutorialTextShown()) << row.frame;
        EXPECT_NEAR(hud->_tutorialLabel->color().a, row.alpha, 1e-4f) << row.frame;
    }
    // This is frame 80, the full 1.25 s.
    runtime.RunFrames(1);
    EXPECT_FALSE(hud->tutorialTextShown()) << "deactivated at the end";
}

// The pause itself needs the UI focus (the startup tests show it); here
// the run's resume record.
TEST_F(IngameScreenTest, ALostFocusSavesTheResumeRecordInTheNormalAndPauseStatesButNotInTheDeathState) {
    struct Row {
        const char* name;
        bool dead;
        bool normalOrPause;
        int saves;
    };
    const Row rows[] = {
        {"normal or pause state", false, true, 1},
        {"death state", true, false, 0},
    };
    hud->Showing();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        host->dead = row.dead;
        host->normalOrPause = row.normalOrPause;
        // The host is shared by the rows, so the count of the row before has to be cleared.
        host->saves = 0;
        hud->ApplicationLostFocus();
        EXPECT_EQ(host->saves, row.saves);
        EXPECT_EQ(host->pauses, 0);
    }
}

TEST_F(IngameScreenTest, AfterHidingTheOldRunsEventsChangeNothing) {
    hud->Showing();
    // Puts a known value on the label before hiding. It must still be there at the end, which
    // tells "unchanged" from "cleared".
    host->coinsChanged.Publish(7);
    hud->Hiding();
    // The events go out on the very host the HUD had subscribed to, so the labels stay as they are
    // only if Hiding has dropped the subscriptions.
    host->coinsChanged.Publish(8);
    host->scoreChanged.Publish(900);
    host->keycardChanged.Publish(true);
    host->extraScore.Publish(50, false);
    EXPECT_EQ(hud->_coinsCollectedLabel->text(), UI::Run::RunFigureTexts::Coins(*strings, 7));
    EXPECT_NE(hud->_scoreLabel->text(), "900");
    EXPECT_FALSE(hud->_keycard->sceneObject()->activeSelf());
    EXPECT_EQ(hud->floatingScoreLabels(), 0);
}

TEST_F(IngameScreenTest, TheKeycardSlidesInHidesToScaleZeroAndIsCorrectedAtOnceAtTheNextShow) {
    hud->Showing();
    Engine::RectTransform& keycard = *hud->_keycard;
    // Sets the start of the slide by hand. The y of 40 is there to show that the slide changes x
    // alone.
    keycard.setAnchoredPosition({105.0f, 40.0f});
    host->keycardChanged.Publish(true);
    ASSERT_TRUE(keycard.sceneObject()->activeSelf());
    // In the middle of the slide the test asks only for a move to the left, so the easing curve
    // may change.
    RunFor(0.25f);
    EXPECT_LT(keycard.anchoredPosition().x, 105.0f);
    // A second "available" while shown does nothing.
    host->keycardChanged.Publish(true);
    // 20 more frames make 36 since the first event. A slide restarted by the second event would
    // have had just these 20 to arrive.
    RunFor(0.3f);
    EXPECT_NEAR(keycard.anchoredPosition().x, IngameScreen::KeycardSlideX, 0.01f);
    EXPECT_FLOAT_EQ(keycard.anchoredPosition().y, 40.0f);

    host->keycardChanged.Publish(false);
    // The object may be switched off only once it has shrunk to nothing, so both the scale and the
    // active state are checked after 36 frames.
    RunFor(0.55f);
    EXPECT_FLOAT_EQ(keycard.localScale().x, 0.0f);
    EXPECT_FALSE(keycard.sceneObject()->activeSelf());

    // The run ends holding one; the next run's show (none held) hides it at
    // once, and one held at the show appears at x 105 without a slide.
    host->keycardChanged.Publish(true);
    hud->Hiding();
    // Showing asks the host for the current state, so the field counts here. No frame runs before
    // the check: the keycard left over from the last run has to vanish within the call.
    host->keycard = false;
    hud->Showing();
    EXPECT_FALSE(keycard.sceneObject()->activeSelf());
    hud->Hiding();
    host->keycard = true;
    hud->Showing();
    EXPECT_TRUE(keycard.sceneObject()->activeSelf());
    // With no frame run, x can have this value only if it was set directly and no slide was
    // started.
    EXPECT_FLOAT_EQ(keycard.anchoredPosition().x, IngameScreen::KeycardShownX);
}

TEST_F(IngameScreenTest, TheTutorialArrowRisesFromBelowAndABadHintNamesHint) {
    // Needs no Showing first; the arrow works with the parts wired before Loaded.
    hud->ShowTutorialHint(UI::Run::TutorialHint::Arrow, 1.0f, 90.0f, "");
    EXPECT_TRUE(hud->_tutorialArrowAnchor->sceneObject()->activeSelf());
    EXPECT_FLOAT_EQ(hud->_tutorialArrowAnchor->localEulerAngles().z, 90.0f);
    auto* arrow = Engine::RectTransform::Of(hud->_tutorialArrow->sceneObject());
    // The arrow's starting point, measured inside the turned anchor. The end of the test expects
    // the arrow back here, ready for the next hint.
    EXPECT_FLOAT_EQ(arrow->anchoredPosition().y, -150.0f);
    EXPECT_FLOAT_EQ(hud->_tutorialArrow->color().a, 0.3f);
    // Within the fade-in share the alpha rises from 0.3 towards 1.
    const int frames = FramesOf(0.2f);
    runtime.RunFrames(frames);
    // 0.2 s is rounded up to 13 frames, so p is 13/64 = 0.203 and not 0.2. The hint lasts 1 s, so
    // p is also the share of it that has passed. The alpha is then about 0.3 + 0.7 * 0.677 =
    // 0.774, and y is -150 + 40.6 = -109.4.
    const float p = frames * Frame;
    EXPECT_NEAR(hud->_tutorialArrow->color().a, 0.3f + 0.7f * (p / 0.3f), 1e-4f);
    EXPECT_NEAR(arrow->anchoredPosition().y, -150.0f + p * 200.0f, 1e-3f);
    // 55 more frames bring the total to 68, past the 64 of the hint's one second.
    RunFor(0.85f);
    EXPECT_FALSE(hud->_tutorialArrowAnchor->sceneObject()->activeSelf());
    EXPECT_FLOAT_EQ(arrow->anchoredPosition().y, -150.0f);

    try {
        hud->ShowTutorialHint(static_cast<UI::Run::TutorialHint>(7), 1.0f, 0.0f, "");
        // Without this line, a call that throws nothing would pass unnoticed.
        ADD_FAILURE() << "no error";
    } catch (const Engine::ArgumentOutOfRangeError& error) {
        EXPECT_EQ(error.paramName(), "hint");
    }
}

TEST_F(IngameScreenTest, BoostBouncesArePlannedFromTheTimeLeftAndHeldWhilePaused) {
    // The bounce scale is 1.15 * 1.15 + 0.075 = 1.3975. The fly-up scale is 1.3 times that, about
    // 1.817, and is the peak measured further down.
    EXPECT_FLOAT_EQ(hud->BounceScale(), 1.3975f);
    EXPECT_NEAR(hud->FlyupScale(), 1.817f, 0.001f);
    struct Row {
        float left;
        int planned;
    };
    // The expected counts fit one bounce for each full 0.8 s left: 2.0 / 0.8 = 2.5 gives 2,
    // exactly 0.8 still gives 1, and 0.79 gives none.
    for (const Row& row : {Row{2.0f, 2}, Row{0.8f, 1}, Row{0.79f, 0}, Row{0.0f, 0}})
        EXPECT_EQ(hud->PlannedBounces(row.left), row.planned) << row.left;

    hud->Showing();
    // Under 0.8 s left: straight to the finish, whose lone pop is 1.3 times.
    host->timeRemaining = 0.5f;
    // The boost is still active here, so it is the short time left, and not the boost's end, that
    // leads to the finish.
    host->inactive = false;
    hud->StartScoreBoostAnimation();
    float peak = 0.0f;
    for (int frame = 0; frame < FramesOf(0.45f); ++frame) {
        runtime.RunFrame();
        // The top of the pop falls somewhere between frames, so the highest of 29 samples is kept.
        // The tolerance of 0.01 allows for the top being missed slightly.
        peak = std::max(peak, MultiplierScale());
    }
    EXPECT_NEAR(peak, (1.15f * 1.15f + 0.075f) * 1.3f, 0.01f);
    RunFor(0.5f);
    EXPECT_FALSE(hud->scoreBoostAnimating());
    EXPECT_FLOAT_EQ(MultiplierScale(), 1.0f);

    // Paused or dead: the routine neither bounces on nor finishes.
    host->timeRemaining = 20.0f;
    // With 20 s left many bounces are planned, so the routine cannot simply have run out during
    // the pause.
    hud->StartScoreBoostAnimation();
    host->pausedOrDead = true;
    RunFor(3.0f);
    EXPECT_TRUE(hud->scoreBoostAnimating());
    // The scale is compared with itself a second later, since the pause may hold it at any value
    // and not just at 1.
    const float held = MultiplierScale();
    RunFor(1.0f);
    EXPECT_FLOAT_EQ(MultiplierScale(), held);
    host->pausedOrDead = false;
    // Releasing the pause with the boost now inactive lets the routine go to its finish, which is
    // why 3 s are enough although 20 s were announced.
    host->inactive = true;
    RunFor(3.0f);
    EXPECT_FALSE(hud->scoreBoostAnimating());

    // A boost paused mid-bounce stops at once and resets the scale.
    host->inactive = false;
    hud->StartScoreBoostAnimation();
    RunFor(0.2f);
    // Calls the callback the HUD registered at its showing. No frame runs before the checks, so
    // stopping and resetting the scale must both happen inside this call.
    host->boosts.stateChanged(ScoreBoostKind::ScoreBoost, BoostState::Paused, BoostState::Active);
    EXPECT_FALSE(hud->scoreBoostAnimating());
    EXPECT_FLOAT_EQ(MultiplierScale(), 1.0f);
}

TEST_F(IngameScreenTest, ExtraScoreFloatsAsPlainDigitsInTheBonusColourAndGoes) {
    hud->Showing();
    host->extraScore.Publish(120, true);
    host->extraScore.Publish(40, false);
    ASSERT_EQ(hud->floatingScoreLabels(), 2);
    std::vector<Engine::Label*> labels;
    // Children without a label and inactive ones are skipped, so only labels now on screen are
    // counted. They come in the order in which the scores were published, which the indices below
    // rely on.
    for (int i = 0; i < hud->_addScoreAnchor->childCount(); ++i) {
        Engine::SceneObject* child = hud->_addScoreAnchor->GetChild(i)->sceneObject();
        if (auto* label = child->GetComponent<Engine::Label>(); label && child->activeSelf()) labels.push_back(label);
    }
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_EQ(labels[0]->text(), "120");
    EXPECT_EQ(labels[0]->color().r, bonusColour._value.r);
    EXPECT_EQ(labels[0]->color().g, bonusColour._value.g);
    EXPECT_EQ(labels[1]->text(), "40");
    // Compares green, the channel in which the bonus colour has 0.5; the label without a bonus
    // must not have picked that colour up.
    EXPECT_NE(labels[1]->color().g, bonusColour._value.g);
    // 52 frames are enough for both labels to finish floating, after which the HUD must no longer
    // count them.
    RunFor(0.8f);
    EXPECT_EQ(hud->floatingScoreLabels(), 0);
}

} // namespace
} // namespace Vellgate::Tests
