// Team strength: every ability kind in a mission or vault calculation (one
// row each, with the numbers that show its rounding), the colour bonus, the
// room's duration base, the assignment filters, the tier cache, the
// clamped multipliers and the errors.

#include "../../hideout/AssignmentStandIns.h"
#include "crew/abilities/AbilityAssigneeFilterGroup.h"
#include "crew/abilities/BuffFromOthersStrengthAbility.h"
#include "crew/abilities/BuffHackingFromVaultQualityAbility.h"
#include "crew/abilities/BuffOtherColorsAbility.h"
#include "crew/abilities/BuffOthersStrengthAbility.h"
#include "crew/abilities/BuffOthersWithOwnStrengthAbility.h"
#include "crew/abilities/BuffOthersWithSameColorAbility.h"
#include "crew/abilities/BuffSameColorAbility.h"
#include "crew/abilities/BuffSelfIfSoloAbility.h"
#include "crew/abilities/CharacterFilter.h"
#include "crew/abilities/CheaperMissionsAbility.h"
#include "crew/abilities/EffectiveAbilityParameters.h"
#include "crew/abilities/ExtraColorAbility.h"
#include "crew/abilities/FasterMissionsAbility.h"
#include "crew/abilities/IAble.h"
#include "crew/abilities/MissionAbilityCalculation.h"
#include "crew/abilities/MissionAssignmentFilter.h"
#include "crew/abilities/NoAbility.h"
#include "crew/abilities/ReduceNextMissionCooldownAbility.h"
#include "crew/abilities/RobotFilter.h"
#include "crew/abilities/VaultAbilityCalculation.h"
#include "crew/abilities/VaultAssignmentFilter.h"
#include "crew/abilities/VaultTapIncreaseAbility.h"
#include "engine/base/Errors.h"
#include "hideout/ColorAffinity.h"
#include "hideout/IMissionAssignee.h"
#include "hideout/IVaultOpeningAssignee.h"
#include "hideout/MissionRoomUpgrade.h"
#include "hideout/assignments/IAssignmentOf.h"
#include "hideout/upgrades/IVault.h"
#include "hideout/upgrades/IVaultService.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <optional>

