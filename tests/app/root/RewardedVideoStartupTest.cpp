// Rewarded videos in the running game, over the ad network stand-in: every
// scripted ending of a play answers its caller exactly once (true only for
// a reward reported before the close), closes the background popup and
// lets the next play start; a network that never reports the end leaves
// the player a closable popup after its time-out; the energy video pays
// once per watched video, also with the network's events on a worker, and
// so it does with the videos of the test backend's ad responder.

#include "SourceTree.h"
#include "StartupHarness.h"
#include "SuiteBackend.h"
#include "app/build/BuildInformation.h"
#include "app/states/Autopilot.h"
#include "economy/IEnergyService.h"
#include "engine/platform/ManualExecutor.h"
#include "engine/platform/PlatformJournal.h"
#include "engine/platform/PlatformScript.h"
#include "engine/platform/RewardedVideo.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "online/IAgeGate.h"
#include "persistence/save/ISaveGame.h"
#include "shop/AdBackgroundPopup.h"
#include "shop/AdNetworkAdSystem.h"
#include "shop/AdNetworkDevelopmentSettings.h"
#include "shop/AdsDisabledPopup.h"
#include "shop/ConsentPopup.h"
#include "shop/ConsentToggle.h"
#include "shop/NoVideosPopup.h"
#include "test-backend/AdResponder.h"
#include "ui/core/IUISystem.h"
#include "ui/core/PopupResources.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace Vellgate::Tests {
namespace {

using App::Root::Service;
using Calls = std::vector<std::vector<std::string>>;

// The settings the test backend serves: the sample's placement ids.
std::string Sample(const std::string& file) {
    // Copies the file unchanged, spaces and line ends included, because istreambuf_iterator skips
    // nothing. A file that cannot be opened gives an empty string and no error, so a wrong name
    // shows only later, in what the game makes of the settings.
    std::ifstream sample(TestSupport::SourcePath("tools/test-backend/" + file));
    return {std::istreambuf_iterator<char>(sample), std::istreambuf_iterator<char>()};
}

// Each test scripts the settings answer on the backend before it creates a RewardedVideoGame,
// because that constructor already starts the game and runs it to the menu.
class RewardedVideoStartup : public SuiteBackendTest {};

// One started game with its ad system and the means to run it frame by frame. A constructor cannot
// use gtest's ASSERT macros, so the outcome of the start is kept in started, and each test has to
// check it before anything else.
struct RewardedVideoGame {
    RewardedVideoGame(const std::string& name, bool eventsOnWorker, const std::string& backendUrl,
                      bool answerAgeGate = true, const std::string& adsUrl = {})
        : game(name) {
        game.answerAgeGate = answerAgeGate;
        game.settings.adsUrl = adsUrl;
        // Handed over, the executor holds the network's events until StepUntil() runs them on the
        // test's thread. Without it the events come from a worker, and RunPending() finds nothing
        // to do.
        if (!eventsOnWorker) game.settings.rewardedVideoExecutor = executor;
        game.settings.UseBackend(backendUrl);
        game.settings.offline = false;
        game.Start();
        started = game.StepUntilMenu(2000) > 0;
        Bind();
    }
    // The ad system of the current start, its stand-in filling every load.
    void Bind() {
        // Needed again after each game.Restart(), since the pointer held until then belongs to the
        // earlier start and the fill setting is made on that one's sdk. It switches the fill on,
        // so a test that wants no video has to switch it off afterwards.
        ads = Service::Get<Shop::AdNetworkAdSystem>();
        ads->sdk().setFillByDefault(true);
    }
    // Frames (the network's events after each) until done, within limit.
    bool StepUntil(const std::function<bool()>& done, int limit = 3000) {
        // The condition is asked before each frame and once more after the last, so one that
        // already holds costs no frame and one met in the last frame still counts. With a
        // condition that is never true this is a plain wait: a limit of 30 runs exactly 30 frames,
        // and the false it returns is ignored.
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            game.Step();
            // Events queued during the frame run after it and before the next done(), so a
            // condition sees what they changed without waiting another frame.
            executor->RunPending();
        }
        return done();
    }
    // Called before a play that is meant to show a video, since a play with none loaded opens the
    // no-videos popup instead. The request carries an empty callback; the result is read by asking
    // the ad system after each frame.
    bool Loaded() {
        ads->IsVideoAvailableAsync({});
        return StepUntil([this] { return ads->IsVideoAvailable(); });
    }
    // Null when no popup is open and also when the current one is of another type, so a null here
    // does not prove that the screen is free.
    Shop::AdBackgroundPopup* Background() const {
        return dynamic_cast<Shop::AdBackgroundPopup*>(Service::Get<UI::Core::IUISystem>()->currentPopup());
    }

