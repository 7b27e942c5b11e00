// One crew character over its saved state: stars, the next level and its
// purchase (the wallet, the tokens, the analytics and the event, or
// nothing at all), unlocking, the newly-upgradeable badge, skins, and the
// colour rule and mission power it brings to the hideout.

#include "CrewServices.h"
#include "crew/abilities/ColorAffinityExtensions.h"
#include "crew/abilities/EffectiveAbilityParameters.h"
#include "crew/abilities/ExtraColorAbility.h"
#include "crew/abilities/NoAbility.h"
#include "hideout/ColorAffinity.h"

#include <gtest/gtest.h>

namespace Vellgate::Tests {
namespace {

using Crew::CharacterData;
using Crew::CharacterState;
using Crew::UnlockCelebrationState;

class CharacterDataTest : public ::testing::Test {
protected:
    CharacterDataTest() {
        // Level L costs 10 × L coins and grants L / 10 + 1 tokens.
        Crew::CharacterParameters& aria = crew.Add("CharAria", "Aria", false, 30);
        for (auto& row : aria._characterEvolutions->_evolutions[0]._levels) {
            // The level is the row's position plus one, taken from its address: the first row is
            // level 1. The tenth row therefore costs 100 coins and grants 10 / 10 + 1 = 2 tokens.
            const int level = static_cast<int>(&row - aria._characterEvolutions->_evolutions[0]._levels.data()) + 1;
            row._levelUpPrice = {Economy::CurrencyItem(nullptr, 10 * level)};
            row._multiplierTokensAwarded = level / 10 + 1;
        }
        crew.Add("CharNilo", "Nilo", true);
        // The events are raised by the service, not the character, so one subscription hears every
        // character and the id in the text tells them apart.
        leveledUp = crew.Service()->onCharacterLeveledUp().Subscribe(
            [this](auto&, const Crew::CharacterLeveledUpEventArgs& args) {
                events.push_back("leveled up " + args.characterData->id());
            });
        unlocked = crew.Service()->onCharacterUnlocked().Subscribe(
            [this](auto&, const Crew::CharacterUnlockedEventArgs& args) {
                events.push_back("unlocked " + args.characterData->id());
            });
    }
    CharacterData& Aria() { return crew.Get("CharAria"); }
    // Writes the state directly, unlocked and celebrated, without going through a purchase; tests
    // use it to start from a chosen level.
    void SetLevel(int level) { Aria().setCharacterState(CharacterState(true, true, level)); }

