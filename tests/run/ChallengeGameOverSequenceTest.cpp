// The challenge modes' end of a run over real challenge events (a running
// weekly period, goals 1 and 2 of 3): the XP parts and their rounding, one
// season-pass accumulation, the recorded attempt, the goals between the
// previous and the new medal with their one celebration, the game-over
// screen's payload, the gold rush's coins and the time trial's seconds,
// and a mode that pays each run once.

#include "FakeUISystem.h"
#include "FinishedRun.h"
#include "MemorySaveGame.h"
#include "ReviewCondition.h"
#include "SeasonPassStandIn.h"
#include "analytics/ISoftCurrencyAnalytics.h"
#include "economy/CoinParameters.h"
#include "economy/CurrencyData.h"
#include "economy/KeyParameters.h"
#include "economy/Loot.h"
#include "economy/LootParameters.h"
#include "economy/Wallet.h"
#include "economy/records/CurrencyItem.h"
#include "liveops/events/ChallengeEventSettings.h"
#include "liveops/services/events/CountChallengeEvent.h"
#include "liveops/services/events/Medal.h"
#include "liveops/services/events/TimedChallengeEvent.h"
#include "onboarding/PresentationObject.h"
#include "onboarding/celebrations/CelebrationPopup.h"
#include "online/IDateTimeProvider.h"
#include "persistence/save/RunDataCollection.h"
#include "run/GameMode.h"
#include "run/GoldRushGameOverSequence.h"
#include "run/GoldRushModePayload.h"
#include "run/RunData.h"
#include "run/TimeTrialGameModePayload.h"
#include "run/TimeTrialGameOverSequence.h"
#include "run/level/GameData.h"
#include "run/level/Level.h"
#include "ui/core/IUISystem.h"
#include "ui/core/ViewServices.h"
#include "ui/run/IChallengeGameOverScreen.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace Vellgate::Tests {
namespace {

using namespace LiveOps::Events;

// Five and a half days after the bench's schedule starts on 1 March, so inside its first seven-day
// period.
const Engine::DateTime Now(2024, 3, 6, 12, 0, 0, Engine::DateTimeKind::Utc);

// The screen as the sequence sees it: what it was shown, and how often.
class RecordingChallengeScreen final : public UI::Run::IChallengeGameOverScreen {
public:
    // A later call overwrites the payload, so the count is what reveals a screen shown twice.
    void Show(UI::Run::ChallengeGameOverPayload payload) override {
        _payload = std::move(payload);
        ++_timesShown;
    }
    // Null until the first Show. Afterwards it points at the one stored payload, so a reference a
    // test took earlier shows the newest contents.
    const UI::Run::ChallengeGameOverPayload* lastPayload() const { return _timesShown > 0 ? &_payload : nullptr; }
    int timesShown() const { return _timesShown; }

private:
    UI::Run::ChallengeGameOverPayload _payload;
    int _timesShown = 0;
};

// Time stands still, so the event's period cannot change between two steps of a test.
class FixedClock final : public Online::IDateTimeProvider {
public:
    Engine::DateTime utcNow() const override { return Now; }
};

using SeasonPass = SeasonPassStandIn;

// Every wallet earning as "<source> <currency> +<n>".
class Earnings final : public Analytics::ISoftCurrencyAnalytics {
public:
    void SoftCurrencyEarned(std::string_view source, std::span<const Economy::CurrencyItem> currency) override {
        for (const Economy::CurrencyItem& item : currency)
            lines.push_back(std::string(source) + " " + item.type()->name() + " +" + std::to_string(item.count()));
    }
    // Spending is left out, so the lines hold earnings alone.
    void SoftCurrencySpend(std::string_view, std::string_view, std::span<const Economy::CurrencyItem>) override {}
    std::vector<std::string> lines;
};

// A goal reward that records each payout as "<name> x<n> <source>".
class RecordedReward final : public Economy::LootParameters {
public:
    // Hands back the whole loot as paid. Repeated payouts are recorded too, so a goal paid twice
    // shows up as two lines.
    std::optional<Economy::Loot> Payout(const Economy::Loot& loot, std::string_view source) override {
        paid.push_back(name() + " x" + std::to_string(loot.amount()) + " " + std::string(source));
        return loot;
    }
    std::vector<std::string> paid;
};

// Carries a game-over sequence into the base class, whose HandleGameOver the tests call. The id
// given here is the event's own id.
class EventMode final : public Run::GameMode {
public:
    EventMode(std::shared_ptr<Run::GameOverSequence> sequence, std::string id)
        : GameMode(std::move(sequence), nullptr, nullptr, nullptr), _id(std::move(id)) {}
    UI::Run::IngameScreenBase* ingameScreen() const override { return nullptr; }
    bool canRevive() const override { return false; }
    std::string analyticsAppendString() const override { return _id; }
    Run::GameModeAreas area() const override { return Run::GameModeAreas::NormalRun; }

private:
    std::string _id;
};

// Makes the event classes usable without their real game modes: gameMode is null, and the bench
// pairs the sequence with an EventMode instead.
template <class TBase>
class TestEvent final : public TBase {
public:
    using TBase::TBase;
    std::string challengeType() const override { return "Test"; }
    std::shared_ptr<Run::ChallengeGameMode> gameMode() override { return nullptr; }
};

// Lets a table row name a missing medal as "none" instead of holding a null pointer.
std::string IdOf(const IMedal* medal) { return medal ? medal->id() : "none"; }

// The goal keeps the addresses of the medal and the reward, so both must outlive it; the bench
// owns them as members.
template <class TGoal, class T>
TGoal Goal(Medal& medal, T value, RecordedReward& reward, int amount) {
    TGoal goal;
    goal._medal = &medal;
    goal._value = value;
    goal._rewards = {Economy::Loot(&reward, amount)};
    return goal;
}

// The parts of one end of a run; a table's row takes a bench of its own.
struct Bench {
    // Wires the parts that the member initialisers could not. The view-service source is global
    // and captures this bench, so a bench made inside a test takes over from the fixture's own.
    Bench() {
        UI::Core::ViewServices::SetSource([this](const Engine::TypeInfo& type) -> std::shared_ptr<void> {
            // The UI system alone: a view asking for another service (the status bar) finds none.
            auto& types = Engine::TypeRegistry::Default();
            // Types are matched by the address of their entry in the registry. The cast to the
            // requested interface comes before the conversion to a void pointer, because the
            // receiver can only turn that pointer back into the exact type it asked for.
            if (&type == &types.Get<UI::Core::IUISystemInternal>())
                return std::static_pointer_cast<UI::Core::IUISystemInternal>(ui);
            if (&type == &types.Get<UI::Core::IUISystem>()) return std::static_pointer_cast<UI::Core::IUISystem>(ui);
            return nullptr;
        });
        for (int i = 0; i < 3; ++i) {
            medals[i]._id = std::array{"Bronze", "Silver", "Gold"}[i];
            // Tiers run from 1 to 3; the gold rush multiplies its XP per medal by them.
            medals[i]._tier = i + 1;
        }
        coinKind.setName("Coins");
        keyKind.setName("Keys");
        rewardOne.setName("GoalOne");
        rewardTwo.setName("GoalTwo");
        rewardThree.setName("GoalThree");
        currencies->_coinParameters = &coinKind;
        currencies->_keyParameters = &keyKind;
        // The popup stays open until the test dismisses it, so its contents and the step after it
        // can be checked apart.
        popup->dismissAutomatically = false;

        rushData->_id = "GoldRushDowntown";
        rushData->_runCostCurrency = &keyKind;
        // Thresholds of 100, 250 and 600 coins. The reward amounts 1, 2 and 3 differ so that a
        // payout line shows which goal it came from.
        rushData->_goals = {Goal<CountChallengeEventGoal>(medals[0], 100, rewardOne, 1),
                            Goal<CountChallengeEventGoal>(medals[1], 250, rewardTwo, 2),
                            Goal<CountChallengeEventGoal>(medals[2], 600, rewardThree, 3)};
        // With these rates a completed run of 300 coins over 1000 units gives 5 x 300 + 0.1 x 1000
        // + 10 x 2 = 1620. The factor of 1.5 comes in only once the last goal is reached.
        rushPayload._xpPerCoinPickedUp = 5.0f;
        rushPayload._xpPerDistanceUnit = 0.1f;
        rushPayload._xpPerMedalTier = 10.0f;
        rushPayload._eventCompletedXpMultiplier = 1.5f;

        trialData->_id = "TimeTrialUnderground";
        trialData->_runCostCurrency = &keyKind;
        // Lower is better here: a time of 83.25 s meets both the 120 s and the 90 s goal.
        trialData->_descendingGoals = true;
        trialData->_worstValue = 600.0f;
        trialData->_goals = {Goal<TimedChallengeEventGoal>(medals[0], 120.0f, rewardOne, 1),
                             Goal<TimedChallengeEventGoal>(medals[1], 90.0f, rewardTwo, 2)};
        // The other rates keep their defaults; the time trial's expected XP depends on them.
        trialPayload._xpPerSpeedBoost = 2.0f;
    }
    // Clears the global source, whose callback would otherwise point at a destroyed bench. This
    // also leaves an enclosing bench without a source, so the table tests work on their fresh one
    // alone.
    ~Bench() { UI::Core::ViewServices::ResetForTests(); }