namespace Vellgate::Tests {
namespace {

using namespace Crew::Abilities;
using Hideout::ColorAffinity;
using Hideout::Upgrades::VaultType;

// An assignee of both kinds: its power is its mission and its hacking power.
class Member final : public StandInAssignee,
                     public Hideout::IMissionAssignee,
                     public Hideout::IVaultOpeningAssignee,
                     public Hideout::IColorAffinity,
                     public IAble {
public:
    // The casts are there because the parameters hold pointers to non-const assets, while the
    // tests pass const ones. The single efficiency serves every star count, since a tier past the
    // end reads the last one.
    Member(int power, const ColorAffinity* color, const Ability* ability, float efficiency,
           const AbilityAssignmentFilter* filter = nullptr)
        : StandInAssignee("Member"), _power(power), _color(color) {
        _parameters._ability = const_cast<Ability*>(ability);
        _parameters._efficiencies = {efficiency};
        _parameters._assignmentFilter = const_cast<AbilityAssignmentFilter*>(filter);
    }
    // One number serves both kinds of assignment, so a team can go through a mission and a vault
    // calculation and be compared directly.
    int missionPowerProvided() const override { return _power; }
    int hackingPowerProvided() const override { return _power; }
    const ColorAffinity* colorAffinity() const override { return _color; }
    const EffectiveAbility* ability() const override { return &_parameters.Get(stars()); }

private:
    int _power;
    const ColorAffinity* _color;
    EffectiveAbilityParameters _parameters;
};

// Accepts every assignee and keeps no state. The mission and the vault made from it share even
// their id, so a filter can tell them apart only by the type T.
template <class T>
class KindOf final : public Hideout::Assignments::IAssignmentOf<T> {
public:
    const std::string& assignmentId() const override { return _id; }
    bool Loaded(std::span<T* const>) override { return true; }
    bool CanAssign(T&) override { return true; }
    bool CanUnassign(T&) override { return true; }
    void Assigned(T&) override {}
    void Unassigned(T&) override {}

private:
    std::string _id = "Assignment";
};

// Only the type matters to the ability under test. The time and the packets left are fixed at
// nothing.
class ActiveVault final : public Hideout::Upgrades::IVault {
public:
    explicit ActiveVault(VaultType type) : _type(type) {}
    VaultType type() const override { return _type; }
    Engine::TimeSpan timeRemaining() const override { return {}; }
    double packetsLeftToOpen() const override { return 0; }

private:
    VaultType _type;
};

class Vaults final : public Hideout::Upgrades::IVaultService {
public:
    void AddVault(VaultType, std::string_view) override {}
    Engine::EventView<> onActivatedVault() override { return _event.view(); }
    Engine::EventView<> onOpenedVault() override { return _event.view(); }
    // The interface wants a non-const pointer from a const method, which is why active is mutable.
    // Null stands for no vault being opened. The pointer leads into the optional, so it must not
    // be kept across a new emplace.
    Hideout::Upgrades::IVault* CurrentActiveVault() const override { return active ? &*active : nullptr; }
    mutable std::optional<ActiveVault> active;

private:
    Engine::Event<> _event;
};

// One asset of each kind, shared by all members of a test; the efficiency belongs to the member,
// not to the kind. An extra-colour asset carries one colour, hence two of them. Each test gets a
// fresh set, so a field changed in one test does not reach the next.
struct Kinds {
    NoAbility none;
    BuffSameColorAbility sameColor;
    BuffOthersWithSameColorAbility othersSameColor;
    BuffOthersStrengthAbility others;
    BuffOthersWithOwnStrengthAbility ownToOthers;
    BuffFromOthersStrengthAbility fromOthers;
    BuffOtherColorsAbility otherColors;
    BuffSelfIfSoloAbility solo;
    BuffHackingFromVaultQualityAbility vaultQuality;
    BuffHackingFromVaultQualityTierEfficiencyProvider tiers;
    CheaperMissionsAbility cheaper;
    FasterMissionsAbility faster;
    ReduceNextMissionCooldownAbility cooldown;
    VaultTapIncreaseAbility tap;
    ExtraColorAbility extraBlue, extraGreen;
    MissionAssignmentFilter missionOnly;
    VaultAssignmentFilter vaultOnly;
};

class AbilitiesTest : public ::testing::Test {
public:
    // Only Tier1 and Tier3 get a row, so that a test can ask for a type the table lacks. The
    // function reads vaults at each call and captures the fixture, which is why the destructor
    // takes it back.
    AbilitiesTest() {
        k.extraBlue._extraColor = &blue;
        k.extraGreen._extraColor = &green;
        k.tiers._tierBaseEfficiencies = {{VaultType::Tier1, 0.0f}, {VaultType::Tier3, 0.2f}};
        k.vaultQuality._tierEfficiencies = &k.tiers;
        BuffHackingFromVaultQualityAbility::InitializeType([this] { return vaults; });
    }
    ~AbilitiesTest() override { BuffHackingFromVaultQualityAbility::ResetTypeForTests(); }

    // A member kept by the test; null for an empty slot.
    Member* M(int power, const ColorAffinity* color, const Ability* ability = nullptr, float efficiency = 0.0f,
              const AbilityAssignmentFilter* filter = nullptr) {
        // A member without an ability gets the NoAbility asset and not null, so ability() has an
        // asset behind it for every member.
        return &members.emplace_back(power, color, ability ? ability : &k.none, efficiency, filter);
    }
    // Gives -1 for an empty slot, to keep it apart from an assignee whose strength is 0.
    std::vector<int> Strengths(const AbilityCalculation& calculation) {
        std::vector<int> strengths;
        for (const AbilityAssigneeData& data : calculation.assigneeData())
            strengths.push_back(data.empty() ? -1 : data.totalAssigneeStrength());
        return strengths;
    }