    StartupHarness game;
    // Created before the constructor's body runs, which is why the body can already hand it to the
    // game's settings.
    std::shared_ptr<Engine::ManualExecutor> executor = std::make_shared<Engine::ManualExecutor>();
    bool started = false;
    // Members are destroyed in reverse order, so this reference is dropped before game goes.
    std::shared_ptr<Shop::AdNetworkAdSystem> ads;
};

// All rows run one after another in a single game, so each row also shows that the one before left
// nothing behind that blocks a new play.
TEST_F(RewardedVideoStartup, EveryEndingOfAPlayAnswersOnceAndTheNextPlayStarts) {
    backend->Script("/api/v2/settings", SettingsAnswer(Sample("sample-settings.json")));
    RewardedVideoGame g("rewarded-video-plays", false, backend->httpUrl("/"));
    ASSERT_TRUE(g.started);
    struct Row {
        std::string outcome;
        // Everything the callers must have been told by the end, in order. Its size also sets how
        // many answers the loop waits for.
        std::vector<bool> answers;
        // The player taps the timed-out background popup.
        bool abandoned = false;
        // CancelAd() during a running video must not change its result: the row that sets this
        // still expects true.
        bool cancelDuringPlay = false;
        bool playAgainFromCallback = false;
    };
    // NoEnd and Late both expect a single false, which comes from the player leaving through the
    // timed-out popup. For Late the network's own events follow after that and must not add a
    // second answer.
    const std::vector<Row> rows{
        {"EarnedThenClosed", {true}},
        {"ClosedWithoutReward", {false}},
        {"FailedToShow", {false}},
        {"RewardAfterClose", {false}},
        {"ClosedTwice", {true}},
        {"NoEnd", {false}, true},
        {"Late", {false}, true},
        {"EarnedThenClosed", {true}, false, true},
        {"EarnedThenClosed", {true, true}, false, false, true},
    };
    for (const Row& row : rows) {
        ASSERT_TRUE(g.Loaded()) << row.outcome;
        // Queued right before the play, so that this row's Show is the one that takes it.
        g.ads->sdk().script().Enqueue("RewardedVideo.Show", row.outcome);
        std::vector<bool> answers;
        std::function<void(bool)> answer = [&](bool watched) { answers.push_back(watched); };
        g.ads->TryPlayVideo("TestPlacement", [&, again = row.playAgainFromCallback](bool watched) {
            answer(watched);
            if (again) g.ads->StartVideo("TestPlacement", answer);
        });
        // No frame has run since TryPlayVideo(), so the popup must be up by the time that call
        // returns.
        ASSERT_NE(g.Background(), nullptr) << row.outcome;
        EXPECT_TRUE(g.ads->IsVideoPlaying());
        // A second request during a play must be dropped without an answer. If its callback did
        // run, it would add a false, and the comparison with row.answers would fail.
        g.ads->TryPlayVideo("TestPlacement", [&](bool) { answers.push_back(false); });
        if (row.cancelDuringPlay) g.ads->CancelAd();
        if (row.abandoned) {
            // The first tap comes before the time-out and must be ignored; only the one after
            // adTimedOut() closes the popup and ends the play with false.
            g.Background()->CloseClicked();
            EXPECT_NE(g.Background(), nullptr) << "not closable before its time-out";
            ASSERT_TRUE(g.StepUntil([&] { return g.Background() && g.Background()->adTimedOut(); }, 600));
            g.Background()->CloseClicked();
        }
        // Waits for the play to end as well as for the answers, since the two need not happen in
        // the same frame. The >= lets a surplus answer end the wait too, so that it is reported by
        // the comparison below and not as a time-out.
        ASSERT_TRUE(g.StepUntil([&] { return answers.size() >= row.answers.size() && !g.ads->IsVideoPlaying(); }))
            << row.outcome;
        g.ads->sdk().ReleaseLateEvents();
        g.StepUntil([] { return false; }, 30);
        EXPECT_EQ(answers, row.answers) << row.outcome;
        EXPECT_EQ(g.ads->videoPlayStatus(), Shop::VideoPlayStatus::NotStarted) << row.outcome;
        EXPECT_EQ(g.Background(), nullptr) << row.outcome;
    }
}