    // Declared before crew, so the services exist before any character is made and are destroyed
    // after the crew.
    CrewServices services;
    CrewStandIn crew;
    std::vector<std::string> events;
    // The subscriptions come after events, so they are destroyed first and no handler can outlive
    // the list it appends to.
    Engine::Subscription leveledUp;
    Engine::Subscription unlocked;
};

TEST_F(CharacterDataTest, StarsComeEveryTenLevelsAndTheNextLevelIsTheTablesNextRow) {
    struct Row {
        int level;
        int stars;
        bool giveStarNextLevel;
        bool hasNextLevel;
        int missionPower;
    };
    // Stars are level / 10 in whole numbers, so 9 and 19 stand just before a star. Level 30
    // announces none, since no row follows it. The mission power is 10 times the level.
    for (const Row r : {Row{1, 0, false, true, 10}, Row{9, 0, true, true, 90}, Row{10, 1, false, true, 100},
                        Row{19, 1, true, true, 190}, Row{29, 2, true, true, 290}, Row{30, 3, false, false, 300}}) {
        SCOPED_TRACE(r.level);
        SetLevel(r.level);
        EXPECT_EQ(Aria().stars(), r.stars);
        EXPECT_EQ(Aria().giveStarNextLevel(), r.giveStarNextLevel);
        EXPECT_EQ(Aria().hasNextLevel(), r.hasNextLevel);
        EXPECT_EQ(Aria().missionPowerProvided(), r.missionPower);
        // Only asked below the maximum, as level 30 has no next row. The price belongs to the
        // level being bought: at level 9 it is 10 × 10 = 100.
        if (r.hasNextLevel) {
            EXPECT_EQ(Aria().nextLevel()->levelUpPrice()[0].count(), 10 * (r.level + 1));
        }
    }
    EXPECT_EQ(Aria().maxLevel(), 30);
    EXPECT_EQ(Aria().maxStars(), 3);
}

// Level, maximum, assignment and wallet decide the purchase; a refused one
// changes nothing, a bought one runs every step once, in order (the check
// of the next level after the spend is the badge's memory).
TEST_F(CharacterDataTest, APurchaseIsRefusedAtTheMaximumOnAMissionOrShortOfCoinsAndOtherwiseRunsOnce) {
    struct Row {
        const char* name;
        int level;
        bool assigned;
        int coins;
        bool canLevelUp;
        bool bought;
        std::vector<std::string> journal; // of the purchase alone
    };
    // The maximum and the mission refuse before the wallet is touched, hence their empty journals.
    // A shortage of coins is found by the spend itself, so that attempt is journaled: 39 coins
    // against 40.
    const Row rows[] = {
        {"at the maximum", 30, false, 10000, false, false, {}},
        {"on a mission", 3, true, 10000, false, false, {}},
        {"short of coins", 3, false, 39, false, false, {"spend CharacterData 'CharAria Level 4' 40"}},
        {"exactly enough",
         3,
         false,
         40,
         true,
         true,
         {"spend CharacterData 'CharAria Level 4' 40", "can spend 50", "tokens 1",
          "CharacterLevelUp CharacterName=Aria NewEvolution=0 NewLevel=4", "snapshot CharacterLeveledUp"}},
        {"the tenth level",
         9,
         false,
         100,
         true,
         true,
         {"spend CharacterData 'CharAria Level 10' 100", "can spend 110", "tokens 2",
          "CharacterLevelUp CharacterName=Aria NewEvolution=1 NewLevel=10", "snapshot CharacterLeveledUp"}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        SetLevel(r.level);
        // Rows share one fixture, so the assignment made for "on a mission" would otherwise block
        // the rows after it.
        services.links->links.clear();
        if (r.assigned) services.Assign("CharAria");
        services.wallet->balance = r.coins;
        EXPECT_EQ(Aria().canLevelUp(), r.canLevelUp);
        // Cleared after canLevelUp has been asked, because its question to the wallet is journaled
        // too and is not part of the purchase.
        services.journal.clear();
        events.clear();
        const bool bought = r.bought;
        EXPECT_EQ(Aria().TryPurchaseLevel(), bought);
        EXPECT_EQ(services.journal, r.journal);
        EXPECT_EQ(Aria().level(), bought ? r.level + 1 : r.level);
        // The bought rows start with exactly the price, so 0 must remain; a second charge or a
        // wrong price would show.
        EXPECT_EQ(services.wallet->balance, bought ? 0 : r.coins);
        EXPECT_EQ(events, bought ? std::vector<std::string>{"leveled up CharAria"} : std::vector<std::string>{});
        EXPECT_EQ(*Aria().characterState(), CharacterState(true, true, Aria().level())) << "the flags are kept";
    }
    EXPECT_EQ(Aria().stars(), 1) << "level 10 brought the first star";
}

TEST_F(CharacterDataTest, AssignedOrLockedCharactersAreNotAssignableNorUpgradeable) {
    // Far more coins than any level costs, so each refusal below comes from the lock or the
    // assignment and not from the wallet.
    services.wallet->balance = 10000;
    EXPECT_FALSE(Aria().isUnlocked());
    EXPECT_FALSE(Aria().isAssignable());
    EXPECT_FALSE(Aria().canLevelUp()) << "locked";
    SetLevel(3);
    EXPECT_TRUE(Aria().isAssignable());
    EXPECT_EQ(Aria().currentAssignment(), nullptr);
    services.Assign("CharAria");
    EXPECT_EQ(Aria().currentAssignment(), &services.mission);
    EXPECT_FALSE(Aria().isAssignable());
    // Replaces the link to the real mission. The id leads to no registered assignment, so Aria
    // counts as free and can be levelled again.
    services.links->SetAssigned("CharAria", "GoneMission", 0);
    EXPECT_EQ(Aria().currentAssignment(), nullptr) << "a link to an unregistered assignment is none";
    EXPECT_TRUE(Aria().canLevelUp());
}

TEST_F(CharacterDataTest, UnlockingTwiceStoresOnceMarksTheCharacterNewAndRaisesOnce) {
    EXPECT_EQ(Aria().unlockCelebrationState(), UnlockCelebrationState::Locked);
    Aria().Unlock();
    Aria().Unlock();
    EXPECT_EQ(events, std::vector<std::string>{"unlocked CharAria"});
    EXPECT_TRUE(crew.inventory.IsNew("CharAria"));
    // The second flag records the celebration. It is still false here, which makes the state
    // Pending until UnlockCelebrated is called.
    EXPECT_EQ(*Aria().characterState(), CharacterState(true, false, 1));
    EXPECT_EQ(Aria().unlockCelebrationState(), UnlockCelebrationState::Pending);
    Aria().UnlockCelebrated();
    EXPECT_EQ(Aria().unlockCelebrationState(), UnlockCelebrationState::Completed);

    // Unlocked from the start whatever the save says; its unlock still runs once.
    CharacterData& nilo = crew.Get("CharNilo");
    EXPECT_TRUE(nilo.isUnlocked());
    // Nilo has nothing to celebrate, so the state is Completed although no celebration was ever
    // reported.
    EXPECT_EQ(nilo.unlockCelebrationState(), UnlockCelebrationState::Completed);
    events.clear();
    // The saved unlock flag decides whether this runs, not isUnlocked(), which is already true.
    // The first call stores the flag, marks Nilo new and raises the event; the second finds it
    // stored and does nothing.
    nilo.Unlock();
    nilo.Unlock();
    EXPECT_EQ(events, std::vector<std::string>{"unlocked CharNilo"});
    EXPECT_TRUE(crew.inventory.IsNew("CharNilo"));
    EXPECT_EQ(nilo.unlockCelebrationState(), UnlockCelebrationState::Completed);
    EXPECT_EQ(nilo.ToString(), "Nilo (CharNilo), unlocked, level 1");
    EXPECT_EQ(crew.Get("CharAria").ToString(), "Aria (CharAria), unlocked, level 1");
}

TEST_F(CharacterDataTest, TheNewlyUpgradeableBadgeRisesOnTheChangeToUpgradeableAndStaysUntilSeen) {
    SetLevel(3);
    services.wallet->balance = 0;
    // This read matters beyond its result: the badge compares with the previous check, so "not
    // upgradeable" has to be remembered before the coins arrive.
    EXPECT_FALSE(Aria().newlyUpgradeable());
    services.wallet->balance = 1000;
    EXPECT_TRUE(Aria().newlyUpgradeable()) << "became upgradeable";
    services.wallet->balance = 0;
    EXPECT_TRUE(Aria().newlyUpgradeable()) << "stays until seen";
    Aria().Seen();
    // Seen lowers the badge, and this check with an empty wallet sets up the next rise when the
    // coins return.
    EXPECT_FALSE(Aria().newlyUpgradeable());
    services.wallet->balance = 1000;
    EXPECT_TRUE(Aria().newlyUpgradeable());
    Aria().Seen();
    // Level 4 costs 40 of the 1000 coins, and the remaining 960 still cover the 50 for level 5.
    // The purchase itself checks the next level after spending, so the later read finds no change
    // to report.
    ASSERT_TRUE(Aria().TryPurchaseLevel());
    EXPECT_TRUE(Aria().canLevelUp()) << "can still level";
    EXPECT_FALSE(Aria().newlyUpgradeable()) << "a purchase never raises the badge";

    CharacterData& nilo = crew.Get("CharNilo");
    EXPECT_TRUE(nilo.newlyUpgradeable()) << "the first check after start-up of a free, affordable character";
}

TEST_F(CharacterDataTest, SelectingAnotherSkinRaisesThePresentationThenTheSkinAndTheSameSkinNothing) {
    // The character's skin list holds a plain pointer, so this local has to own the skin for as
    // long as the test uses it.
    auto second = std::make_unique<Crew::CharacterSkinParameters>();
    second->setName("AriaStreet");
    // The accessor gives a const view, hence the cast. The service already exists at this point,
    // so the test also relies on skins being looked up when asked for and not copied at
    // construction.
    const_cast<Crew::CharacterParameters&>(Aria().characterParameters())._skins.push_back(second.get());
    std::vector<std::string> raised;
    Engine::Subscription presentation = Aria().onPresentationChanged().Subscribe([&](Engine::SceneObject* m) {
        raised.push_back(m == second->characterModelTemplate ? "presentation AriaStreet's model" : "presentation ?");
    });
    Engine::Subscription skin = Aria().onSelectedSkinChanged().Subscribe(
        [&](const Crew::CharacterSkinParameters& s) { raised.push_back("skin " + s.id()); });

    EXPECT_EQ(Aria().GetSelectedSkinData()->id(), "CharAriaSkin") << "the first skin without a choice";
    // Nothing is stored yet, but this is the skin already worn as the default, so choosing it
    // counts as no change.
    Aria().SelectSkin("CharAriaSkin");
    EXPECT_TRUE(raised.empty());
    Aria().SelectSkin("AriaStreet");
    EXPECT_EQ(raised, (std::vector<std::string>{"presentation AriaStreet's model", "skin AriaStreet"}));
    EXPECT_EQ(Aria().GetSelectedSkinData(), second.get());
    EXPECT_EQ(crew.save.selectedSkins()->find("CharAria")->second, "AriaStreet");
    Aria().SelectSkin("AriaStreet");
    EXPECT_EQ(raised.size(), 2u);
    try {
        // The skin has to be found before anything is stored or raised; otherwise the save would
        // name a skin that does not exist.
        Aria().SelectSkin("Gone");
        ADD_FAILURE() << "an unknown skin";
    } catch (const Engine::ArgumentError& error) {
        EXPECT_EQ(error.paramName(), "skinId");
        EXPECT_STREQ(error.what(), "Character CharAria does not have a skin with the name: Gone");
    }
    EXPECT_EQ(crew.save.selectedSkins()->find("CharAria")->second, "AriaStreet") << "nothing stored";
}

TEST_F(CharacterDataTest, MissingServicesOrDataAreNamedArgumentErrors) {
    // Hides the fixture's list of the same name; here it is the service, passed as the object that
    // raises the character's events.
    Crew::ICharacterEventInvoker& events = *crew.Service();
    const Crew::CharacterParameters& parameters = Aria().characterParameters();
    struct Row {
        const Crew::CharacterParameters* parameters;
        Crew::ICharacterSaveData* save;
        Economy::INewItemFlags* inventory;
        Crew::ICharacterEventInvoker* invoker;
        const char* name;
    };
    // Each row leaves out exactly one argument. A missing save and a missing inventory are both
    // reported as "saveGame".
    for (const Row r : {Row{&parameters, nullptr, &crew.inventory, &events, "saveGame"},
                        Row{&parameters, &crew.save, nullptr, &events, "saveGame"},
                        Row{nullptr, &crew.save, &crew.inventory, &events, "parameters"},
                        Row{&parameters, &crew.save, &crew.inventory, nullptr, "characterEvents"}}) {
        try {
            CharacterData character(r.parameters, r.save, r.inventory, r.invoker);
            ADD_FAILURE() << r.name;
        } catch (const Engine::ArgumentError& error) {
            EXPECT_EQ(error.paramName(), r.name);
        }
    }
}

// A blue robot with the extra colour yellow, as the colour rule sees
// assignees: its ability's extra colour first, then its own colour.
class Robot final : public Hideout::IMissionAssignee, public Hideout::IColorAffinity, public Crew::Abilities::IAble {
public:
    // Returned by reference, so the text has to live in the member _id and not in a temporary.
    const std::string& assigneeId() const override { return _id; }
    bool isUnlocked() const override { return true; }
    bool isAssignable() const override { return true; }
    int stars() const override { return 0; }
    int maxStars() const override { return 0; }
    int missionPowerProvided() const override { return power; }
    const Hideout::ColorAffinity* colorAffinity() const override { return color; }
    const Crew::Abilities::EffectiveAbility* ability() const override {
        // Reads tier 0 whatever the stars, and null parameters stand for an assignee without any
        // ability.
        return parameters ? &parameters->Get(0) : nullptr;
    }
    // The pointers are not owned: the tests set them to their own locals, which must stay alive
    // while the robot is asked.
    const Hideout::ColorAffinity* color = nullptr;
    const Crew::Abilities::EffectiveAbilityParameters* parameters = nullptr;
    int power = 0;

private:
    std::string _id = "Robot";
};

TEST(ColorAffinityTest, AnAssigneeMatchesItsExtraColourAndItsOwnAndNothingWithoutAColourOrAssignee) {
    Hideout::ColorAffinity blue, yellow, red;
    Crew::Abilities::ExtraColorAbility extraYellow;
    extraYellow._extraColor = &yellow;
    Crew::Abilities::EffectiveAbilityParameters grantsYellow;
    grantsYellow._ability = &extraYellow;
    // One entry is enough, as the robot asks only for tier 0.
    grantsYellow._efficiencies = {1.0f};
    Robot robot;
    robot.color = &blue;
    robot.parameters = &grantsYellow;

    using Crew::Abilities::ColorAffinityExtensions;
    // Starts at a colour no match should return, so each call visibly writes it: the matching
    // colour on success, null on failure.
    const Hideout::ColorAffinity* matched = &red;
    EXPECT_TRUE(ColorAffinityExtensions::Matches(&yellow, &robot, matched));
    EXPECT_EQ(matched, &yellow);
    EXPECT_TRUE(ColorAffinityExtensions::Matches(&blue, &robot, matched));
    EXPECT_EQ(matched, &blue);
    EXPECT_FALSE(ColorAffinityExtensions::Matches(&red, &robot, matched));
    EXPECT_EQ(matched, nullptr);
    EXPECT_FALSE(ColorAffinityExtensions::Matches(nullptr, &robot, matched)) << "a slot without a colour";
    EXPECT_FALSE(ColorAffinityExtensions::Matches(&blue, nullptr)) << "no assignee";

    Crew::Abilities::NoAbility none;
    Crew::Abilities::EffectiveAbilityParameters noExtra;
    noExtra._ability = &none;
    // With NoAbility only the robot's own colour is left, so yellow stops matching while blue
    // still does. The empty efficiency table does not get in the way of asking for tier 0.
    robot.parameters = &noExtra;
    EXPECT_FALSE(ColorAffinityExtensions::Matches(&yellow, &robot));
    EXPECT_TRUE(ColorAffinityExtensions::Matches(&blue, &robot));
}

TEST(MissionPowerTest, TheRoomsBoostRaisesThePowerRoundedHalfToEvenReadAtEveryCall) {
    // GetMissionPower receives only the assignee and finds the mission room by itself, so these
    // services have to exist while it is called.
    CrewServices services;
    Robot robot;
    struct Row {
        int roomLevel, power, missionPower;
    };
    // 37.5 rounds to the even 38, 33.75 to 34; 12.5 would round to 12.
    for (const Row r : {Row{0, 30, 30}, Row{1, 30, 38}, Row{2, 30, 34}, Row{1, 10, 12}, Row{1, 0, 0}, Row{5, 30, 30}}) {
        // The level changes between calls on the same robot, so a boost remembered from an earlier
        // row would give a wrong result.
        services.missionRoom->setCurrentLevel(r.roomLevel);
        robot.power = r.power;
        EXPECT_EQ(Hideout::AssigneeExtensions::GetMissionPower(robot), r.missionPower) << r.roomLevel << " " << r.power;
    }
}

TEST(EffectiveAbilityTest, EachTierIsMadeOnceAndTiersBeyondTheTableReadItsEnds) {
    Crew::Abilities::NoAbility none;
    Crew::Abilities::EffectiveAbilityParameters parameters;
    parameters._ability = &none;
    parameters._efficiencies = {0.0f, 0.1f, 0.2f};
    const Crew::Abilities::EffectiveAbility& tier1 = parameters.Get(1);
    // Addresses are compared, not values: callers may keep the reference, so asking for the tier
    // again must not replace the object.
    EXPECT_EQ(&parameters.Get(1), &tier1) << "the same object";
    EXPECT_FLOAT_EQ(tier1.efficiency(), 0.1f);
    EXPECT_EQ(tier1.ability(), &none);
    // Three efficiencies make tiers 0 to 2. Tier 7 is read as 2 and tier -1 as 0, and each yields
    // the very object of that end tier.
    EXPECT_EQ(&parameters.Get(7), &parameters.Get(2));
    EXPECT_EQ(&parameters.Get(-1), &parameters.Get(0));
    // The display text is the efficiency as a percentage without a sign: 0.2 becomes "20".
    EXPECT_EQ(parameters.Get(2).GetDisplayedEfficiency(), "20");
    Crew::Abilities::EffectiveAbilityParameters empty;
    // An empty table has no ends to fall back on, so any tier reads as efficiency 0 instead of
    // failing.
    EXPECT_FLOAT_EQ(empty.Get(3).efficiency(), 0.0f);
}

} // namespace
} // namespace Vellgate::Tests