    template <class T>
    typename Run::ChallengeGameOverSequence<T>::Parts Parts() {
        // T is the type of the score: int for coins, float for seconds. The services are shared,
        // so what a sequence does to them can be read back from the bench.
        typename Run::ChallengeGameOverSequence<T>::Parts parts;
        parts.ui = ui;
        parts.celebrationPopup = popup;
        parts.gameOverScreen = screen;
        parts.seasonPassService = seasonPass;
        parts.wallet = wallet;
        parts.currencyData = currencies;
        parts.reviewAppService = review;
        return parts;
    }
    // The settings are captured by value and stay alive with the event, while the save is captured
    // by reference and has to outlive it.
    template <class TEvent, class TSave>
    static TEvent Made(std::shared_ptr<const typename TEvent::Data> data,
                       std::shared_ptr<ChallengeEventSettings> settings, TSave& save) {
        return TEvent(
            std::make_shared<FixedClock>(), [settings]() -> const IEventSettings* { return settings.get(); },
            [&save]() -> TSave& { return save; }, std::move(data));
    }
    // Built on first use, so that a test can change rushData beforehand. Later calls return the
    // same event with the attempts it has recorded, and rushMode is null until the first one.
    TestEvent<CountChallengeEvent>& Rush() {
        if (!rush) {
            rush = std::make_unique<TestEvent<CountChallengeEvent>>(
                Made<TestEvent<CountChallengeEvent>>(rushData, settings, rushSave));
            rushSequence = std::make_shared<Run::GoldRushGameOverSequence>(*rush, rushPayload, Parts<int>(), nullptr);
            rushMode = std::make_shared<EventMode>(rushSequence, rushData->_id);
        }
        return *rush;
    }
    // The time trial's counterpart of Rush, equally lazy: it has to be called before trialMode is
    // used.
    TestEvent<TimedChallengeEvent>& Trial() {
        if (!trial) {
            trial = std::make_unique<TestEvent<TimedChallengeEvent>>(
                Made<TestEvent<TimedChallengeEvent>>(trialData, settings, trialSave));
            trialSequence =
                std::make_shared<Run::TimeTrialGameOverSequence>(*trial, nullptr, trialPayload, Parts<float>());
            trialMode = std::make_shared<EventMode>(trialSequence, trialData->_id);
        }
        return *trial;
    }