// A first start: the player answers the age and consent screens (the
// autopilot taps as a player would); only then does the ad network start,
// once, with the consent given: targeted ads, so no "npa" on the load.
TEST_F(RewardedVideoStartup, AFirstStartStartsTheNetworkOnceAfterTheScreensWithTheConsentGiven) {
    backend->Script("/api/v2/settings", SettingsAnswer(Sample("sample-settings.json")));
    // Declared before the game and so destroyed after it. It is installed before the start, so the
    // game's first ad request already finds it.
    Tools::TestBackend::AdResponder network;
    network.Install(*backend);
    RewardedVideoGame g("rewarded-video-first", false, backend->httpUrl("/"), false, backend->httpUrl("/"));
    ASSERT_TRUE(g.started);
    const auto& journal = g.ads->sdk().journal();
    // Gives a network that starts too early the time to show up in the journal, which an immediate
    // check would miss.
    g.StepUntil([] { return false; }, 30);
    EXPECT_TRUE(journal.CallsTo("RewardedVideo.Start").empty()) << "the gate has not been answered";
    Engine::SceneObject* pilot = g.game.runtime->scenes().CreateObject("Autopilot");
    auto* autopilot = pilot->AddComponent<App::States::Autopilot>();
    autopilot->menuSeconds = 1000.0;
    ASSERT_TRUE(g.StepUntil([] { return Service::Get<Online::IAgeGate>()->ageGateComplete(); }, 600));
    ASSERT_TRUE(g.StepUntil([&] { return !journal.CallsTo("RewardedVideo.Load").empty(); }, 600));
    // The frames after the first load let a repeated start reach the journal, so that the exact
    // comparison below would notice it.
    g.StepUntil([] { return false; }, 30);
    EXPECT_EQ(Service::Get<Online::IAgeGate>()->appTrackingTransparencyStatus(), "NOT_DETERMINED");
    // The inner braces stand for one call without arguments, so this demands exactly one start; an
    // empty Calls would mean none.
    EXPECT_EQ(journal.CallsTo("RewardedVideo.Start"), Calls{{}});
    // The developers' test devices only in a development build.
    const std::string devices =
        App::Build::BuildInformation::isDevelopmentBuildType() ? "vellgate-dev-device-1,vellgate-dev-device-2" : "";
    EXPECT_EQ(journal.CallsTo("RewardedVideo.SetRequestConfiguration"), (Calls{{"false", "false", "MA", devices}}));
    // Both kinds of build are asked for directly, so the two sets of values are checked whichever
    // build the test itself runs in.
    const auto development = Shop::AdNetworkDevelopmentSettings::ForBuild(true);
    EXPECT_EQ(development.testDeviceIds, (std::vector<std::string>{"vellgate-dev-device-1", "vellgate-dev-device-2"}));
    EXPECT_EQ(development.testPlacementId, "sample-rewarded-test");
    EXPECT_TRUE(Shop::AdNetworkDevelopmentSettings::ForBuild(false).testDeviceIds.empty()) << "none in release";
    EXPECT_EQ(journal.CallsTo("RewardedVideo.Load").front(), std::vector<std::string>{"sample-rewarded-targeted"});
    ASSERT_TRUE(g.StepUntil([&] { return !network.log().empty(); }, 600));
    EXPECT_EQ(network.log().front(), "load sample-rewarded-targeted fill") << "asked over the network";
    Engine::Object::Destroy(pilot);
}

