// Conditions: the combinators' truth table and text forms, the leaves
// against the real save, wallet and unlock asset (stand-ins for the crew
// and the season pass), faulty leaves that answer false with one log over
// many frames, trees read from content by type tag, and the watcher's
// once-a-frame notifications.

#include "../crew/CrewStandIn.h"
#include "../crew/SkinServiceStub.h"
#include "../crew/TalentStandIn.h"
#include "EconomyFixture.h"
#include "PiggyBankStandIn.h"
#include "core/app/RoutineUtil.h"
#include "crew/CharacterData.h"
#include "crew/CharacterParameters.h"
#include "crew/ICharacterDataService.h"
#include "crew/ICharactersSkinService.h"
#include "crew/ITalentService.h"
#include "crew/ScoreMultiplierTalent.h"
#include "crew/Talent.h"
#include "economy/Loot.h"
#include "economy/UnlockService.h"
#include "economy/Wallet.h"
#include "economy/conditions/AllCondition.h"
#include "economy/conditions/AnyCondition.h"
#include "economy/conditions/BonusXpWeekendActiveCondition.h"
#include "economy/conditions/BonusXpWeekendTaggedCondition.h"
#include "economy/conditions/CanAffordCondition.h"
#include "economy/conditions/CharacterHasPurchasableSkinCondition.h"
#include "economy/conditions/CharacterLevelGreaterThanCondition.h"
#include "economy/conditions/CharacterUnlockedAndSeenCondition.h"
#include "economy/conditions/ClaimableFreeFlashDealCondition.h"
#include "economy/conditions/ClaimableFreeProgressionPackCondition.h"
#include "economy/conditions/ConditionDataAsset.h"
#include "economy/conditions/ConditionWatcher.h"
#include "economy/conditions/CurrentlyActivePopupCondition.h"
#include "economy/conditions/DroneDeliveryNewHammersCondition.h"
#include "economy/conditions/DroneDeliveryUnlockSeenCondition.h"
#include "economy/conditions/DroneDeliveryUnlockedCondition.h"
#include "economy/conditions/EventHubAttemptsRefreshedCondition.h"
#include "economy/conditions/EventHubClaimableRewardsCondition.h"
#include "economy/conditions/EventHubNewEventCondition.h"
#include "economy/conditions/FalseCondition.h"
#include "economy/conditions/FirstDailyGiftClaimableCondition.h"
#include "economy/conditions/IfElseCondition.h"
#include "economy/conditions/NewPiggyBankNotSeenCondition.h"
#include "economy/conditions/NewTalentAvailableCondition.h"
#include "economy/conditions/NotCondition.h"
#include "economy/conditions/OnboardingCompletedCondition.h"
#include "economy/conditions/PiggyBankCanOpenNotSeenCondition.h"
#include "economy/conditions/PiggyBankFullNotSeenCondition.h"
#include "economy/conditions/PiggyBankInfoPopupNotSeenCondition.h"
#include "economy/conditions/ScriptableCondition.h"
#include "economy/conditions/SeasonActiveCondition.h"
#include "economy/conditions/SeasonPassClaimableRewardsNotSeenCondition.h"
#include "economy/conditions/SeasonPassHasGoldPassCondition.h"
#include "economy/conditions/TodayDailyGiftClaimableCondition.h"
#include "economy/conditions/TotalRunsGreaterThanCondition.h"
#include "economy/conditions/TrueCondition.h"
#include "economy/conditions/TutorialCompletedCondition.h"
#include "economy/conditions/UnlockedCondition.h"
#include "economy/records/CurrencyItem.h"
#include "economy/records/IUnlockService.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/base/Errors.h"
#include "engine/scene/SceneObject.h"
#include "level/generation/TutorialData.h"
#include "liveops/events/ChangeableEventHubSaveData.h"
#include "liveops/events/IBonusXpWeekend.h"
#include "liveops/events/IChallengeEvent.h"
#include "liveops/events/IEventHub.h"
#include "liveops/progression/IDailyGiftSystem.h"
#include "liveops/progression/IDroneDeliveryManager.h"
#include "liveops/progression/ISeasonPassService.h"
#include "onboarding/OnboardingSaveKey.h"
#include "persistence/save/ChangeableDroneDeliverySaveData.h"
#include "persistence/save/ChangeableOnboardingData.h"
#include "persistence/save/ChangeableStatsData.h"
#include "shop/IShopOffersManager.h"
#include "ui/core/IUISystem.h"
#include "ui/core/InGameFeedbackResources.h"
#include "ui/core/PopupBase.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <map>
#include <optional>

