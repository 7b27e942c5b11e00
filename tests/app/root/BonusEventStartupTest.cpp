// The event hub and the six bonus events through the real composition root
// against the test backend's sample settings, on a Saturday their
// schedules all run: loading builds the hub with every event in its order,
// a headless normal run raises the run-distance event by the distance the
// run covered (the events listen from start-up on), the hub's badges read
// its state (no new-events badge before the hub was ever shown; the
// claimable badge returns after a restart), and a claim is paid once.

#include "DrawnLabels.h"
#include "SampleSettings.h"
#include "StartupHarness.h"
#include "SuiteBackend.h"
#include "ViewsFlow.h"
#include "app/root/Service.h"
#include "app/states/Autopilot.h"
#include "economy/CoinParameters.h"
#include "economy/CurrencyData.h"
#include "economy/Loot.h"
#include "economy/Wallet.h"
#include "economy/conditions/EventHubClaimableRewardsCondition.h"
#include "economy/conditions/EventHubNewEventCondition.h"
#include "engine/base/Random.h"
#include "engine/base/TimeZone.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/platform/VirtualClock.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "liveops/events/ChangeableEventHubSaveData.h"
#include "liveops/events/IBonusEvent.h"
#include "liveops/events/IBonusXpWeekend.h"
#include "liveops/events/IEarnHammersBonusEvent.h"
#include "liveops/events/IEventHub.h"
#include "liveops/events/IRunDistanceBonusEvent.h"
#include "liveops/services/events/BonusEvent.h"
#include "liveops/services/events/BonusEventReward.h"
#include "liveops/views/BonusXpWeekendButton.h"
#include "liveops/views/BonusXpWeekendPopup.h"
#include "persistence/save/ISaveGame.h"
#include "run/IGameController.h"
#include "run/IRun.h"
#include "run/IRunData.h"
#include "test-backend/NtpResponder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace Vellgate::Tests {
namespace BonusEventStartup {

using App::Root::Service;
using namespace LiveOps::Events;

// A Saturday: the sample's weekly bonus events and its weekend all run.
const Engine::DateTime NetworkNow(2024, 3, 9, 12, 0, 0, Engine::DateTimeKind::Utc);

// Turns the events into their ids in the same order, so a failed comparison prints names and shows
// a wrong order as well as a missing event.
std::vector<std::string> Ids(const std::vector<IEvent*>& events) {
    std::vector<std::string> ids;
    for (const IEvent* event : events)
        ids.push_back(event->id());
    return ids;
}

// Prepares only the server side. Each test builds its own game and passes it to Online before
// starting it, because the tests differ in what they need: a played run, a restart, or a view
// flow.
class BonusEventStartupTest : public SuiteBackendTest {
protected:
    void SetUp() override {
        SuiteBackendTest::SetUp();
        responder.setTimeSource([] { return static_cast<double>(NetworkNow.ToUnixTimeMilliseconds()) / 1000.0; });
        responder.Start();
        const std::string body = TestSupport::SampleSettingsOnLocalTime();
        // Stops the setup here, so an empty body is never scripted as the settings answer.
        ASSERT_FALSE(body.empty());
        backend->Script("/api/v2/settings", SettingsAnswer(body));
    }
    void TearDown() override { responder.Stop(); }

    // Has to be called before the game starts, so that loading already uses the scripted settings
    // and the responder's time.
    void Online(StartupHarness& game) {
        game.UseTestNetwork(backend->httpUrl("/"), responder.port(),
                            std::make_shared<Engine::VirtualClock>(NetworkNow, Engine::TimeSpan::FromHours(2)));
    }