    // A finished run of the given run distance, coins and seconds.
    FinishedRun& Finish(Run::GameMode& mode, bool completed, int coins, int distance = 1000, float seconds = 0.0f) {
        Persistence::Save::RunDataCollection saved;
        // The run's seconds come in through the saved data, as no time passes in these tests.
        saved.duration = seconds;
        // There is one FinishedRun in a bench, so each call overwrites the run that an earlier
        // call returned.
        run.mode = &mode;
        // A fresh id for each call ("run-1", "run-2"), while handing the same object to the mode
        // again keeps its id.
        run.id = "run-" + std::to_string(++runs);
        run.levelPart = std::make_shared<Run::Level::Level>();
        run.data = std::make_shared<Run::RunData>(&saved, nullptr, gameData, nullptr, nullptr, save, nullptr,
                                                  seasonPass, nullptr);
        // Starts the run before the distance, the coins and the completion are entered.
        run.data->OnNewRun();
        // The run data takes world units, so the run distance is converted first.
        run.data->SetTotalDistanceRun(gameData->ConvertRunDistanceToWorldUnits(static_cast<float>(distance)));
        if (coins > 0) run.data->AddCurrency(coinKind, coins);
        if (completed) run.data->RunCompleted();
        return run;
    }
    // Plays a gold-rush run to its game-over screen (dismissing the
    // celebration) and returns what the screen was shown.
    const UI::Run::ChallengeGameOverPayload& EndRush(bool completed, int coins, int distance = 1000) {
        // Makes sure that rushMode exists before the next line uses it.
        Rush();
        rushMode->HandleGameOver(Finish(*rushMode, completed, coins, distance));
        return Shown();
    }
    const UI::Run::ChallengeGameOverPayload& Shown() {
        // The popup does not close by itself here, so an open celebration is dismissed before the
        // screen's payload is read.
        if (popup->isOpen()) popup->Dismiss();
        EXPECT_NE(screen->lastPayload(), nullptr);
        return *screen->lastPayload();
    }
    // The goals each celebration listed, as their values.
    std::vector<std::vector<std::string>> Celebrated() const {
        // Collects medal ids, one list for each medal object: a single celebration of two goals
        // gives {{"Bronze", "Silver"}}. Loot of other kinds is skipped by the cast.
        std::vector<std::vector<std::string>> lists;
        for (const auto& shown : popup->shown())
            for (const auto& each : shown.loot)
                if (auto* medal = dynamic_cast<const Onboarding::ChallengeMedalPresentationObject*>(each.get())) {
                    std::vector<std::string> goals;
                    for (const IChallengeEventGoal* goal : medal->achievedGoals)
                        goals.push_back(goal->medal()->id());
                    lists.push_back(goals);
                }
        return lists;
    }
    // Ordered by goal, not by the time of payment, so a comparison with this list does not check
    // which goal was paid first.
    std::vector<std::string> GoalPayouts() const {
        std::vector<std::string> all;
        for (const RecordedReward* kind : {&rewardOne, &rewardTwo, &rewardThree})
            all.insert(all.end(), kind->paid.begin(), kind->paid.end());
        return all;
    }