// `--ads URL`: the responder fills every load and plays its scripted
// outcomes in order; the energy pays for the two reported as watched.
TEST_F(RewardedVideoStartup, TheAdRespondersVideosPlayTheirScriptedOutcomesAndTheEnergyPaysOncePerWatchedVideo) {
    backend->Script("/api/v2/settings", SettingsAnswer(Sample("sample-settings.json")));
    Tools::TestBackend::AdResponder network;
    network.Install(*backend);
    // The list is both the responder's script and the expectation. The outcomes are used up in
    // order, so one show too many or too few would shift the results of the plays after it.
    const std::vector<std::pair<std::string, bool>> plays{{"ClosedTwice", true},
                                                          {"ClosedWithoutReward", false},
                                                          {"FailedToShow", false},
                                                          {"RewardAfterClose", false},
                                                          {"EarnedThenClosed", true}};
    for (const auto& [outcome, watched] : plays)
        network.ScriptOutcome(outcome);
    RewardedVideoGame g("rewarded-video-responder", true, backend->httpUrl("/"), true, backend->httpUrl("/"));
    ASSERT_TRUE(g.started);
    auto energy = Service::Get<Economy::IEnergyService>();
    ASSERT_TRUE(energy->TryConsumeEnergy());
    ASSERT_TRUE(energy->TryConsumeEnergy());
    // Taken after the two units are spent, so the payouts are measured from the lowered amount.
    const int before = energy->energyAmount();
    for (const auto& [outcome, watched] : plays) {
        ASSERT_TRUE(g.Loaded()) << outcome;
        std::vector<bool> answers;
        energy->TryWatchAdForEnergy([&](bool w) { answers.push_back(w); });
        // The answer alone is not enough to go on: the play must be over too, or the next round
        // would ask for a video during this one. The 30 frames that follow would reveal a second
        // answer.
        ASSERT_TRUE(g.StepUntil([&] { return !answers.empty() && !g.ads->IsVideoPlaying(); })) << outcome;
        g.StepUntil([] { return false; }, 30);
        EXPECT_EQ(answers, std::vector<bool>{watched}) << outcome;
    }
    // ClosedTwice and EarnedThenClosed are the two watched videos, so the gain is added twice; the
    // second close of the first one must not pay again.
    EXPECT_EQ(energy->energyAmount(), before + 2 * energy->amountOfEnergyGainedForAd());
    // The failed show counts as well, so five plays make five shows, both at the responder and in
    // the game's own journal.
    EXPECT_EQ(network.shows(), 5);
    EXPECT_EQ(g.ads->sdk().journal().CallsTo("RewardedVideo.Show").size(), 5u);
}

// A responder that fills nothing: every load fails with its message and
// a play offers the no-videos popup.
TEST_F(RewardedVideoStartup, AnAdResponderWithoutFillLeavesNoVideo) {
    backend->Script("/api/v2/settings", SettingsAnswer(Sample("sample-settings.json")));
    Tools::TestBackend::AdResponder network;
    network.SetFill(false);
    network.Install(*backend);
    RewardedVideoGame g("rewarded-video-no-fill", false, backend->httpUrl("/"), true, backend->httpUrl("/"));
    ASSERT_TRUE(g.started);
    // Loaded() would wait for a video that cannot come, so the test asks by itself and then
    // watches for a second request at the responder.
    g.ads->IsVideoAvailableAsync({});
    ASSERT_TRUE(g.StepUntil([&] { return network.loads() >= 2; }, 1200)) << "a failed load is tried again";
    EXPECT_FALSE(g.ads->IsVideoAvailable());
    EXPECT_EQ(network.log().front(), "load sample-rewarded-targeted failed No fill");
    std::vector<bool> answers;
    g.ads->TryPlayVideo("TestPlacement", [&](bool watched) { answers.push_back(watched); });
    // The popup is looked for one frame after the play was asked for, not at once as with the
    // background popup.
    g.game.Step();
    EXPECT_NE(dynamic_cast<Shop::NoVideosPopup*>(Service::Get<UI::Core::IUISystem>()->currentPopup()), nullptr);
    EXPECT_EQ(network.shows(), 0);
}