namespace EconomyTest {
namespace {

namespace C = Vellgate::Economy::Conditions;
using Vellgate::Crew::CharacterData;

// These constant leaves are made anew on each call, so the trees built from them share no element.
std::shared_ptr<C::ICondition> True() { return std::make_shared<C::TrueCondition>(); }
std::shared_ptr<C::ICondition> False() { return std::make_shared<C::FalseCondition>(); }

// A condition whose value the test sets, counting its reads.
class Switch final : public C::ICondition {
public:
    explicit Switch(std::string text = "x") : _text(std::move(text)) {}
    bool isFulfilled() const override {
        ++reads;
        return value;
    }
    // The text is free, so that the combinators' forms can be checked with short operands such as
    // "a" and "b".
    std::string ToString() const override { return _text; }
    bool value = false;
    // Counted inside a const method, hence mutable. The count shows whether a combinator asked an
    // element at all and how often the watcher polls.
    mutable int reads = 0;

private:
    std::string _text;
};

// The two fields are independent of each other: `active` feeds the plain condition and `tagged`
// the tagged one. An empty `tagged` stands for a weekend without any state, which is different
// from false.
class StandInWeekend final : public Vellgate::LiveOps::Events::IBonusXpWeekend {
public:
    float GetXpBonus() const override { return 0.0f; }
    bool IsActive() const override { return active; }
    // The tag asked for is ignored, so the tests see the chosen tag in the condition's text and
    // not in its value.
    std::optional<bool> IsActivePeriodTagged(Vellgate::LiveOps::Events::BonusXpWeekendTag) const override {
        return tagged;
    }
    bool active = false;
    std::optional<bool> tagged;
};

// Only `period` and `regained` steer a condition. An empty `period` means that the event has no
// active period, which is how both challenges of the event hub test start.
class StandInChallenge final : public Vellgate::LiveOps::Events::IChallengeEvent {
public:
    std::optional<Vellgate::Core::Util::TimePeriod> GetActivePeriod() const override { return period; }
    bool attemptsFullyRegained() const override { return regained; }
    // What the condition does not read.
    std::string challengeType() const override { return {}; }
    std::string newAttemptsReminderKey() const override { return {}; }
    int freeAttemptsAmount() const override { return 0; }
    int attemptsMadeToday() const override { return 0; }
    Engine::DateTime nextAttemptsRefresh() const override { return {}; }
    std::vector<const Vellgate::LiveOps::Events::IChallengeEventGoal*> GetGoals() const override { return {}; }
    const Vellgate::LiveOps::Events::IChallengeEventGoal* GetNextGoal() const override { return nullptr; }
    std::optional<std::string> GetPersonalBest() const override { return std::nullopt; }
    const Vellgate::LiveOps::Events::IMedal* GetEarnedMedal() const override { return nullptr; }
    std::vector<Vellgate::Economy::CurrencyItem> GetAttemptCost() const override { return {}; }
    float GetProgress() const override { return 0.0f; }
    std::shared_ptr<Vellgate::Run::ChallengeGameMode> gameMode() override { return nullptr; }
    bool showPlayAttemptsImpact() const override { return false; }
    void MarkAttemptsImpactPlayed() override {}
    void UpdateEventData() override {}
    void IncrementAttempts() override {}
    std::string challengeNameKey() const override { return {}; }
    std::optional<Vellgate::Core::Util::TimePeriod> period;
    bool regained = false;
};

// The events are plain pointers to objects of the test, which must stay alive while a condition
// may walk the list.
class StandInHub final : public Vellgate::LiveOps::Events::IEventHub {
public:
    std::vector<Vellgate::LiveOps::Events::IEvent*> GetActiveEvents() const override { return events; }
    int GetAmountOfUnclaimedBonusEventRewards() const override { return unclaimed; }
    int amountOfClaimableBonusRewardsSeen() const override { return seen; }
    std::vector<Vellgate::LiveOps::Events::IEvent*> events;
    int unclaimed = 0;
    int seen = 0;
};

// The answers come from one array, so that a table row can give the whole state as a brace list.
// The order is: new bank seen, can open, can open seen, full, full seen, info popup seen. Entries
// left out of a list are false.
class StandInPiggyBank final : public PiggyBankStandIn {
public:
    std::optional<int> OpenPiggyBank() override { return std::nullopt; }
    bool newPiggyBankSeen() const override { return flags[0]; }
    bool canOpen() const override { return flags[1]; }
    bool canOpenSeen() const override { return flags[2]; }
    bool isFull() const override { return flags[3]; }
    bool isFullSeen() const override { return flags[4]; }
    bool infoPopupSeen() const override { return flags[5]; }
    std::array<bool, 6> flags{};
};

// Uses an array like the piggy bank's. The order is: unlocked, gift available, first gift
// collected, today's gift available, today's gift seen.
class StandInDailyGift final : public Vellgate::LiveOps::Progression::IDailyGiftSystem {
public:
    bool isUnlocked() const override { return flags[0]; }
    bool isDailyGiftAvailable() const override { return flags[1]; }
    bool firstDailyGiftCollected() const override { return flags[2]; }
    bool isTodayDailyGiftAvailable() const override { return flags[3]; }
    bool todayDailyGiftSeen() const override { return flags[4]; }
    Engine::EventView<> onCurrentDayClaimed() override { return claimed.view(); }
    std::array<bool, 5> flags{};
    Engine::Event<> claimed;
};

// Only `flashDeal` and `packs` steer the conditions. The other answers are empty or zero; those
// returned by reference need the member objects below to refer to.
class StandInShop final : public Vellgate::Shop::IShopOffersManager {
public:
    bool HasFreeFlashDeal() const override { return flashDeal; }
    std::vector<Vellgate::Shop::ProgressionPackBundle> GetProgressionPacks() const override { return packs; }
    int GetRemainingAdForKeys() const override { return 0; }
    int GetRemainingAdForCoins() const override { return 0; }
    void ConsumeAdForKeys() override {}
    void ConsumeAdForCoins() override {}
    std::optional<Vellgate::Shop::ShopFlashDeals> GetFlashDeals() override { return std::nullopt; }
    const std::vector<Vellgate::Shop::VaultDeal>& GetVaultDeals() const override { return vaultDeals; }
    const std::vector<Vellgate::Shop::CurrencyConversion>& GetKeysToCoinsConversions() const override {
        return conversions;
    }
    const Vellgate::Shop::AdRewardData& GetAdForCoinsData() const override { return video; }
    const Vellgate::Shop::AdRewardData& GetAdForKeysData() const override { return video; }
    Vellgate::Economy::CurrencyItem GetAdForCoinsReward() const override { return {}; }
    Vellgate::Economy::CurrencyItem GetAdForKeysReward() const override { return {}; }
    Engine::DateTime coinEndTime() const override { return Engine::DateTime::MinValue; }
    Engine::DateTime keyEndTime() const override { return Engine::DateTime::MinValue; }
    Engine::EventView<> refreshed() override { return _refreshed.view(); }
    bool flashDeal = false;
    std::vector<Vellgate::Shop::ProgressionPackBundle> packs;
    std::vector<Vellgate::Shop::VaultDeal> vaultDeals;
    std::vector<Vellgate::Shop::CurrencyConversion> conversions;
    Vellgate::Shop::AdRewardData video;

private:
    Engine::Event<> _refreshed;
};

// Fits any combinator with a `_conditions` field. Passing an empty vector still sets the field,
// which is a different case from a combinator whose field was left alone; the truth table has a
// row for each.
template <class T>
std::shared_ptr<T> Parts(std::vector<std::shared_ptr<C::ICondition>> parts) {
    auto condition = std::make_shared<T>();
    condition->_conditions = std::move(parts);
    return condition;
}

// The conditions hold the function that finds their service per type and not per object. What one
// test installs would therefore reach the next, so the fixture clears the types after every test.
// The test of faulty leaves depends on this: most of its leaves must find no service at all.
class ConditionsTest : public EconomyFixture {
protected:
    void TearDown() override {
        // A condition type that gains an InitializeType call in a test belongs in this list too,
        // or its function stays installed for the tests that follow.
        C::CanAffordCondition::ResetTypeForTests();
        C::TotalRunsGreaterThanCondition::ResetTypeForTests();
        C::CharacterLevelGreaterThanCondition::ResetTypeForTests();
        C::SeasonActiveCondition::ResetTypeForTests();
        C::CharacterUnlockedAndSeenCondition::ResetTypeForTests();
        C::CharacterHasPurchasableSkinCondition::ResetTypeForTests();
        C::TutorialCompletedCondition::ResetTypeForTests();
        C::BonusXpWeekendActiveCondition::ResetTypeForTests();
        C::BonusXpWeekendTaggedCondition::ResetTypeForTests();
        C::EventHubAttemptsRefreshedCondition::ResetTypeForTests();
        C::EventHubClaimableRewardsCondition::ResetTypeForTests();
        C::EventHubNewEventCondition::ResetTypeForTests();
        C::ClaimableFreeFlashDealCondition::ResetTypeForTests();
        C::ClaimableFreeProgressionPackCondition::ResetTypeForTests();
        C::NewPiggyBankNotSeenCondition::ResetTypeForTests();
        C::PiggyBankCanOpenNotSeenCondition::ResetTypeForTests();
        C::PiggyBankFullNotSeenCondition::ResetTypeForTests();
        C::PiggyBankInfoPopupNotSeenCondition::ResetTypeForTests();
        C::FirstDailyGiftClaimableCondition::ResetTypeForTests();
        C::TodayDailyGiftClaimableCondition::ResetTypeForTests();
        C::CurrentlyActivePopupCondition::ResetTypeForTests();
        C::NewTalentAvailableCondition::ResetTypeForTests();
        C::SeasonPassHasGoldPassCondition::ResetTypeForTests();
        C::SeasonPassClaimableRewardsNotSeenCondition::ResetTypeForTests();
        C::DroneDeliveryNewHammersCondition::ResetTypeForTests();
        C::DroneDeliveryUnlockSeenCondition::ResetTypeForTests();
        C::DroneDeliveryUnlockedCondition::ResetTypeForTests();
        Vellgate::Onboarding::OnboardingSaveKey::ResetTypeForTests();
        Vellgate::Core::App::RoutineUtil::ResetForTests();
        // The base goes last. Several of the functions cleared above capture the fixture and read
        // its `save`, so they must be gone before the base takes its state down.
        EconomyFixture::TearDown();
    }
    int Errors() const {
        // A search backwards from position 0 can match at the start only, so a line counts if it
        // begins with "error": "error: x" does, "an error" does not. Clearing the journal sets the
        // count back to 0.
        return static_cast<int>(std::count_if(journal.begin(), journal.end(),
                                              [](const std::string& line) { return line.rfind("error", 0) == 0; }));
    }
};

// One rule runs through the rows: a missing condition counts as false. It makes All fail, Any
// looks past it, Not turns it into true, and IfElse goes to its else branch.
TEST_F(ConditionsTest, CombinatorTruthTable) {
    // Passing nullptr leaves that part missing, which several rows do on purpose.
    auto ifElse = [](std::shared_ptr<C::ICondition> i, std::shared_ptr<C::ICondition> t,
                     std::shared_ptr<C::ICondition> e) {
        auto c = std::make_shared<C::IfElseCondition>();
        c->_if = std::move(i);
        c->_then = std::move(t);
        c->_else = std::move(e);
        return c;
    };
    auto notOf = [](std::shared_ptr<C::ICondition> inner) {
        auto c = std::make_shared<C::NotCondition>();
        c->_condition = std::move(inner);
        return c;
    };
    struct Row {
        const char* name;
        std::shared_ptr<C::ICondition> condition;
        bool expected;
    };
    // The empty cases follow from how the combinators look for a deciding element. All looks for a
    // false and is true if it finds none; Any looks for a true and is false if it finds none. A
    // missing branch of IfElse is not replaced by the other one: with a true `_if`, no `_then` and
    // a true `_else`, the answer is false.
    const std::vector<Row> rows = {
        {"All without an array", std::make_shared<C::AllCondition>(), true},
        {"All of an empty array", Parts<C::AllCondition>({}), true},
        {"All of true, true", Parts<C::AllCondition>({True(), True()}), true},
        {"All with a false", Parts<C::AllCondition>({True(), False()}), false},
        {"All with a missing element", Parts<C::AllCondition>({True(), nullptr}), false},
        {"Any without an array", std::make_shared<C::AnyCondition>(), false},
        {"Any of an empty array", Parts<C::AnyCondition>({}), false},
        {"Any with a true", Parts<C::AnyCondition>({nullptr, False(), True()}), true},
        {"Any of false, missing", Parts<C::AnyCondition>({False(), nullptr}), false},
        {"Not without a condition", notOf(nullptr), true},
        {"Not of true", notOf(True()), false},
        {"Not of false", notOf(False()), true},
        {"IfElse true: then", ifElse(True(), True(), False()), true},
        {"IfElse false: else", ifElse(False(), False(), True()), true},
        {"IfElse without if: else", ifElse(nullptr, True(), True()), true},
        {"IfElse without the chosen then", ifElse(True(), nullptr, True()), false},
        {"IfElse without the chosen else", ifElse(False(), True(), nullptr), false},
    };
    for (const auto& row : rows)
        EXPECT_EQ(row.condition->isFulfilled(), row.expected) << row.name;
}

TEST_F(ConditionsTest, AllAndAnyStopAtTheDecidingElement) {
    // Placed behind the deciding element in both trees, so a single read from either would show.
    // The results are not looked at, as the truth table covers them.
    auto last = std::make_shared<Switch>();
    Parts<C::AllCondition>({False(), last})->isFulfilled();
    Parts<C::AnyCondition>({True(), last})->isFulfilled();
    EXPECT_EQ(last->reads, 0);
}

// The combinators put their operands in brackets, so nested trees stay unambiguous, and write "?"
// for a missing one. The texts turn up in logs and test messages, where a half-filled tree must
// still be printable.
TEST_F(ConditionsTest, TextForms) {
    auto notOf = std::make_shared<C::NotCondition>();
    notOf->_condition = std::make_shared<Switch>("x");
    auto ifElse = std::make_shared<C::IfElseCondition>();
    // `_then` is left out on purpose and appears as "then (?)".
    ifElse->_if = True();
    ifElse->_else = False();
    // Without a price the condition says "free" and not an empty list.
    auto afford = std::make_shared<C::CanAffordCondition>();
    auto affordItems = std::make_shared<C::CanAffordCondition>();
    // An item without a currency keeps its amount, so the second one becomes "2 ?" beside "5
    // Coins".
    affordItems->_currency = std::vector<Eco::CurrencyItem>{{coins.get(), 5}, {nullptr, 2}};
    auto runs = std::make_shared<C::TotalRunsGreaterThanCondition>();
    runs->_count = 3;
    auto asset = std::make_shared<C::ConditionDataAsset>();
    auto scriptable = std::make_shared<C::ScriptableCondition>();
    struct Row {
        std::shared_ptr<C::ICondition> condition;
        const char* text;
    };
    const std::vector<Row> rows = {
        {Parts<C::AllCondition>({std::make_shared<Switch>("a"), std::make_shared<Switch>("b")}), "(a) and (b)"},
        {Parts<C::AnyCondition>({std::make_shared<Switch>("a"), nullptr}), "(a) or (?)"},
        {notOf, "!(x)"},
        {std::make_shared<C::NotCondition>(), "!(?)"},
        {ifElse, "if (true) then (?) else (false)"},
        {afford, "can afford free"},
        {affordItems, "can afford 5 Coins + 2 ?"},
        {runs, "total runs > 3"},
        {scriptable, "?"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(row.condition->ToString(), row.text);
    // An asset without a condition has an empty text, whereas the scriptable condition without an
    // asset gave "?" in the table.
    EXPECT_EQ(asset->ToString(), "");
    asset->_condition = True();
    // The reference is a plain pointer, so `asset` has to outlive `scriptable`. From here on the
    // text and the value both come through the asset from its condition.
    scriptable->_condition = asset.get();
    EXPECT_EQ(scriptable->ToString(), "true");
    EXPECT_TRUE(scriptable->isFulfilled());
}

// The event belongs to the change from not completed to completed, as the save has it. The counter
// therefore moves on that change alone: not when a step is cleared, not when it is completed
// again, and not because the game was restarted.
TEST_F(ConditionsTest, AnOnboardingStepRaisesItsCompletionOnceAlsoAcrossARestart) {
    // The function reads the fixture's `save` whenever it is called. This matters below, where the
    // test replaces that object and the step must find the new one.
    Vellgate::Onboarding::OnboardingSaveKey::InitializeType(
        [this] { return std::static_pointer_cast<Save::ISaveGame>(save); });
    Vellgate::Onboarding::OnboardingSaveKey step;
    step.setName("Workshop");
    int raised = 0;
    Engine::Subscription counted = step.onCompleted().Subscribe([&] {
        // Checked inside the handler, because the order counts: a listener that asks the step
        // during the event must already see it completed.
        EXPECT_TRUE(step.completed()) << "raised after the write";
        ++raised;
    });
    step.setCompleted(false);
    EXPECT_EQ(raised, 0) << "clearing a step not completed";
    step.setCompleted(true);
    step.setCompleted(true);
    EXPECT_EQ(raised, 1) << "a second completion changes nothing";
    // Without this write the restarted save could not know the step. The rest of the test would
    // mean nothing then, so a failure ends it here.
    ASSERT_TRUE(save->Save());

    // Stands for the restart. The step and the subscription stay the same objects, so the
    // completed state read next can only come from what was saved.
    save = StartSave();
    EXPECT_TRUE(step.completed());
    step.setCompleted(true);
    EXPECT_EQ(raised, 1) << "completed before the restart";
    // Clearing makes the next completion a real change again, which takes the counter from 1 to 2.
    step.setCompleted(false);
    EXPECT_FALSE(step.completed());
    EXPECT_EQ(raised, 1) << "clearing raises nothing";
    step.setCompleted(true);
    EXPECT_EQ(raised, 2) << "completed again after a reset";
}

// Each leaf is read before and after its feature changes, so both answers are seen from the same
// object. A leaf also answers false when it is faulty; the count of errors at the end proves that
// the false answers here were genuine.
TEST_F(ConditionsTest, LeavesAnswerFromTheirFeatures) {
    Vellgate::Onboarding::OnboardingSaveKey::InitializeType(
        [this] { return std::static_pointer_cast<Save::ISaveGame>(save); });
    Vellgate::Onboarding::OnboardingSaveKey step;
    step.setName("HammerOnboarding");
    C::OnboardingCompletedCondition onboarding;
    onboarding._onboarding = &step;
    EXPECT_FALSE(onboarding.isFulfilled());
    step.setCompleted(true);
    EXPECT_TRUE(onboarding.isFulfilled());
    EXPECT_EQ(onboarding.ToString(), "HammerOnboarding onboarding completed");

    auto wallet = std::make_shared<Eco::Wallet>(save, std::make_shared<RecordingSoftCurrencyAnalytics>(journal));
    C::CanAffordCondition::InitializeType([wallet] { return wallet; });
    C::CanAffordCondition afford;
    afford._currency = std::vector<Eco::CurrencyItem>{{coins.get(), 5}};
    EXPECT_FALSE(afford.isFulfilled());
    // The coins are put into the save directly, past the wallet, which still reports them. Having
    // 5 for a price of 5 is enough.
    save->inventory().SetCurrencyCount("coins", 5);
    EXPECT_TRUE(afford.isFulfilled()) << "asked afresh, not cached";

    C::TotalRunsGreaterThanCondition::InitializeType(
        [this] { return std::static_pointer_cast<Save::ISaveGame>(save); });
    C::TotalRunsGreaterThanCondition runs;
    runs._count = 2;
    // The runs are summed over the characters and compared strictly. Ava's 2 are not more than 2;
    // with Ben's 1 the sum is 3 and the condition holds.
    save->stats().characterStats()["Ava"].runs = 2;
    EXPECT_FALSE(runs.isFulfilled());
    save->stats().characterStats()["Ben"].runs = 1;
    EXPECT_TRUE(runs.isFulfilled());

    Vellgate::Tests::CrewStandIn crew;
    Vellgate::Crew::CharacterParameters& ava = crew.Add("Ava");
    std::shared_ptr<Vellgate::Crew::ICharacterDataService> characters = crew.Service();
    // The last argument is the level. The two checks below pin it to exactly 3, as it is greater
    // than 2 and not greater than 3.
    crew.Get("Ava").setCharacterState(Vellgate::Crew::CharacterState(false, false, 3));
    C::CharacterLevelGreaterThanCondition::InitializeType([characters] { return characters; });
    C::CharacterLevelGreaterThanCondition level;
    level._characterParameter = &ava;
    level._count = 2;
    EXPECT_TRUE(level.isFulfilled());
    level._count = 3;
    EXPECT_FALSE(level.isFulfilled());
    EXPECT_EQ(level.ToString(), "Ava level > 3");

    C::CharacterUnlockedAndSeenCondition::InitializeType([characters] { return characters; });
    C::CharacterUnlockedAndSeenCondition seen;
    seen._characterParameter = &ava;
    // The condition passes through three states: locked, unlocked with the celebration still to
    // come, and celebrated. Only the last one counts as seen, so a character unlocked a moment ago
    // does not fulfil it yet.
    EXPECT_FALSE(seen.isFulfilled()) << "locked";
    crew.Get("Ava").Unlock();
    EXPECT_FALSE(seen.isFulfilled()) << "its celebration is pending";
    crew.Get("Ava").UnlockCelebrated();
    EXPECT_TRUE(seen.isFulfilled());
    EXPECT_EQ(seen.ToString(), "Ava character unlocked and seen");

    // Offers a skin for one id at a time, so the answer is true only if the condition passes on
    // the name of its own character.
    class Skins final : public Vellgate::Tests::SkinServiceStub {
    public:
        bool HasPurchasableSkin(std::string_view id) const override { return id == forSale; }
        std::string forSale;
    };
    auto skins = std::make_shared<Skins>();
    C::CharacterHasPurchasableSkinCondition::InitializeType([skins] { return skins; });
    C::CharacterHasPurchasableSkinCondition purchasable;
    purchasable._character = &ava;
    EXPECT_FALSE(purchasable.isFulfilled());
    skins->forSale = "Ava";
    EXPECT_TRUE(purchasable.isFulfilled());
    EXPECT_EQ(purchasable.ToString(), "Can purchase a skin for Ava character");

    C::TutorialCompletedCondition::InitializeType([this] { return std::static_pointer_cast<Save::ISaveGame>(save); });
    Vellgate::Level::Generation::TutorialData tutorialData;
    // The link between the asset and the save is this key: the tutorial marked in the save below
    // has the same one.
    tutorialData._tutorialKey = "FirstRun";
    C::TutorialCompletedCondition tutorial;
    tutorial._tutorial = &tutorialData;
    EXPECT_FALSE(tutorial.isFulfilled());
    save->onboarding().MarkTutorialCompleted("FirstRun");
    EXPECT_TRUE(tutorial.isFulfilled());
    EXPECT_EQ(tutorial.ToString(), "FirstRun tutorial completed");

    // The current season, the season whose premium was bought and the two reward flags can be set
    // apart from each other. The other answers are fixed and describe a season pass that is
    // unlocked and onboarded.
    class SeasonPass final : public Vellgate::LiveOps::Progression::ISeasonPassService {
    public:
        bool isUnlocked() const override { return true; }
        bool onboardingCompleted() const override { return true; }
        float xpMultiplier() const override { return 1.0f; }
        float GetXpFromDistance(float distance) const override { return distance; }
        void AccumulateXp(int, float, std::string_view) override {}
        bool isActiveUnlockedAndOnboarded() const override { return true; }
        std::optional<std::string> GetCurrentSeasonId() const override { return season; }
        std::optional<Vellgate::LiveOps::Progression::SeasonInfo> GetCurrentSeasonInfo() const override {
            return std::nullopt;
        }
        void SetXpMultiplier(float) override {}
        bool TryUnlockPremium() override { return false; }
        bool hasAccumulatedRewards() const override { return rewards; }
        bool claimableRewardsSeen() const override { return rewardsSeen; }
        bool HasUnlockedPremiumForSeason(const std::string& id) const override { return id == premiumSeason; }
        std::optional<std::string> season;
        std::string premiumSeason;
        bool rewards = false;
        bool rewardsSeen = false;
    };
    auto seasonPass = std::make_shared<SeasonPass>();
    // Three condition types share one service object, but each type has to be given its own
    // function.
    C::SeasonActiveCondition::InitializeType([seasonPass] { return seasonPass; });
    C::SeasonPassHasGoldPassCondition::InitializeType([seasonPass] { return seasonPass; });
    C::SeasonPassClaimableRewardsNotSeenCondition::InitializeType([seasonPass] { return seasonPass; });
    C::SeasonActiveCondition season;
    C::SeasonPassHasGoldPassCondition gold;
    C::SeasonPassClaimableRewardsNotSeenCondition rewards;
    EXPECT_FALSE(season.isFulfilled());
    // Premium is held per season. Here one is owned while no season runs, so the gold pass
    // condition is false.
    seasonPass->premiumSeason = "Season1";
    EXPECT_FALSE(gold.isFulfilled()) << "premium of a season that is not current";
    seasonPass->season = "Season1";
    EXPECT_TRUE(season.isFulfilled());
    EXPECT_TRUE(gold.isFulfilled());
    // A pass bought for Season1 does not carry over to Season2.
    seasonPass->season = "Season2";
    EXPECT_FALSE(gold.isFulfilled());
    EXPECT_FALSE(rewards.isFulfilled());
    // The condition needs rewards that are present and not yet seen. The three steps are: none,
    // present and unseen, present and seen; the middle one alone is true.
    seasonPass->rewards = true;
    EXPECT_TRUE(rewards.isFulfilled());
    seasonPass->rewardsSeen = true;
    EXPECT_FALSE(rewards.isFulfilled());
    EXPECT_EQ(gold.ToString(), "season has gold pass");
    EXPECT_EQ(rewards.ToString(), "There are new claimable rewards since SeasonPassPopup was opened");
    // Reading a season that is absent, a locked character or an empty wallet is an ordinary false
    // and must not be logged.
    EXPECT_EQ(Errors(), 0);
}

TEST_F(ConditionsTest, BonusWeekendRows) {
    auto weekend = std::make_shared<StandInWeekend>();
    C::BonusXpWeekendActiveCondition::InitializeType([weekend] { return weekend; });
    C::BonusXpWeekendTaggedCondition::InitializeType([weekend] { return weekend; });
    C::BonusXpWeekendActiveCondition active;
    EXPECT_FALSE(active.isFulfilled());
    weekend->active = true;
    EXPECT_TRUE(active.isFulfilled());
    EXPECT_EQ(active.ToString(), "bonus xp weekend is active");

    struct Row {
        std::optional<bool> tagged;
        bool negate;
        bool expected;
    };
    // `_not` turns round a known answer only. Without any state the result is false for either
    // value of `_not`, so "not tagged" is not fulfilled just because nothing is known: no state
    // with `_not` gives false, while untagged with `_not` gives true.
    const Row rows[] = {{std::nullopt, false, false}, {std::nullopt, true, false}, {true, false, true},
                        {true, true, false},          {false, false, false},       {false, true, true}};
    C::BonusXpWeekendTaggedCondition tagged;
    tagged._tag = Vellgate::LiveOps::Events::BonusXpWeekendTag::PopupSeen;
    for (const Row& row : rows) {
        weekend->tagged = row.tagged;
        tagged._not = row.negate;
        EXPECT_EQ(tagged.isFulfilled(), row.expected)
            << (row.tagged ? (*row.tagged ? "tagged" : "untagged") : "no state") << ", _not " << row.negate;
    }
    // Relies on the last row, which left `_not` set. Changing the order of the rows would change
    // this text.
    EXPECT_EQ(tagged.ToString(), "bonus xp weekend is not tagged \"PopupSeen\"");
    tagged._not = false;
    EXPECT_EQ(tagged.ToString(), "bonus xp weekend is tagged \"PopupSeen\"");
}

// Three conditions read one hub. The new event condition also needs the save, which holds the time
// the hub was last shown, so its type is given two functions.
TEST_F(ConditionsTest, EventHubRows) {
    auto hub = std::make_shared<StandInHub>();
    C::EventHubAttemptsRefreshedCondition::InitializeType([hub] { return hub; });
    C::EventHubClaimableRewardsCondition::InitializeType([hub] { return hub; });
    C::EventHubNewEventCondition::InitializeType([hub] { return hub; },
                                                 [this] { return std::static_pointer_cast<Save::ISaveGame>(save); });
    StandInChallenge tired, refreshed;
    hub->events = {&tired};
    C::EventHubAttemptsRefreshedCondition attempts;
    EXPECT_FALSE(attempts.isFulfilled());
    refreshed.regained = true;
    // One refreshed challenge is enough, wherever it stands in the list; here it comes second,
    // after one that is not.
    hub->events = {&tired, &refreshed};
    EXPECT_TRUE(attempts.isFulfilled());

    C::EventHubClaimableRewardsCondition rewards;
    // The claimable rewards are compared with the number already seen: 2 against 1 leaves
    // something new, 2 against 2 does not. A flag would not notice a reward added after the last
    // look.
    hub->unclaimed = 2;
    hub->seen = 1;
    EXPECT_TRUE(rewards.isFulfilled());
    hub->seen = 2;
    EXPECT_FALSE(rewards.isFulfilled());

    const Engine::DateTime start(2026, 12, 20, 0, 0, 0, Engine::DateTimeKind::Utc);
    // Given to `tired`, which is still in the hub's list. `refreshed` keeps no period and has to
    // be passed over without an error, as the count at the end shows.
    tired.period = Vellgate::Core::Util::TimePeriod(start);
    C::EventHubNewEventCondition newEvent;
    // A hub that was never shown makes nothing new, although an event with a start is in the list.
    EXPECT_FALSE(newEvent.isFulfilled()) << "the hub was never shown";
    // The start is compared with the last showing. Shown an hour before the start, the event is
    // new; shown at the very moment of the start, it is not.
    save->eventHubSave().setHubLastShownTime(start - Engine::TimeSpan::FromHours(1));
    EXPECT_TRUE(newEvent.isFulfilled());
    save->eventHubSave().setHubLastShownTime(start);
    EXPECT_FALSE(newEvent.isFulfilled()) << "a start at the last showing is not later";
    EXPECT_EQ(newEvent.ToString(), "New Events haven't been seen");
    EXPECT_EQ(Errors(), 0);
}

// A free pack is found by its price and counts as claimed once its unlock is set. The test uses
// the real unlock service on the save, so claiming works through the same data the condition
// reads.
TEST_F(ConditionsTest, ShopRowsAndMoreThanOneFreePackIsFalseWithOneLog) {
    auto shop = std::make_shared<StandInShop>();
    C::ClaimableFreeFlashDealCondition::InitializeType([shop] { return shop; });
    C::ClaimableFreeProgressionPackCondition::InitializeType([shop] { return shop; });
    C::ClaimableFreeFlashDealCondition flashDeal;
    EXPECT_FALSE(flashDeal.isFulfilled());
    shop->flashDeal = true;
    EXPECT_TRUE(flashDeal.isFulfilled());

    auto unlocks = std::make_shared<Eco::UnlockService>(save);
    // The unlock assets ask their service through a function of the type too, so it has to be
    // installed before the condition looks at a pack's unlock.
    Eco::UnlockAsset::InitializeType([unlocks] { return std::static_pointer_cast<Eco::IUnlockService>(unlocks); });
    Eco::UnlockAsset freeUnlock, paidUnlock, otherUnlock;
    freeUnlock._unlockKey = "FreePack";
    paidUnlock._unlockKey = "PaidPack";
    otherUnlock._unlockKey = "OtherPack";
    const Eco::CurrencyItem price(coins.get(), 100);
    // An amount of 0 is a second way to say free, beside having no price at all. The last part of
    // the test needs both ways.
    const Eco::CurrencyItem zero(coins.get(), 0);
    C::ClaimableFreeProgressionPackCondition pack;
    EXPECT_FALSE(pack.isFulfilled()) << "no free pack";
    // The paid pack comes first and is not unlocked either. It must be skipped because of its
    // price of 100, so the true answer belongs to the second pack.
    shop->packs = {{&price, &paidUnlock}, {nullptr, &freeUnlock}};
    EXPECT_TRUE(pack.isFulfilled());
    unlocks->Unlock(freeUnlock);
    EXPECT_FALSE(pack.isFulfilled()) << "already claimed";
    EXPECT_EQ(Errors(), 0);

    // Both packs are free now, one by a price of 0 and one by having none. FreePack was claimed
    // above and still counts, so the packs are counted by price and not by claim. More than one is
    // a fault of the content: the answer is false although OtherPack could be claimed.
    shop->packs = {{&zero, &otherUnlock}, {nullptr, &freeUnlock}};
    // The reads stand for 50 frames. The fault persists through all of them, and the log must
    // still hold a single entry.
    for (int frame = 0; frame < 50; ++frame)
        EXPECT_FALSE(pack.isFulfilled());
    EXPECT_EQ(Errors(), 1);
}

TEST_F(ConditionsTest, PiggyBankAndDailyGiftRows) {
    auto bank = std::make_shared<StandInPiggyBank>();
    auto gift = std::make_shared<StandInDailyGift>();
    C::NewPiggyBankNotSeenCondition::InitializeType([bank] { return bank; });
    C::PiggyBankCanOpenNotSeenCondition::InitializeType([bank] { return bank; });
    C::PiggyBankFullNotSeenCondition::InitializeType([bank] { return bank; });
    C::PiggyBankInfoPopupNotSeenCondition::InitializeType([bank] { return bank; });
    C::FirstDailyGiftClaimableCondition::InitializeType([gift] { return gift; });
    C::TodayDailyGiftClaimableCondition::InitializeType([gift] { return gift; });
    C::NewPiggyBankNotSeenCondition newBank;
    C::PiggyBankCanOpenNotSeenCondition canOpen;
    C::PiggyBankFullNotSeenCondition full;
    C::PiggyBankInfoPopupNotSeenCondition info;
    C::FirstDailyGiftClaimableCondition first;
    C::TodayDailyGiftClaimableCondition today;
    struct Row {
        // A plain pointer to one of the leaves above. Several rows share a leaf, so its answer
        // must follow the flags and not an earlier read.
        const C::ICondition* condition;
        std::array<bool, 6> bank;
        std::array<bool, 5> gift;
        bool expected;
    };
    // The rows change one flag at a time. The first gift needs three things: the system unlocked,
    // a gift available and the first one not yet collected; one row breaks the first of these and
    // one the last. Today's gift is true even with the unlocked flag false, as it depends on its
    // own two flags.
    const Row rows[] = {
        {&newBank, {false}, {}, true},
        {&newBank, {true}, {}, false},
        {&canOpen, {false, true, false}, {}, true},
        {&canOpen, {false, true, true}, {}, false},
        {&canOpen, {false, false, false}, {}, false},
        {&full, {false, false, false, true, false}, {}, true},
        {&full, {false, false, false, true, true}, {}, false},
        {&info, {false, false, false, false, false, false}, {}, true},
        {&info, {false, false, false, false, false, true}, {}, false},
        {&first, {}, {true, true, false}, true},
        {&first, {}, {false, true, false}, false},
        {&first, {}, {true, true, true}, false},
        {&today, {}, {false, false, false, true, false}, true},
        {&today, {}, {false, false, false, true, true}, false},
    };
    for (const Row& row : rows) {
        // Both arrays are replaced as a whole for every row, so no flag is carried over from the
        // row before.
        bank->flags = row.bank;
        gift->flags = row.gift;
        EXPECT_EQ(row.condition->isFulfilled(), row.expected) << row.condition->ToString();
    }
    EXPECT_EQ(today.ToString(), "Today's daily gift is claimable");
    EXPECT_EQ(Errors(), 0);
}

TEST_F(ConditionsTest, DroneDeliveryRows) {
    // Three flags steer the conditions. The remaining answers are fixed and fit together, nine
    // crates on a grid of 3 by 3.
    class DroneDelivery final : public Vellgate::LiveOps::Progression::IDroneDeliveryManager {
    public:
        int crateCount() const override { return 9; }
        int maxHammerSpawnsAtOneTime() const override { return 1; }
        bool droneDeliveryUnlocked() const override { return unlocked; }
        bool droneDeliveryComplete() const override { return complete; }
        bool newHammersSeen() const override { return seen; }
        float GetRequiredRunTimeForHammerSpawn(int) const override { return 0.0f; }
        int gridWidth() const override { return 3; }
        int gridHeight() const override { return 3; }
        Vellgate::Economy::LootParameters* requiredUnlock() const override { return nullptr; }
        bool droneDeliveryTabSeenAfterUnlock() const override { return false; }
        Engine::DateTime expireTime() const override { return {}; }
        const std::vector<std::optional<Vellgate::Economy::Loot>>& currentLootTable() const override { return crates; }
        bool VerifyLootTable() override { return false; }
        std::optional<Vellgate::Economy::Loot> GetLootAt(int) override { return std::nullopt; }
        bool IsCrateOpen(int) override { return false; }
        std::optional<Vellgate::Economy::Loot> OpenCrate(int) override { return std::nullopt; }
        void SetNewHammersSeen() override {}
        Engine::EventView<> onCrateOpened() override { return opened.view(); }
        bool unlocked = false, complete = false, seen = false;
        std::vector<std::optional<Vellgate::Economy::Loot>> crates;
        Engine::Event<> opened;
    };
    auto drones = std::make_shared<DroneDelivery>();
    C::DroneDeliveryUnlockedCondition::InitializeType([drones] { return drones; });
    C::DroneDeliveryNewHammersCondition::InitializeType([drones] { return drones; });
    C::DroneDeliveryUnlockSeenCondition::InitializeType(
        [this] { return std::static_pointer_cast<Save::ISaveGame>(save); });
    C::DroneDeliveryUnlockedCondition unlocked;
    C::DroneDeliveryNewHammersCondition newHammers;
    C::DroneDeliveryUnlockSeenCondition tabSeen;
    EXPECT_FALSE(unlocked.isFulfilled());
    drones->unlocked = true;
    EXPECT_TRUE(unlocked.isFulfilled());
    EXPECT_TRUE(newHammers.isFulfilled());
    drones->seen = true;
    EXPECT_FALSE(newHammers.isFulfilled()) << "seen";
    // `seen` is put back first, so that completion is the only reason left for the false answer.
    drones->seen = false;
    drones->complete = true;
    EXPECT_FALSE(newHammers.isFulfilled()) << "every crate opened";
    EXPECT_FALSE(tabSeen.isFulfilled());
    save->droneDelivery().setDroneDeliveryTabSeenAfterUnlock(true);
    EXPECT_TRUE(tabSeen.isFulfilled());
    EXPECT_EQ(unlocked.ToString(), "Drone Delivery unlocked");
    EXPECT_EQ(newHammers.ToString(), "Unused hammers not seen");
    EXPECT_EQ(tabSeen.ToString(), "Drone delivery opened since unlock");
    EXPECT_EQ(Errors(), 0);
}

// The last argument of AddTalent is the number of points at which a tier opens; a talent without
// it joins the tier before. A and B form the free tier, C and D the one at 5 points. A tier with
// enough points and no active talent makes the condition true.
TEST_F(ConditionsTest, NewTalentRowsReadTiersInOrderAgainstThePoints) {
    Vellgate::Tests::TalentStandIn talents;
    auto& first = talents.AddTalent<Vellgate::Crew::ScoreMultiplierTalent>("A", 0.1f, 0);
    talents.AddTalent<Vellgate::Crew::ScoreMultiplierTalent>("B", 0.1f);
    auto& third = talents.AddTalent<Vellgate::Crew::ScoreMultiplierTalent>("C", 0.1f, 5);
    talents.AddTalent<Vellgate::Crew::ScoreMultiplierTalent>("D", 0.1f);
    std::shared_ptr<Vellgate::Crew::ITalentService> service = talents.Service();
    // The function holds its own share of the service and would keep it alive after `talents` is
    // gone. That is why the test clears it at its end and does not leave it to TearDown.
    C::NewTalentAvailableCondition::InitializeType([service] { return service; });
    C::NewTalentAvailableCondition available;
    EXPECT_TRUE(available.isFulfilled()) << "the free tier has no active talent";
    // One active talent settles the tier: B stays inactive and is no longer offered as new.
    first.Activate();
    EXPECT_FALSE(available.isFulfilled()) << "the second tier needs 5 points";
    // The second tier opens at exactly 5 points, so the limit is inclusive.
    service->setTalentPoints(5);
    EXPECT_TRUE(available.isFulfilled());
    third.Activate();
    EXPECT_FALSE(available.isFulfilled());
    EXPECT_EQ(available.ToString(), "NewTalentAvailableCondition");
    EXPECT_EQ(Errors(), 0);
    // The service goes before the talents it initialised.
    C::NewTalentAvailableCondition::ResetTypeForTests();
}

// The condition holds a popup as an example of a class and asks whether the one on top has the
// same class. The three classes cover the cases: the same class, one derived from it and an
// unrelated one.
TEST_F(ConditionsTest, CurrentlyActivePopupRowComparesTheExactClass) {
    class ShopPopup : public Vellgate::UI::Core::PopupBase {};
    // Derived on purpose: a check by dynamic_cast would accept it, while a comparison of the exact
    // types does not.
    class SaleShopPopup final : public ShopPopup {};
    class OtherPopup final : public Vellgate::UI::Core::PopupBase {};
    // Keeps a single popup and no stack: showing one replaces the last. The pointer is not owned,
    // so the popups of the test have to stay alive while a condition may ask for them. The events
    // exist because the interface returns views of them; nothing raises them.
    class TopPopupUI final : public Vellgate::UI::Core::IUISystem {
    public:
        Vellgate::UI::Core::View* currentScreen() const override { return nullptr; }
        void HideCurrentScreen() override {}
        void KillIngameFeedback() override {}
        Vellgate::UI::Core::InGameFeedbackResources& ingameFeedbacks() override { return feedbacks; }
        Engine::EventView<Vellgate::UI::Core::View*> screenChanged() override { return _views.view(); }
        Engine::EventView<Vellgate::UI::Core::View*> popupShown() override { return _views.view(); }
        Engine::EventView<> lastPopupClosed() override { return _closed.view(); }
        Engine::EventView<Vellgate::UI::Core::View*> popupClosed() override { return _views.view(); }
        void ShowPopup(Vellgate::UI::Core::View& popup) override { top = &popup; }
        void CloseCurrentPopup() override { top = nullptr; }
        bool IsPopupActive() const override { return top != nullptr; }
        void SetLayerCamerasActive(bool) override {}
        Vellgate::UI::Core::View* currentPopup() const override { return top; }
        Vellgate::UI::Core::View* top = nullptr;
        Vellgate::UI::Core::InGameFeedbackResources feedbacks;

    private:
        Engine::Event<Vellgate::UI::Core::View*> _views;
        Engine::Event<> _closed;
    };
    auto ui = std::make_shared<TopPopupUI>();
    C::CurrentlyActivePopupCondition::InitializeType([ui] { return ui; });
    auto* shop = Engine::SceneObject::Create("ShopPopup")->AddComponent<ShopPopup>();
    SaleShopPopup sale;
    OtherPopup other;
    ShopPopup anotherShop;
    C::CurrentlyActivePopupCondition condition;
    // This object itself is never shown. The match below comes from `anotherShop`, so neither the
    // pointer nor the scene object is compared.
    condition._popup = shop;
    EXPECT_FALSE(condition.isFulfilled()) << "no popup shown";
    ui->ShowPopup(anotherShop);
    EXPECT_TRUE(condition.isFulfilled()) << "another instance of the same class";
    ui->ShowPopup(sale);
    EXPECT_FALSE(condition.isFulfilled()) << "a derived class";
    ui->ShowPopup(other);
    EXPECT_FALSE(condition.isFulfilled());
    EXPECT_EQ(condition.ToString(), "Currently active popup is ShopPopup");
    EXPECT_EQ(Errors(), 0);
}

// A leaf without its service or its reference must neither throw nor fill the log, as a condition
// may be read every frame. It answers false and reports the fault once.
TEST_F(ConditionsTest, AFaultyLeafIsFalseWithOneLogOverManyReads) {
    Vellgate::Tests::CrewStandIn crew;
    std::shared_ptr<Vellgate::Crew::ICharacterDataService> characters = crew.Service();
    // This type alone gets its service. Its two leaves then fail for other reasons: one has no
    // character set, the other names a character the crew does not have.
    C::CharacterLevelGreaterThanCondition::InitializeType([characters] { return characters; });
    Vellgate::Crew::CharacterParameters stranger;
    stranger.setName("Stranger");
    auto unknownCharacter = std::make_shared<C::CharacterLevelGreaterThanCondition>();
    unknownCharacter->_characterParameter = &stranger;
    // Every level from 0 up is greater than -1, so a character wrongly taken as level 0 would give
    // true. The false answer must come from the fault.
    unknownCharacter->_count = -1;
    // Apart from the second level condition, the leaves are left exactly as constructed, without
    // references. A new leaf that depends on a service or an asset can be added as one more line.
    const std::vector<std::shared_ptr<C::ICondition>> faulty = {
        std::make_shared<C::OnboardingCompletedCondition>(),
        std::make_shared<C::UnlockedCondition>(),
        std::make_shared<C::CharacterLevelGreaterThanCondition>(),
        unknownCharacter,
        std::make_shared<C::CharacterUnlockedAndSeenCondition>(),
        std::make_shared<C::CharacterHasPurchasableSkinCondition>(),
        std::make_shared<C::TutorialCompletedCondition>(),
        std::make_shared<C::ScriptableCondition>(),
        std::make_shared<C::SeasonActiveCondition>(),
        std::make_shared<C::BonusXpWeekendActiveCondition>(),
        std::make_shared<C::BonusXpWeekendTaggedCondition>(),
        std::make_shared<C::EventHubAttemptsRefreshedCondition>(),
        std::make_shared<C::EventHubClaimableRewardsCondition>(),
        std::make_shared<C::EventHubNewEventCondition>(),
        std::make_shared<C::ClaimableFreeFlashDealCondition>(),
        std::make_shared<C::ClaimableFreeProgressionPackCondition>(),
        std::make_shared<C::NewPiggyBankNotSeenCondition>(),
        std::make_shared<C::PiggyBankCanOpenNotSeenCondition>(),
        std::make_shared<C::PiggyBankFullNotSeenCondition>(),
        std::make_shared<C::PiggyBankInfoPopupNotSeenCondition>(),
        std::make_shared<C::FirstDailyGiftClaimableCondition>(),
        std::make_shared<C::TodayDailyGiftClaimableCondition>(),
        std::make_shared<C::CurrentlyActivePopupCondition>(),
        std::make_shared<C::NewTalentAvailableCondition>(),
        std::make_shared<C::SeasonPassHasGoldPassCondition>(),
        std::make_shared<C::SeasonPassClaimableRewardsNotSeenCondition>(),
        std::make_shared<C::DroneDeliveryNewHammersCondition>(),
        std::make_shared<C::DroneDeliveryUnlockSeenCondition>(),
        std::make_shared<C::DroneDeliveryUnlockedCondition>(),
    };
    for (std::size_t i = 0; i < faulty.size(); ++i) {
        // The journal is cleared for each leaf, so each has to make its own entry. The two level
        // conditions show that the single log is not counted per type: the first one's entry does
        // not silence the second.
        journal.clear();
        for (int frame = 0; frame < 50; ++frame)
            EXPECT_FALSE(faulty[i]->isFulfilled()) << faulty[i]->ToString();
        // Exactly one is asked for: none would hide the fault, and more would repeat it frame
        // after frame.
        EXPECT_EQ(Errors(), 1) << faulty[i]->ToString();
    }
}

// The "$type" tag selects the class of a nested condition, and the other keys fill its fields by
// name. Renaming a condition class or a field such as `_conditions` would therefore break content
// files too.
TEST_F(ConditionsTest, ATreeIsReadFromContentByTypeTagAndAnUnknownTagFailsItsLoad) {
    const auto folder = _root / "content";
    std::filesystem::create_directories(folder / "Conditions");
    std::ofstream(folder / "Conditions" / "Tree.json") << R"({"type": "ConditionDataAsset", "fields": {
        "_condition": {"$type": "AllCondition", "_conditions": [
            {"$type": "TrueCondition"},
            {"$type": "NotCondition", "_condition": {"$type": "FalseCondition"}},
            {"$type": "TotalRunsGreaterThanCondition", "_count": 4}]}}})";
    // Valid JSON with a correct outer type, so the unknown tag inside is the only thing that can
    // fail.
    std::ofstream(folder / "Conditions" / "Broken.json") << R"({"type": "ConditionDataAsset", "fields": {
        "_condition": {"$type": "NoSuchCondition"}}})";
    // Uses the default registry, where the condition types must already be registered under the
    // names written in the files.
    Engine::AssetDatabase database(folder, &Engine::TypeRegistry::Default());
    auto tree = database.Load<C::ConditionDataAsset>("Conditions/Tree");
    // Both are needed: an asset could load and still have no condition. The test stops here rather
    // than use a null pointer.
    ASSERT_TRUE(tree && tree->condition());
    // The text checks the whole tree at once: the order of the three parts, the nesting under Not
    // and the count of 4 read from the file.
    EXPECT_EQ(tree->ToString(), "(true) and (!(false)) and (total runs > 4)");
    // The fault shows at the load, so broken content does not wait for its first read to be
    // noticed.
    EXPECT_THROW(database.Load<C::ConditionDataAsset>("Conditions/Broken"), Engine::InvalidDataError);
}