    // Seven-day periods repeating every seven days leave no gap between them.
    std::shared_ptr<ChallengeEventSettings> settings = std::make_shared<ChallengeEventSettings>(
        5, 5, 2,
        std::vector{Schedule(Engine::DateTime(2024, 3, 1, 0, 0, 0, Engine::DateTimeKind::Utc), std::nullopt,
                             ScheduleRepeat::Days, 7, Engine::TimeSpan::FromDays(7))});
    std::shared_ptr<MemorySaveGame> save = std::make_shared<MemorySaveGame>();
    std::shared_ptr<::RunTest::FakeUISystem> ui = std::make_shared<::RunTest::FakeUISystem>();
    std::shared_ptr<Onboarding::CelebrationPopup> popup = std::make_shared<Onboarding::CelebrationPopup>();
    std::shared_ptr<RecordingChallengeScreen> screen = std::make_shared<RecordingChallengeScreen>();
    std::shared_ptr<SeasonPass> seasonPass = std::make_shared<SeasonPass>();
    std::shared_ptr<Earnings> earnings = std::make_shared<Earnings>();
    // Built from save and earnings, so it has to stay below both: members are initialised in the
    // order of their declaration.
    std::shared_ptr<Economy::Wallet> wallet = std::make_shared<Economy::Wallet>(save, earnings);
    std::shared_ptr<Economy::CurrencyData> currencies = std::make_shared<Economy::CurrencyData>();
    std::shared_ptr<ReviewCondition> review = std::make_shared<ReviewCondition>();
    std::shared_ptr<Run::Level::GameData> gameData = std::make_shared<Run::Level::GameData>();
    // The goals point at these medals and rewards, and callbacks hold the bench itself, so a bench
    // must not be copied or moved once it is built.
    std::array<Medal, 3> medals;
    Economy::CoinParameters coinKind;
    Economy::KeyParameters keyKind;
    RecordedReward rewardOne, rewardTwo, rewardThree;
    std::shared_ptr<CountChallengeEventData> rushData = std::make_shared<CountChallengeEventData>();
    std::shared_ptr<TimedChallengeEventData> trialData = std::make_shared<TimedChallengeEventData>();
    Run::GoldRushModePayload rushPayload;
    Run::TimeTrialGameModePayload trialPayload;
    // The events refer to these saves. Declared above the events, they are destroyed after them.
    ChallengeEventSaveData<int> rushSave;
    ChallengeEventSaveData<float> trialSave;
    // Members are destroyed from the bottom up: modes, then the sequences that refer to an event,
    // then the events.
    std::unique_ptr<TestEvent<CountChallengeEvent>> rush;
    std::unique_ptr<TestEvent<TimedChallengeEvent>> trial;
    std::shared_ptr<Run::GoldRushGameOverSequence> rushSequence;
    std::shared_ptr<Run::TimeTrialGameOverSequence> trialSequence;
    std::shared_ptr<EventMode> rushMode;
    std::shared_ptr<EventMode> trialMode;
    FinishedRun run;
    int runs = 0;
};

// Tests use the bench's members as their own. Those that run a table build a further bench for
// each row.
class ChallengeGameOverSequenceTest : public ::testing::Test, public Bench {};

TEST_F(ChallengeGameOverSequenceTest, TheXpOfACompletedEventAddsItsPartsMultipliesThemAndAccumulatesOnce) {
    // Objectives 5 x 3, distance 0.1 x 1000, the second tier's medal 2 x
    // 10, the event completed x 1.5 (its last goal is the second's), the
    // run's multiplier 1.2.
    rushData->_goals = {Goal<CountChallengeEventGoal>(medals[0], 1, rewardOne, 1),
                        Goal<CountChallengeEventGoal>(medals[1], 3, rewardTwo, 1)};
    // Like the goals above, set before EndRush, which creates the event and plays the run.
    seasonPass->multiplier = 1.2f;
    const auto& shown = EndRush(true, 3);
    EXPECT_EQ(shown.baseXp, 202) << "202.5 rounds half to even";
    // The multiplier is applied to the unrounded sum: 202.5 x 1.2 = 243, whereas 202 x 1.2 = 242.4
    // would end at 242.
    EXPECT_EQ(shown.totalXp, 243);
    // The difference of the two rounded figures, 243 - 202.
    EXPECT_EQ(shown.multiplierXp, 41);
    EXPECT_TRUE(shown.eventCompleted);
    EXPECT_EQ(shown.medalForScore, &medals[1]);
    ASSERT_EQ(seasonPass->accumulated.size(), 1u);
    EXPECT_EQ(seasonPass->accumulated[0].xp, 243);
    EXPECT_FLOAT_EQ(seasonPass->accumulated[0].multiplier, 1.2f);
    EXPECT_EQ(seasonPass->accumulated[0].source, "GoldRushDowntown");
}

TEST_F(ChallengeGameOverSequenceTest, EachWayARunEndsPaysItsXpRecordsItsScoreAndEarnsItsGoals) {
    struct Case {
        const char* name;
        // The best before this run (0: none), and the run.
        int bestBefore;
        bool completed;
        int coins;
        // The medal this run's own score reaches. A crashed run has none, even with 300 coins.
        std::string medalForScore;
        // Equal to medalForScore in these rows, also where the earlier best of 300 was worth
        // Silver and this run only Bronze.
        std::string newMedal;
        // 0 also stands for no best at all, as in the crashed row.
        int bestAfter;
        // Goals that the earlier best had already reached are not paid again: with 120 before and
        // 250 now, only the second goal pays.
        std::vector<std::string> goalPayouts;
        std::vector<std::vector<std::string>> celebrated;
        // 120 coins give 600 + 100 + 10 = 710, and 250 give 1250 + 100 + 20 = 1370. No row reaches
        // the last goal at 600, so the 1.5 stays out.
        int xp;
    };
    // XP: 5 a coin, 0.1 a unit of 1000, 10 a medal tier; not completed.
    const Case cases[] = {
        {"crashed", 0, false, 300, "none", "none", 0, {}, {}, 1600},
        {"completed, worse than the best", 300, true, 120, "Bronze", "Bronze", 300, {}, {}, 710},
        {"first completion reaching goal 2",
         0,
         true,
         300,
         "Silver",
         "Silver",
         300,
         {"GoalOne x1 GoldRushDowntown", "GoalTwo x2 GoldRushDowntown"},
         {{"Bronze", "Silver"}},
         1620},
        {"completed on goal 2 with goal 1 earned before",
         120,
         true,
         250,
         "Silver",
         "Silver",
         250,
         {"GoalTwo x2 GoldRushDowntown"},
         {{"Silver"}},
         1370},
        {"completed below every goal", 0, true, 50, "none", "none", 50, {}, {}, 350},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new bench for each row keeps bests, payouts and XP of one case out of the next.
        Bench fresh;
        // The event has to exist before an earlier attempt can be recorded on it.
        fresh.Rush();
        // Puts the earlier best straight into the event without playing a run, so the payouts and
        // celebrations checked below belong to the tested run alone.
        if (c.bestBefore > 0) ASSERT_TRUE(fresh.rush->RecordAttempt(c.bestBefore));
        const auto& shown = fresh.EndRush(c.completed, c.coins);
        EXPECT_EQ(shown.runCompleted, c.completed);
        EXPECT_EQ(IdOf(shown.medalForScore), c.medalForScore);
        EXPECT_EQ(IdOf(shown.newMedal), c.newMedal);
        EXPECT_EQ(shown.score, std::to_string(c.coins));
        int best = 0;
        // The result is ignored on purpose: without a best the variable should still read 0, which
        // is what the row expects.
        fresh.rush->TryGetPersonalBest(best);
        EXPECT_EQ(best, c.bestAfter);
        EXPECT_EQ(fresh.GoalPayouts(), c.goalPayouts);
        EXPECT_EQ(fresh.Celebrated(), c.celebrated);
        // The review prompt goes with the celebration: triggered when a goal was newly earned and
        // not otherwise.
        EXPECT_EQ(fresh.review->triggered, !c.celebrated.empty());
        EXPECT_EQ(shown.totalXp, c.xp);
        // Holds for the crashed run as well, which still earns XP.
        EXPECT_EQ(fresh.seasonPass->accumulated.size(), 1u);
        EXPECT_EQ(fresh.screen->timesShown(), 1);
    }
}

TEST_F(ChallengeGameOverSequenceTest, AnEventWithoutGoalsCountsAsCompleted) {
    // Emptied before EndRush creates the event, so there is no last goal left to miss.
    rushData->_goals = {};
    const auto& shown = EndRush(true, 10);
    EXPECT_TRUE(shown.eventCompleted);
    EXPECT_EQ(shown.baseXp, 225) << "(50 + 100) x 1.5";
    EXPECT_EQ(shown.newMedal, nullptr);
    EXPECT_TRUE(Celebrated().empty());
}

TEST_F(ChallengeGameOverSequenceTest, TheGoldRushPaysACompletedRunsCoinsUnderTheEventBeforeTheRest) {
    struct Case {
        const char* name;
        bool completed;
        int coins;
        std::vector<std::string> earned;
        // The best after the run. The completed run without coins reads 0, the same as the crashed
        // one.
        int recorded;
    } cases[] = {
        {"completed with 500", true, 500, {"RunGoldRushDowntown Coins +500"}, 500},
        {"crashed with 500", false, 500, {}, 0},
        {"completed with none", true, 0, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bench fresh;
        const auto& shown = fresh.EndRush(c.completed, c.coins);
        EXPECT_EQ(fresh.wallet->GetCurrencyAmount(fresh.coinKind), c.earned.empty() ? 0 : c.coins);
        std::vector<std::string> coinLines;
        // The spaces pick out the currency field, so a source that merely contains the word would
        // not match.
        for (const std::string& line : fresh.earnings->lines)
            if (line.find(" Coins ") != std::string::npos) coinLines.push_back(line);
        EXPECT_EQ(coinLines, c.earned);
        int best = 0;
        fresh.rush->TryGetPersonalBest(best);
        EXPECT_EQ(best, c.recorded);
        // 500 coins reach Silver at 250 but not Gold at 600, hence tier 2 x 10. The three rows
        // come to 2620, 2600 and 100.
        const int medalXp = c.completed && c.coins >= 250 ? 20 : 0;
        EXPECT_EQ(shown.totalXp, 5 * c.coins + 100 + medalXp) << "the coins count for the XP either way";
    }
}

TEST_F(ChallengeGameOverSequenceTest, TheTimeTrialScoresItsSecondsAndCountsItsBoosts) {
    Trial();
    FinishedRun& finished = Finish(*trialMode, true, 0, 1000, 83.25f);
    // Counted after Finish, which has already started the run that the boosts belong to.
    finished.data->PickedUpSpeedBoost();
    finished.data->PickedUpSpeedBoost();
    trialMode->HandleGameOver(finished);
    const auto& shown = Shown();
    float best = 0.0f;
    ASSERT_TRUE(trial->TryGetPersonalBest(best));
    EXPECT_FLOAT_EQ(best, 83.25f);
    // The medal of the best goal met, although 83.25 s also satisfies the first one at 120 s.
    EXPECT_EQ(shown.medalForScore, &medals[1]) << "under 90 s";
    // Neither the medal nor the completed event adds XP here, as the bench sets no rates for them
    // on the time trial.
    EXPECT_EQ(shown.baseXp, 1004) << "2 x 2 boosts + 1000 x 1";
    EXPECT_EQ(GoalPayouts(),
              (std::vector<std::string>{"GoalOne x1 TimeTrialUnderground", "GoalTwo x2 TimeTrialUnderground"}));
}

TEST_F(ChallengeGameOverSequenceTest, ASecondGameOverForTheSameRunPaysNothing) {
    Rush();
    FinishedRun& finished = Finish(*rushMode, true, 300);
    rushMode->HandleGameOver(finished);
    if (popup->isOpen()) popup->Dismiss();
    // Both results are copied before the second call, so that they can be compared with the state
    // after it.
    const int coins = wallet->GetCurrencyAmount(coinKind);
    const std::vector<std::string> goals = GoalPayouts();
    // The very same run object again, with the same id.
    rushMode->HandleGameOver(finished);
    if (popup->isOpen()) popup->Dismiss();
    EXPECT_EQ(wallet->GetCurrencyAmount(coinKind), coins);
    // Shows that the first call did pay; two equal zeros would satisfy the line above as well.
    EXPECT_EQ(coins, 300);
    EXPECT_EQ(GoalPayouts(), goals);
    EXPECT_EQ(seasonPass->accumulated.size(), 1u);
    EXPECT_EQ(screen->timesShown(), 1);
    EXPECT_EQ(popup->shown().size(), 1u);

    // The next run is its own.
    rushMode->HandleGameOver(Finish(*rushMode, true, 10));
    // A new run on the same mode is paid in full, although its 10 coins are far below the best of
    // 300: 300 + 10 = 310.
    EXPECT_EQ(seasonPass->accumulated.size(), 2u);
    EXPECT_EQ(wallet->GetCurrencyAmount(coinKind), 310);
}

} // namespace
} // namespace Vellgate::Tests