// The same three videos for both ways of delivering events. A failed ASSERT leaves only this
// function, not the test that called it, so the callers do nothing after the call.
void EnergyVideoPaysOncePerWatchedVideo(bool eventsOnWorker, const std::string& backendUrl) {
    RewardedVideoGame g(eventsOnWorker ? "rewarded-video-worker" : "rewarded-video-energy", eventsOnWorker, backendUrl);
    ASSERT_TRUE(g.started);
    auto energy = Service::Get<Economy::IEnergyService>();
    ASSERT_TRUE(energy->TryConsumeEnergy());
    ASSERT_TRUE(energy->TryConsumeEnergy());
    const int before = energy->energyAmount();
    for (const std::string outcome : {"ClosedTwice", "ClosedWithoutReward", "EarnedThenClosed"}) {
        ASSERT_TRUE(g.Loaded()) << outcome;
        g.ads->sdk().script().Enqueue("RewardedVideo.Show", outcome);
        std::vector<bool> answers;
        energy->TryWatchAdForEnergy([&](bool watched) { answers.push_back(watched); });
        // Waits for the answer only; the 30 frames after it leave room for the rest of the play,
        // such as the second close of ClosedTwice, before the next load is asked for.
        ASSERT_TRUE(g.StepUntil([&] { return !answers.empty(); })) << outcome;
        g.StepUntil([] { return false; }, 30);
        // Only the number of answers is checked for each video. Whether the right ones were paid
        // shows in the total below: two of the three outcomes are rewarded, so the energy rises by
        // twice the gain.
        EXPECT_EQ(answers.size(), 1u) << outcome;
    }
    EXPECT_EQ(energy->energyAmount(), before + 2 * energy->amountOfEnergyGainedForAd());
}

TEST_F(RewardedVideoStartup, TheEnergyVideoPaysOncePerWatchedVideo) {
    backend->Script("/api/v2/settings", SettingsAnswer(Sample("sample-settings.json")));
    EnergyVideoPaysOncePerWatchedVideo(false, backend->httpUrl("/"));
}

// A video saves nothing at once: a kill before the regular save loses its
// energy with the rest of the session; once saved, the next start neither
// loses nor repeats it.
TEST_F(RewardedVideoStartup, AVideosPayoutReachesDiskWithTheRegularSaveAndIsNotRepeated) {
    backend->Script("/api/v2/settings", SettingsAnswer(Sample("sample-settings.json")));
    RewardedVideoGame g("rewarded-video-save", false, backend->httpUrl("/"));
    ASSERT_TRUE(g.started);
    auto watch = [&g] {
        std::vector<bool> answers;
        if (!g.Loaded()) return answers;
        Service::Get<Economy::IEnergyService>()->TryWatchAdForEnergy(
            [&answers](bool watched) { answers.push_back(watched); });
        g.StepUntil([&answers] { return !answers.empty(); });
        return answers;
    };
    // Looks the service up on each call, so it still reads the running game after a restart.
    auto energy = [] { return Service::Get<Economy::IEnergyService>()->energyAmount(); };
    ASSERT_TRUE(Service::Get<Economy::IEnergyService>()->TryConsumeEnergy());
    ASSERT_TRUE(Service::Get<Economy::IEnergyService>()->TryConsumeEnergy());
    // Puts a known amount on disk. The first restart must come back to it, whatever was earned in
    // between.
    ASSERT_TRUE(Service::Get<Persistence::Save::ISaveGame>()->Save());
    const int saved = energy();
    const int gain = Service::Get<Economy::IEnergyService>()->amountOfEnergyGainedForAd();
    ASSERT_EQ(watch(), std::vector<bool>{true});
    EXPECT_EQ(energy(), saved + gain);

    // Restarting without a save plays the kill: the game held saved + gain, the disk still holds
    // saved.
    g.game.Restart();
    ASSERT_GT(g.game.StepUntilMenu(2000), 0);
    g.Bind();
    EXPECT_EQ(energy(), saved) << "killed before the regular save";
    ASSERT_EQ(watch(), std::vector<bool>{true});
    ASSERT_TRUE(Service::Get<Persistence::Save::ISaveGame>()->Save());
    g.game.Restart();
    ASSERT_GT(g.game.StepUntilMenu(2000), 0);
    g.Bind();
    // A payout repeated after the start would show within these frames. The expected amount is
    // saved + gain and not twice the gain, because the first video stays lost.
    g.StepUntil([] { return false; }, 60);
    EXPECT_EQ(energy(), saved + gain);
}