    // The colours are told apart by address; their names matter only for the texts. They and the
    // kinds are declared before the members that point to them, so they are destroyed after them.
    ColorAffinity red, green, blue, yellow;
    Kinds k;
    // A deque, because adding at the end leaves earlier elements in place. Teams hold pointers to
    // the members while more are added, and a growing vector would move them.
    std::deque<Member> members;
    std::shared_ptr<Vaults> vaults = std::make_shared<Vaults>();
    KindOf<Hideout::IMissionAssignee> mission;
    KindOf<Hideout::IVaultOpeningAssignee> vault;
};

// One row per kind: the slots' colours and their members (null: empty), in
// a mission calculation without a room upgrade, and each slot's total
// strength after it (-1 for an empty slot).
TEST_F(AbilitiesTest, EveryStrengthKindAddsWhatItsRuleSaysFromBaseAndColourOnly) {
    // The colour bonus is half the base, added first. Abilities then work on base plus colour. In
    // the last row the red member has 10 + 5 = 15 and gains 7.5, rounded to 8, from the other: 23.
    // The blue one has no bonus and gains 10 × 0.5 = 5: 15.
    struct Row {
        const char* what;
        std::vector<const ColorAffinity*> slots;
        std::vector<Hideout::IAssignee*> team;
        std::vector<int> strengths;
    };
    // Rounding differs by kind. Most of the halves here go to the even number: 3.5 to 4, 1.5 to 2,
    // 2.5 to 2. The solo ability cuts off instead, so 5 × 0.3 = 1.5 adds 1. In the row of foreign
    // colours the first red member gains 2 and the second nothing, and yellow counts as foreign
    // although its member also has green.
    const std::vector<Row> rows = {
        {"a colour bonus of 7 rounds 3.5 up", {&red}, {M(7, &red)}, {11}},
        {"a colour bonus of 5 rounds 2.5 to even", {&red}, {M(5, &red)}, {7}},
        {"no bonus on a slot of another colour or none", {&blue, nullptr}, {M(5, &red), M(5, &red)}, {5, 5}},
        {"an extra colour earns the bonus on its slot and on its own",
         {&blue, &red},
         {M(10, &red, &k.extraBlue), M(10, &red, &k.extraBlue)},
         {15, 15}},
        {"same colour boosts its holder too",
         {nullptr, nullptr, nullptr},
         {M(10, &red, &k.sameColor, 0.5f), M(6, &red), M(8, &blue)},
         {15, 9, 8}},
        {"others with the same colour never the holder",
         {nullptr, nullptr, nullptr},
         {M(10, &red, &k.othersSameColor, 0.5f), M(6, &red), M(8, &blue)},
         {10, 9, 8}},
        {"others gain 1.5 rounded to 2", {nullptr, nullptr}, {M(5, &red, &k.others, 0.3f), M(5, &blue)}, {5, 7}},
        {"others gain the holder's share",
         {nullptr, nullptr, nullptr},
         {M(10, &red, &k.ownToOthers, 0.5f), M(3, &blue), M(4, &blue)},
         {10, 8, 9}},
        {"the holder gains the others' sum, 2.5 to even",
         {nullptr, nullptr, nullptr},
         {M(4, &red, &k.fromOthers, 0.25f), M(5, &blue), M(5, &blue)},
         {6, 5, 5}},
        {"alone, 1.5 truncated to 1", {nullptr, nullptr}, {M(5, &red, &k.solo, 0.3f), nullptr}, {6, -1}},
        {"not alone beside an assignee of no strength",
         {nullptr, nullptr},
         {M(5, &red, &k.solo, 0.3f), M(0, &blue)},
         {5, 0}},
        {"each foreign colour boosts its first bringer once",
         {nullptr, nullptr, nullptr, nullptr, nullptr},
         {M(10, &green, &k.otherColors, 0.5f), M(4, &red), M(6, &red), M(8, &blue), M(2, &yellow, &k.extraGreen)},
         {10, 6, 6, 12, 3}},
        {"abilities read base and colour, not each other's gains",
         {&red, nullptr},
         {M(10, &red, &k.others, 0.5f), M(10, &blue, &k.others, 0.5f)},
         {23, 15}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        MissionAbilityCalculation calculation(row.team, &mission, row.slots, nullptr);
        EXPECT_EQ(Strengths(calculation), row.strengths);
        // Adds up the expected slots, leaving out the -1 of the empty ones. Without a room upgrade
        // the team's total is just this sum.
        int total = 0;
        for (int strength : row.strengths)
            total += strength > 0 ? strength : 0;
        EXPECT_EQ(calculation.totalStrength(), total);
    }
}

// Cost, duration and cooldown start at 1 and shrink by factors: 0.1 and 0.2 cheaper leave 0.9 ×
// 0.8 = 0.72, not 0.7. The tap increase starts at 0 and is a plain sum. A room's reduction is the
// first factor of the duration, so 20 % and 0.25 leave 0.8 × 0.75 = 0.6.
TEST_F(AbilitiesTest, MultiplierKindsSetTheirHoldersValueAndNeverGoBelowZero) {
    Hideout::MissionRoomUpgrade room;
    // Replaced by each row's own reduction in the loop. The power boost stays, but it changes
    // nothing in the rows, whose members have a power of 0.
    room._missionDurationReduction = 20.0f;
    room._powerBoost = 25.0f;
    struct Row {
        const char* what;
        std::vector<Hideout::IAssignee*> team;
        float reduction;
        float cost, duration, cooldown, tap;
    };
    // An efficiency of 1.5 would make the cost factor −0.5 and a room reduction of 150 % the
    // duration factor −0.5. Both are held at 0, as a negative cost or time has no meaning.
    const std::vector<Row> rows = {
        {"faster 0.25 in a room of 20 %", {M(0, &red, &k.faster, 0.25f)}, 20.0f, 1.0f, 0.8f * 0.75f, 1.0f, 0.0f},
        {"cheaper 0.1 and 0.2",
         {M(0, &red, &k.cheaper, 0.1f), M(0, &red, &k.cheaper, 0.2f)},
         0.0f,
         0.9f * 0.8f,
         1.0f,
         1.0f,
         0.0f},
        {"cooldown 0.3 and the taps summed",
         {M(0, &red, &k.cooldown, 0.3f), M(0, &red, &k.tap, 0.2f), M(0, &red, &k.tap, 0.1f)},
         0.0f,
         1.0f,
         1.0f,
         0.7f,
         0.3f},
        {"no assignee: the room's base only", {nullptr}, 20.0f, 1.0f, 0.8f, 1.0f, 0.0f},
        {"a cost efficiency above 1 reads as free, not paid back",
         {M(0, &red, &k.cheaper, 1.5f)},
         0.0f,
         0.0f,
         1.0f,
         1.0f,
         0.0f},
        {"a duration efficiency above 1 reads as instant",
         {M(0, &red, &k.faster, 1.2f), M(0, &red, &k.cooldown, 3.0f)},
         0.0f,
         1.0f,
         0.0f,
         0.0f,
         0.0f},
        {"a room reduction above 100 % reads as instant", {M(0, &red)}, 150.0f, 1.0f, 0.0f, 1.0f, 0.0f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        room._missionDurationReduction = row.reduction;
        // The slot list must be as long as the team. Its entries are null pointers, so no slot has
        // a colour and no bonus is earned.
        MissionAbilityCalculation calculation(row.team, &mission, std::vector<const ColorAffinity*>(row.team.size()),
                                              &room);
        EXPECT_FLOAT_EQ(calculation.totalMissionCostMultiplier(), row.cost);
        EXPECT_FLOAT_EQ(calculation.totalMissionDurationMultiplier(), row.duration);
        EXPECT_FLOAT_EQ(calculation.totalMissionCooldownDurationMultiplier(), row.cooldown);
        EXPECT_FLOAT_EQ(calculation.totalHackingTapMultiplierIncrease(), row.tap);
    }
    room._missionDurationReduction = 0.0f;
    std::vector<Hideout::IAssignee*> boosted = {M(30, &red)};
    // 30 × 1.25 = 37.5. The slot has no colour and the member no ability, so the whole gain comes
    // from the room.
    EXPECT_EQ(MissionAbilityCalculation(boosted, &mission, {nullptr}, &room).totalStrength(), 38)
        << "the room's 25 % boost: 37.5 to the even 38";
}

TEST_F(AbilitiesTest, TheVaultQualityKindCountsTheActiveVaultsTierAndFiltersKeepKindsToTheirAssignments) {
    std::vector<Hideout::IAssignee*> team = {M(10, &red, &k.vaultQuality, 0.1f), M(10, &blue)};
    // Without an active vault even the member's own 0.1 counts for nothing, so the strength stays
    // at 10 and does not become 11.
    EXPECT_EQ(Strengths(VaultAbilityCalculation(team, &vault)), (std::vector<int>{10, 10})) << "no active vault";
    vaults->active.emplace(VaultType::Tier3);
    EXPECT_EQ(Strengths(VaultAbilityCalculation(team, &vault)), (std::vector<int>{13, 10})) << "(0.2 + 0.1) × 10";
    // An active vault whose type has no row is an error in the table and is raised while the
    // calculation is built. It is not read as an efficiency of 0, unlike having no vault at all.
    vaults->active.emplace(VaultType::Gold);
    try {
        (void)VaultAbilityCalculation(team, &vault);
        ADD_FAILURE() << "no row for Gold";
    } catch (const Engine::UnassignedReferenceError& error) {
        EXPECT_STREQ(error.what(), "Unknown vaultType Gold");
    }

    // The same team gives two results. On the mission only the third member's 0.1 works and adds 1
    // to each of the others; on the vault only the first one's 0.5 works and adds 5. The holder
    // never gains from its own ability.
    std::vector<Hideout::IAssignee*> filtered = {M(10, &red, &k.others, 0.5f, &k.vaultOnly), M(10, &red),
                                                 M(10, &red, &k.others, 0.1f, &k.missionOnly)};
    EXPECT_EQ(Strengths(MissionAbilityCalculation(filtered, &mission, {nullptr, nullptr, nullptr}, nullptr)),
              (std::vector<int>{11, 11, 10}))
        << "the vault-only ability does nothing on a mission";
    EXPECT_EQ(Strengths(VaultAbilityCalculation(filtered, &vault)), (std::vector<int>{10, 15, 15}))
        << "and the mission-only one nothing on the vault";
    // No assignment is not a mission, so the filter refuses null instead of reading through it.
    EXPECT_FALSE(k.missionOnly.ShouldAffect(nullptr));
}

TEST_F(AbilitiesTest, TiersAreMadeOnceAndTheCalculationsRefuseBadShapes) {
    EffectiveAbilityParameters parameters;
    parameters._ability = &k.others;
    parameters._efficiencies = {0.0f, 0.1f, 0.2f};
    // Three efficiencies make tiers 0 to 2, and a higher number is held at the last. Comparing
    // addresses shows that 7 and 2 share one cached object and that a later Get leaves an earlier
    // reference valid.
    const EffectiveAbility& tier7 = parameters.Get(7);
    EXPECT_EQ(&parameters.Get(7), &tier7) << "the same object every time";
    EXPECT_EQ(&parameters.Get(2), &tier7) << "tier 7 reads the last, tier 2";
    EXPECT_FLOAT_EQ(tier7.efficiency(), 0.2f);
    EffectiveAbilityParameters empty;
    // Without any efficiencies there is no last tier to fall back on, so each tier reads as 0 and
    // does not fail.
    EXPECT_EQ(empty.Get(0).efficiency(), 0.0f);
    EXPECT_EQ(empty.Get(5).efficiency(), 0.0f);
    EXPECT_EQ(EffectiveAbility(&k.others, 0.125f).GetDisplayedEfficiency(), "12") << "12.5 to the even 12";

    std::vector<Hideout::IAssignee*> three = {M(1, &red), M(1, &red), M(1, &red)};
    try {
        (void)MissionAbilityCalculation(three, &mission, {nullptr, nullptr}, nullptr);
        ADD_FAILURE() << "three assignees in two slots";
    } catch (const Engine::ArgumentError& error) {
        EXPECT_STREQ(error.what(), "Assignee collection size doesn't match slots size! (3 vs 2)");
    }
    // A vault team has bounds at both ends. Five null entries are refused as well, so the limit is
    // on the number of places and not on the assignees in them.
    std::vector<Hideout::IAssignee*> none, five(5, nullptr);
    EXPECT_THROW((void)VaultAbilityCalculation(none, &vault), Engine::IndexOutOfRangeError);
    EXPECT_THROW((void)VaultAbilityCalculation(five, &vault), Engine::IndexOutOfRangeError);
}

// An empty group follows the usual logic: Any finds no filter that agrees and refuses, All finds
// none that objects and accepts. A group left without filters therefore means opposite things in
// the two modes.
TEST_F(AbilitiesTest, FilterGroupsAndTextsFollowTheirModesAndKeys) {
    CharacterFilter characters;
    RobotFilter robots;
    AbilityAssigneeFilterGroup group;
    Member* someone = M(1, &red);
    group._assigneeFilterMode = AbilityAssigneeFilterGroup::FilterMode::Any;
    EXPECT_FALSE(group.ShouldAffect(someone)) << "Any of nothing";
    group._assigneeFilterMode = AbilityAssigneeFilterGroup::FilterMode::All;
    EXPECT_TRUE(group.ShouldAffect(someone)) << "All of nothing";
    group._assigneeFilters = {&characters, &robots};
    EXPECT_FALSE(group.ShouldAffect(someone));
    // A value outside the enum, as broken asset data could hold, throws and does not quietly count
    // as one of the modes.
    group._assigneeFilterMode = static_cast<AbilityAssigneeFilterGroup::FilterMode>(7);
    EXPECT_THROW((void)group.ShouldAffect(someone), Engine::ArgumentOutOfRangeError);
    EXPECT_FALSE(characters.ShouldAffect(nullptr));
    EXPECT_FALSE(robots.ShouldAffect(nullptr));

    // Other members of the holder's colour that the group refuses gain nothing.
    group._assigneeFilterMode = AbilityAssigneeFilterGroup::FilterMode::Any;
    group._assigneeFilters = {&characters};
    // The ability keeps only a pointer to this local group, so both calculations and texts that
    // use the ability have to come before the end of the test. A Member is no character to the
    // filter, so the second red one stays at 6, where it would reach 9 without the group.
    k.othersSameColor._assigneeFilter = &group;
    std::vector<Hideout::IAssignee*> team = {M(10, &red, &k.othersSameColor, 0.5f), M(6, &red)};
    EXPECT_EQ(Strengths(MissionAbilityCalculation(team, &mission, {nullptr, nullptr}, nullptr)),
              (std::vector<int>{10, 6}));

    // Known keys give a pattern and others come back in brackets, so the brackets in a result show
    // that a name was itself looked up as a key and not inserted raw.
    auto text = [](std::string_view key) -> std::string {
        if (key == "Same") return "Boosts the other {0} crew by {1}%";
        if (key == "Extra") return "Also counts as {0}";
        if (key == "Plain") return "{0}% faster";
        return "[" + std::string(key) + "]";
    };
    red.displayName = "Red";
    blue.displayName = "Blue";
    k.othersSameColor._descriptionWithEfficiency = "Same";
    // This kind fills {0} with the holder's colour, taken from the member passed in, and {1} with
    // the percentage. A kind without a colour, such as the faster missions below, has the
    // percentage in {0}. Texts must follow the order of their kind.
    EXPECT_EQ(k.othersSameColor.GetDescriptionWithEfficiency(text, someone, 0.25f),
              "Boosts the other [Red] crew by 25%");
    k.extraBlue._description = "Extra";
    // The efficiency of 0.5 does not appear: this kind reads _description and fills in its extra
    // colour, not the holder's.
    EXPECT_EQ(EffectiveAbility(&k.extraBlue, 0.5f).GetDescriptionWithEfficiency(text, someone), "Also counts as [Blue]")
        << "the extra colour's description, also with an efficiency";
    k.faster._descriptionWithEfficiency = "Plain";
    k.faster._displayName = "Name";
    EXPECT_EQ(EffectiveAbility(&k.faster, 0.15f).GetDescriptionWithEfficiency(text, someone), "15% faster");
    EXPECT_EQ(EffectiveAbility(&k.faster, 0.15f).GetName(text), "[Name]");
}

} // namespace
} // namespace Vellgate::Tests