class ConditionWatcherTest : public ConditionsTest {
protected:
    // The handler is a shared pointer, and the watcher is given the same pointer again to repeat
    // or end a watch. Two calls of this method make two different handlers, even for the same
    // list. `heard` is taken by reference and must exist for as long as the handler may be called.
    C::ConditionChangedHandler Recorder(std::vector<bool>& heard) {
        return std::make_shared<const std::function<void(bool)>>([&heard](bool value) { heard.push_back(value); });
    }
};

TEST_F(ConditionWatcherTest, NotifiesAtMostOnceAFrameAndNotAFlipFlop) {
    C::ConditionWatcher watcher;
    auto condition = std::make_shared<Switch>();
    std::vector<bool> heard;
    watcher.Watch(condition, Recorder(heard));
    // The value has not changed since the watch began, so nothing is heard. The later comparison
    // with a list of just one true confirms that starting a watch sends no first value.
    Step();
    condition->value = true;
    Step();
    EXPECT_EQ(heard, std::vector<bool>{true});
    // Within one frame: false, then true again before the poll.
    condition->value = false;
    condition->value = true;
    // The poll compares the value with the one last reported. The change to false and back lies
    // between two polls, so both see true and the list stays as it was.
    Step(3);
    EXPECT_EQ(heard, std::vector<bool>{true});
    // Earlier steps and the start of the watch may have read the condition already, so the
    // difference is what counts: 4 frames, 4 reads.
    const int readsBefore = condition->reads;
    Step(4);
    EXPECT_EQ(condition->reads - readsBefore, 4) << "one poll a frame";
}