TEST_F(RewardedVideoStartup, TheEnergyVideoPaysOncePerWatchedVideoWithTheNetworksEventsOnAWorker) {
    backend->Script("/api/v2/settings", SettingsAnswer(Sample("sample-settings.json")));
    EnergyVideoPaysOncePerWatchedVideo(true, backend->httpUrl("/"));
}

// Before the age gate has been answered the ad system has not started:
// a play shows the ads-disabled popup and calls nobody back. With the kill
// switch the network never starts at all, and the same holds afterwards.
TEST_F(RewardedVideoStartup, AdsOffShowTheAdsDisabledPopupAndNoVideoTheNoVideosPopup) {
    backend->Script("/api/v2/settings", SettingsAnswer(Sample("sample-settings-ads-off.json")));
    // The age gate is answered here, as by default, so it is the served settings alone that keep
    // the network from starting.
    RewardedVideoGame g("rewarded-video-off", false, backend->httpUrl("/"));
    ASSERT_TRUE(g.started);
    EXPECT_TRUE(g.ads->sdk().journal().CallsTo("RewardedVideo.Start").empty());
    bool called = false;
    g.ads->TryPlayVideo("TestPlacement", [&](bool) { called = true; });
    g.game.Step();
    auto* disabled = dynamic_cast<Shop::AdsDisabledPopup*>(Service::Get<UI::Core::IUISystem>()->currentPopup());
    ASSERT_NE(disabled, nullptr);
    EXPECT_EQ(disabled->payload().descriptionStringID, "AdsDisabledDescription");
    disabled->OkClicked();
    // The popup is closed and a late callback gets 30 frames to set called, so the check covers
    // the time after the tap too.
    g.StepUntil([] { return false; }, 30);
    EXPECT_FALSE(called);
    EXPECT_EQ(Service::Get<UI::Core::IUISystem>()->currentPopup(), nullptr);
}