    Tools::TestBackend::NtpResponder responder;
};

TEST_F(BonusEventStartupTest, LoadingBuildsTheHubAndANormalRunCountsItsDistance) {
    // Seeded before the game is built, so random choices made during loading come from the fixed
    // sequence too. The pilot gets its own seed below.
    Engine::Random::ResetShared(5);
    StartupHarness game("bonus-events");
    Online(game);
    game.Start();
    ASSERT_GT(game.StepUntilMenu(900), 0);
    ASSERT_TRUE(game.FinishPrimaryTutorial());
    // Finishing the tutorial is followed by a second wait for the menu, from which the pilot then
    // starts.
    ASSERT_GT(game.StepUntilMenu(900), 0);

    Engine::SceneObject* pilotObject = game.runtime->scenes().CreateObject("Autopilot");
    // Without this the pilot would be destroyed with its scene when another one is loaded.
    game.runtime->scenes().DontDestroyOnLoad(pilotObject);
    auto* pilot = pilotObject->AddComponent<App::States::Autopilot>();
    pilot->seed = 5;
    pilot->runSeconds = 25.0;
    pilot->tutorialRunSeconds = 25.0;
    pilot->runs = 1;
    // The pilot steers through this source, and the input system reads the same one. Both objects
    // live on the test's stack and therefore last through the frame loop below.
    Engine::ScriptedInputSource keys(160.0f);
    Engine::InputSystem input(game.runtime->loop(), &keys);
    pilot->steeringInput = &keys;
    auto controller = Service::Get<Run::IGameController>();
    // Stays at -1 if no run with data is ever seen, which the assertion after the loop catches.
    int runDistance = -1;
    // At most 3600 frames; the pilot normally ends the loop earlier by asking to quit.
    for (int frame = 0; frame < 60 * 60 && !pilot->quitRequested(); ++frame) {
        game.Step();
        // The distance is copied in each frame in which a run is live, so the last value remains
        // available after the run has ended. The run and its data are both checked, as either can
        // be null.
        const Run::IRun* run = controller->currentRun();
        if (controller->isInRun() && run && run->runData()) runDistance = run->runData()->totalDistance().value();
    }
    ASSERT_GT(runDistance, 0) << "the run was played";

    // Read only now: the hub and its events were made while loading.
    auto hub = Service::Get<IEventHub>();
    EXPECT_EQ(
        Ids(hub->GetAllEvents()),
        (std::vector<std::string>{"TimeTrialUnderground", "HackAttackDowntown", "GoldRushDowntown", "HammerBonusEvent",
                                  "ReachMilestoneBonusEvent", "PickupCoinsBonusEvent", "CompleteMicroMissionBonusEvent",
                                  "ClaimHideoutMissionBonusEvent", "RunDistanceBonusEvent"}));
    auto distance = Service::Get<IRunDistanceBonusEvent>();
    // Relies on the order checked above: the run-distance event is the last of the bonus events.
    // Comparing the pointers shows that the hub and the service lookup give the same object.
    EXPECT_EQ(hub->GetAllEvents<IBonusEvent>().back(), distance.get()) << "the hub holds the bound event";
    ASSERT_TRUE(distance->GetActivePeriod());
    // The expected label caps the distance at the maximum, while the fraction below is compared
    // uncapped. With a maximum of 1000, a run of 400 gives "400/1000" and 0.4.
    EXPECT_EQ(distance->GetProgressLabelText(), std::to_string(std::min(runDistance, distance->maxProgress())) + "/" +
                                                    std::to_string(distance->maxProgress()));
    EXPECT_FLOAT_EQ(distance->GetProgress(), static_cast<float>(runDistance) / distance->maxProgress());
    EXPECT_EQ(hub->GetActiveEvents<IBonusEvent>().size(), 6u) << "every bonus event runs this Saturday";
    EXPECT_TRUE(Service::Get<IBonusXpWeekend>()->IsActive());
}

// Follows one tier from earned to seen, saved, reloaded and claimed. The two badge conditions are
// created once and asked both before and after the restart.
TEST_F(BonusEventStartupTest, TheBadgesReadTheHubAndAClaimIsPaidOnce) {
    StartupHarness game("bonus-badges");
    Online(game);
    game.Start();
    ASSERT_GT(game.StepUntilMenu(900), 0);
    auto save = Service::Get<Persistence::Save::ISaveGame>();
    Economy::Conditions::EventHubNewEventCondition newEvents;
    Economy::Conditions::EventHubClaimableRewardsCondition claimable;
    ASSERT_FALSE(save->eventHubSave().hubLastShownTime());
    EXPECT_FALSE(newEvents.isFulfilled()) << "a hub never shown gets no new-events badge";
    // Three values of the last-shown time are tried: none gives no badge, 30 days ago gives one
    // because periods have begun since, and the present moment clears it again.
    save->eventHubSave().setHubLastShownTime(NetworkNow - Engine::TimeSpan::FromDays(30));
    EXPECT_TRUE(newEvents.isFulfilled()) << "periods began after the hub was last shown";
    save->eventHubSave().setHubLastShownTime(NetworkNow);
    EXPECT_FALSE(newEvents.isFulfilled());

    auto hammers = std::dynamic_pointer_cast<BonusEvent>(Service::Get<IEarnHammersBonusEvent>());
    ASSERT_TRUE(hammers);
    const BonusEventReward& first = hammers->rewards().front();
    // Exactly the first tier's requirement, so the hub has one unclaimed reward to report.
    hammers->Debug_AddProgress(first.progressRequired());
    auto hub = Service::Get<IEventHub>();
    EXPECT_EQ(hub->GetAmountOfUnclaimedBonusEventRewards(), 1);
    EXPECT_TRUE(claimable.isFulfilled());
    // The seen count now equals the one unclaimed reward, which leaves nothing new for the badge.
    hub->setAmountOfClaimableBonusRewardsSeen(1);
    EXPECT_FALSE(claimable.isFulfilled()) << "seen";
    // The progress has to be on disk before the restart, as the tier is claimed only in the
    // reloaded game.
    ASSERT_TRUE(save->Save());

    game.Restart();
    ASSERT_GT(game.StepUntilMenu(900), 0);
    // The seen count is back at 0 while one reward is still unclaimed, so the badge has something
    // to show again.
    EXPECT_EQ(Service::Get<IEventHub>()->amountOfClaimableBonusRewardsSeen(), 0);
    EXPECT_TRUE(claimable.isFulfilled()) << "after a restart the claimable badge returns";

    // Services are looked up again after the restart, since the earlier pointer belongs to the
    // game that was shut down.
    hammers = std::dynamic_pointer_cast<BonusEvent>(Service::Get<IEarnHammersBonusEvent>());
    const auto coins = [] {
        return Service::Get<Economy::Wallet>()->GetCurrencyAmount(
            *Service::Get<Economy::CurrencyData>()->coinParameters());
    };
    // Taken from the new event; the earlier reference "first" points into the old one and must not
    // be used from here on.
    const BonusEventReward& tier = hammers->rewards().front();
    // With a single reward in the tier, the amount of the front entry is the whole payment.
    ASSERT_EQ(tier.rewards().size(), 1u);
    const int before = coins();
    // Claimed twice directly on the event, without a popup in between, so the event itself has to
    // refuse the second claim.
    hammers->ClaimReward(tier);
    hammers->ClaimReward(tier);
    EXPECT_EQ(coins(), before + tier.rewards().front().amount()) << "paid once";
    EXPECT_EQ(hammers->GetRewardState(tier.id()), BonusEventRewardState::Completed);
    EXPECT_EQ(Service::Get<IEventHub>()->GetAmountOfUnclaimedBonusEventRewards(), 0);
}

// The weekend's popup as the headless game shows it: "+50%" and the time to
// the weekend's end (Monday 00:00 in the device's zone, UTC here), then
// the period's popup tagged as seen.
TEST_F(BonusEventStartupTest, TheWeekendPopupShowsTheBonusAndItsCountdownAndTagsItself) {
    // Set before the game starts, because the weekend's end and with it the countdown depend on
    // the local zone.
    Engine::TimeZone::SetLocal(Engine::TimeZone::FixedOffset(Engine::TimeSpan()));
    // Resets the zone on every way out, including a failed ASSERT. It is declared before flow, so
    // the reset runs only after the game has been destroyed.
    struct ZoneReset {
        ~ZoneReset() { Engine::TimeZone::Reset(); }
    } zoneReset;
    ViewsFlow flow("bonus-weekend-popup");
    Online(flow.harness);
    flow.Start();
    ASSERT_GT(flow.harness.StepUntilMenu(900), 0);
    ASSERT_TRUE(flow.StepUntil([&flow] { return flow.MainScreenInFront(); }, 300));
    auto weekend = Service::Get<IBonusXpWeekend>();
    ASSERT_TRUE(weekend->IsActive());
    // No tag at all yet; the last line expects a stored true, so the tag must have been set by
    // showing the popup.
    EXPECT_EQ(weekend->IsActivePeriodTagged(BonusXpWeekendTag::PopupSeen), std::nullopt);
    // The main page's weekend button opens it.
    ASSERT_TRUE(flow.RefocusTheMainPage());
    auto* button = Engine::SceneObject::FindObjectOfType<LiveOps::Views::BonusXpWeekendButton>(true);
    ASSERT_NE(button, nullptr);
    // Finding the button is not proof that it can be seen, so the whole chain of parents is
    // checked before the click.
    ASSERT_TRUE(button->sceneObject()->activeInHierarchy()) << "shown while the weekend runs";
    auto popup = Service::Get<LiveOps::Views::BonusXpWeekendPopup>();
    button->_button->Click();
    ASSERT_TRUE(flow.StepUntil(
        [&] { return flow.Ui().currentPopup() == popup.get() && ViewsFlow::Settled(popup.get()); }, 120));
    flow.Step(10);
    std::vector<std::string> texts;
    // Filtered by path, so labels of the screen behind the popup do not count. The order of the
    // drawn labels is part of the comparison.
    for (const auto& label : DrawnLabels())
        if (label.path.find("BonusXpWeekendPopup") != std::string::npos) texts.push_back(label.text);
    // From Saturday 12:00 to Monday 00:00 is 36 hours, or 1d 12h. Some time has passed since the
    // start, so a little less remains, and counting only whole hours gives 1d 11h.
    EXPECT_EQ(texts, (std::vector<std::string>{"Bonus XP Weekend", "Every run this weekend earns extra season XP",
                                               "+50%", "Ends in 1d 11h"}));
    EXPECT_EQ(weekend->IsActivePeriodTagged(BonusXpWeekendTag::PopupSeen), std::optional<bool>(true));
}

} // namespace BonusEventStartup
} // namespace Vellgate::Tests