TEST_F(ConditionWatcherTest, ReWatchingAfterAChangeNotifiesAtOnceAndUnwatchingStopsThePoll) {
    C::ConditionWatcher watcher;
    auto condition = std::make_shared<Switch>();
    std::vector<bool> first;
    std::vector<bool> second;
    const auto firstHandler = Recorder(first);
    watcher.Watch(condition, firstHandler);
    // The same handler for the same condition is entered once. Entered twice, it would make the
    // list below {true, true}.
    watcher.Watch(condition, firstHandler);
    condition->value = true;
    // No frame runs between the change and this call. Adding a handler makes the watcher read the
    // condition, tell the handlers already there and take the new value as the starting point. The
    // second handler starts from true and so has nothing to hear.
    watcher.Watch(condition, Recorder(second));
    EXPECT_EQ(first, std::vector<bool>{true}) << "the existing handler hears the change at once, once";
    EXPECT_TRUE(second.empty());
    EXPECT_TRUE(watcher.isWatching());

    // A watcher of its own, because the first one still has handlers and would go on reporting
    // that it is watching.
    C::ConditionWatcher lone;
    auto other = std::make_shared<Switch>();
    std::vector<bool> heard;
    // Kept in a variable, since Unwatch has to be given the very pointer that was passed to Watch.
    const auto handler = Recorder(heard);
    lone.Watch(other, handler);
    lone.Unwatch(other, handler);
    EXPECT_FALSE(lone.isWatching());
    // Changed after the last handler has left. Had the poll gone on, one of the three frames would
    // have put a true into the list.
    other->value = true;
    Step(3);
    EXPECT_TRUE(heard.empty());
}

} // namespace
} // namespace EconomyTest