TEST_F(RewardedVideoStartup, WithoutAVideoTheNoVideosPopupPollsClosesAfterASecondOrPlaysWhatLoads) {
    backend->Script("/api/v2/settings", SettingsAnswer(Sample("sample-settings.json")));
    RewardedVideoGame g("rewarded-video-none", false, backend->httpUrl("/"));
    ASSERT_TRUE(g.started);
    // Takes back the fill that Bind() has just switched on.
    g.ads->sdk().setFillByDefault(false);
    // Before the ad system is initialised a play would open the ads-disabled popup and not the one
    // tested here.
    ASSERT_TRUE(g.StepUntil([&] { return g.ads->initialized(); }));
    auto current = [] { return Service::Get<UI::Core::IUISystem>()->currentPopup(); };
    std::vector<bool> answers;
    g.ads->TryPlayVideo("TestPlacement", [&](bool watched) { answers.push_back(watched); });
    g.game.Step();
    auto* none = dynamic_cast<Shop::NoVideosPopup*>(current());
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(none->payload().sourcePopup, "TestPlacement");
    EXPECT_FALSE(none->closeButtonShown());
    none->CloseClicked();
    EXPECT_EQ(current(), none) << "no close before its button shows";
    ASSERT_TRUE(g.StepUntil([&] { return none->closeButtonShown(); }, 120));
    // The poll is still running when the player closes, so the close has to stop it as well as
    // answer false.
    EXPECT_TRUE(none->loading());
    none->CloseClicked();
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_EQ(none->GetResultString(), "Closed");
    EXPECT_EQ(none->GetCauseString(), "TestPlacement");
    // Long enough for a poll that went on to deliver a second answer.
    g.StepUntil([] { return false; }, 400);
    EXPECT_EQ(answers, std::vector<bool>{false}) << "the poll was stopped";

    // A video that loads while the popup is open plays at once.
    answers.clear();
    g.ads->TryPlayVideo("TestPlacement", [&](bool watched) { answers.push_back(watched); });
    g.game.Step();
    // The popup object is used again for the second play, which is why none may be kept across the
    // close.
    ASSERT_EQ(current(), none);
    g.ads->sdk().setFillByDefault(true);
    g.ads->sdk().script().Enqueue("RewardedVideo.Show", "ClosedWithoutReward");
    // The condition also acts: whenever the poll has run out before a video loaded, it taps to
    // start another, so the test does not depend on the load arriving within one poll.
    ASSERT_TRUE(g.StepUntil([&] {
        if (!none->loading()) none->TryAgainClicked();
        return !answers.empty();
    }));
    EXPECT_EQ(answers, std::vector<bool>{false}) << "the play's own result";
    // Closing the popup would answer false as well, so only this text shows that the false came
    // from a video that was played.
    EXPECT_EQ(none->GetResultString(), "Watched Video");
    EXPECT_EQ(current(), nullptr);
}

// Targeted ads withdrawn in the consent popup: the ad loaded for them is
// not shown, the next load asks for the contextual placement without
// personalised ads, and the network is not started again.
TEST_F(RewardedVideoStartup, AConsentWithdrawnInThePopupAppliesToTheNextLoad) {
    backend->Script("/api/v2/settings", SettingsAnswer(Sample("sample-settings.json")));
    RewardedVideoGame g("rewarded-video-consent", false, backend->httpUrl("/"));
    ASSERT_TRUE(g.started);
    ASSERT_TRUE(g.Loaded());
    const auto& journal = g.ads->sdk().journal();
    ASSERT_EQ(journal.CallsTo("RewardedVideo.Load").back(), std::vector<std::string>{"sample-rewarded-targeted"});
    auto ui = Service::Get<UI::Core::IUISystem>();
    auto& popup = ui->popups().Get<Shop::ConsentPopup>("consentPopup");
    popup.Show();
    ASSERT_TRUE(g.StepUntil([&] { return ui->currentPopup() == &popup; }, 120));
    // The toggle must be on at first, because the click only flips it; from off, the same click
    // would give the consent instead of withdrawing it.
    ASSERT_TRUE(popup._consentToggles[0].toggle->value());
    popup._consentToggles[0].toggle->toggle()->Click();
    popup._okButton->Click();
    // Kept short, because the next check is about the ad already loaded, and a long wait could let
    // a replacement arrive first.
    g.StepUntil([] { return false; }, 5);
    EXPECT_FALSE(g.ads->IsVideoAvailable()) << "the targeted ad is not served any more";
    ASSERT_TRUE(g.Loaded());
    EXPECT_EQ(journal.CallsTo("RewardedVideo.Load").back(),
              (std::vector<std::string>{"sample-rewarded-contextual", "npa=1"}));
    EXPECT_EQ(journal.CallsTo("RewardedVideo.Start").size(), 1u);
    EXPECT_FALSE(Service::Get<Online::IAgeGate>()->targetedAdsAllowed());
}

} // namespace
} // namespace Vellgate::Tests
