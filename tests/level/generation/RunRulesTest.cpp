/*
 * Drives three rule sets that decide what the next chunk should be like. A test passes in the
 * parent node and a cookie, in which the normal rules keep their memory between calls, and checks
 * the choice that comes back. For the normal rules, Next makes one such step and Child turns its
 * answer into the parent of the following one. Settings must be complete before the first step,
 * because Rules() builds its objects once and keeps them. Random choices are made repeatable by
 * seeding the shared generator.
 */
#include "TestUnlocks.h"
#include "VisitedAreas.h"
#include "economy/records/IUnlockService.h"
#include "engine/base/Errors.h"
#include "engine/base/Random.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "level/chunks/IntroLevelChunk.h"
#include "level/generation/ChunkRuleSelectionParameters.h"
#include "level/generation/ForcedChunkSelectionParameters.h"
#include "level/generation/ILevelChunkDataProvider.h"
#include "level/generation/LevelDifficultyData.h"
#include "level/generation/LevelGenerationParameters.h"
#include "level/generation/LevelGenerationSettingsData.h"
#include "level/generation/LevelTreeNode.h"
#include "level/generation/NormalRunRules.h"
#include "level/generation/RandomRunRules.h"
#include "level/generation/SequentialRunRules.h"
#include "level/generation/WorldZoneDataProvider.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Vellgate::Level;
using namespace Vellgate::Level::Generation;
using Vellgate::Core::Util::Range;
using Cookie = NormalRunRules::NormalRuleCookie;

// The rules ask for worlds only: every zone of an unlocked world counts.
class Unlocks : public Vellgate::Tests::TestUnlocks {
public:
    Unlocks() {
        worlds = LevelWorld::Main | LevelWorld::Rooftops;
        zonesFollowWorlds = true;
    }
};

// The chunk is null unless given. The rules can work from the node's own zone, section and
// distances, and the intro test is the one that passes a real chunk.
std::shared_ptr<LevelTreeNode> Node(LevelZone zone, LevelZoneSection section, float distanceSinceZoneChange = 0.0f,
                                    std::shared_ptr<IRuleCookie> cookie = nullptr,
                                    LevelTreeNode::TransitionDistances distances = {},
                                    LevelWorld world = LevelWorld::Main, LevelChunk* chunk = nullptr) {
    return std::make_shared<LevelTreeNode>(chunk, world, std::move(distances), zone, section, distanceSinceZoneChange,
                                           0.0f, std::move(cookie));
}

// Normal rules over Main (zones 1 to 3, each 100 units long) and Rooftops,
// with transitions to the roofs allowed in the End of Main's zones.
class NormalRunRulesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The rules draw from the shared generator, so without this a result would depend on which
        // tests ran before.
        Engine::Random::ResetShared(11);
        difficulties._levelDifficultySettings = {
            LevelDifficultySetting("Early", 30.0f, {AllowedDifficultyEntry(LevelChunkDifficulty::Easy, 1.0f)}),
            LevelDifficultySetting("Late", 60.0f, {AllowedDifficultyEntry(LevelChunkDifficulty::Hard, 1.0f)})};
        settings._levelDifficultyData = &difficulties;
        settings._enabledWorlds = {LevelWorld::Main, LevelWorld::Rooftops};
        // Ranges with equal ends give fixed lengths, so the chunk at which a zone ends can be
        // worked out by hand.
        settings._firstZoneLength = Range(100.0f, 100.0f);
        SetMainZones({LevelZone::Zone1, LevelZone::Zone2, LevelZone::Zone3});
        settings._worldTransitionZoneSections = {
            WorldZonesAndSections(LevelWorld::Main, {ZoneSectionPerZone(LevelZone::Zone1, {LevelZoneSection::End}),
                                                     ZoneSectionPerZone(LevelZone::Zone2, {LevelZoneSection::End}),
                                                     ZoneSectionPerZone(LevelZone::Zone3, {LevelZoneSection::End})})};
        settings._lengthBeforeTransitions = {DistanceBeforeTransition(
            LevelChunkTransitionType::MainToRoof, WorldLength(WorldLengthType::Units, Range(500.0f, 500.0f)))};
        // At the small distances used below, these limits hold back ordinary world transitions.
        // The zone-count test sets the first one to 0 to let them through.
        settings._minUnitsBetweenWorldTransitions = 1000.0f;
        settings._minUnitsBetweenOnboardingWorldTransitions = 1000.0f;
    }

    // Replaces the whole list, so Rooftops has to be given again. It must run before the first
    // Rules() call, which builds the maps from this list.
    void SetMainZones(const std::vector<LevelZone>& zones) {
        std::vector<ZoneLength> lengths;
        for (LevelZone zone : zones)
            lengths.emplace_back(zone, Range(100.0f, 100.0f));
        settings._worldZonesAndLengths = {
            WorldZoneLengths(LevelWorld::Main, lengths),
            WorldZoneLengths(LevelWorld::Rooftops, {ZoneLength(LevelZone::Zone1, Range(80.0f, 80.0f))})};
    }

    // Creates the rules on first use, so a test can change the settings before that. The order
    // matters: the maps come first, and UpdateUnlockedWorlds must run because the provider's world
    // list is empty until then. Changing the setting lists later does not rebuild the maps.
    NormalRunRules& Rules() {
        if (!_rules) {
            settings.BuildDictionaries();
            _worldZones = std::make_shared<WorldZoneDataProvider>(&settings, unlocks);
            _worldZones->UpdateUnlockedWorlds();
            _rules = std::make_unique<NormalRunRules>(_worldZones, &settings, save, unlocks);
        }
        return *_rules;
    }

    const ChunkRuleSelectionParameters Next(const std::shared_ptr<LevelTreeNode>& parent,
                                            std::shared_ptr<IRuleCookie>& cookie, float runTime = 0.0f,
                                            float sinceTransition = 0.0f) {
        const LevelGenerationParameters input(LevelWorld::Main, parent, runTime, 10.0f, sinceTransition);
        // The cookie goes in by reference, as the rules create it when it is null. The reference
        // cast below throws std::bad_cast if they answer with another kind of parameters. The
        // answer is returned as a copy because result ends with this call.
        auto result = Rules().GetNextChunkParameters(input, cookie);
        return dynamic_cast<const ChunkRuleSelectionParameters&>(*result);
    }

    // The next chunk hung below parent, carrying the rules' cookie.
    std::shared_ptr<LevelTreeNode> Child(const std::shared_ptr<LevelTreeNode>& parent,
                                         const ChunkRuleSelectionParameters& chosen,
                                         const std::shared_ptr<IRuleCookie>& cookie, float length = 60.0f) {
        // A chunk in the same zone adds its length, for example 60 + 60 = 120, while a change of
        // zone starts again at 0.
        const float distance = chosen.zone == parent->zone ? parent->distanceSinceZoneChange + length : 0.0f;
        // The distances since transitions are copied unchanged, so a walk made of such steps does
        // not add to them.
        return Node(chosen.zone, chosen.zoneSection, distance, cookie, parent->distanceSinceTransitionsSpawned);
    }

    Engine::Runtime runtime;
    // Declared above settings, which stores its address, so it is destroyed after them.
    LevelDifficultyData difficulties;
    LevelGenerationSettingsData settings;
    std::shared_ptr<Unlocks> unlocks = std::make_shared<Unlocks>();
    std::shared_ptr<Vellgate::Tests::VisitedAreas> save = std::make_shared<Vellgate::Tests::VisitedAreas>();

private:
    std::shared_ptr<WorldZoneDataProvider> _worldZones;
    std::unique_ptr<NormalRunRules> _rules;
};

TEST_F(NormalRunRulesTest, AfterAnEndTheNextZoneIsDrawnByWeightAndItsWeightHalves) {
    // An unvisited Rooftops would count as a new world and could bring the early first transition.
    // Visiting it leaves plain zone changes.
    save->Visit(LevelWorld::Rooftops, LevelZone::Zone1);
    std::map<LevelZone, int> counts;
    for (int i = 0; i < 2000; ++i) {
        // A null cookie in each round gives the zones their full weight of 1 again. One kept for
        // the whole loop would carry the halved weights along and change the odds.
        std::shared_ptr<IRuleCookie> cookie;
        const auto chosen = Next(Node(LevelZone::Zone1, LevelZoneSection::End), cookie);
        ++counts[chosen.zone];
        ASSERT_EQ(chosen.zoneSection, LevelZoneSection::Start);
        const auto& weights = dynamic_cast<Cookie&>(*cookie).weightedZones;
        ASSERT_EQ(weights.at(chosen.zone), 0.5f);
        ASSERT_EQ(weights.at(LevelZone::Zone1), 1.0f);
    }
    EXPECT_EQ(counts.count(LevelZone::Zone1), 0u);
    // Zone1 does not follow itself, so Zone2 and Zone3 share 2000 draws evenly. The standard
    // deviation is about 22, which puts the tolerance of 80 at some three and a half of them.
    EXPECT_NEAR(counts[LevelZone::Zone2], 1000, 80);
    EXPECT_NEAR(counts[LevelZone::Zone3], 1000, 80);
}

TEST_F(NormalRunRulesTest, AZoneRunsStartMiddleEndThenTheNextStartsAndAllBranchesShareOneCookie) {
    save->Visit(LevelWorld::Rooftops, LevelZone::Zone1);
    std::shared_ptr<IRuleCookie> cookie;
    auto node = Node(LevelZone::Zone1, LevelZoneSection::Start, 0.0f);
    std::vector<LevelZoneSection> sections;
    std::shared_ptr<IRuleCookie> first;
    for (int i = 0; i < 5; ++i) {
        const auto chosen = Next(node, cookie);
        // The first call creates the cookie and later calls hand back the same object. Nodes made
        // earlier therefore point to memory that later steps change.
        if (!first) first = cookie;
        EXPECT_EQ(cookie, first);
        sections.push_back(chosen.zoneSection);
        node = Child(node, chosen, cookie);
    }
    using S = LevelZoneSection;
    // 60 units a chunk against a zone of 100: Middle at 0 and 60, End at 120.
    EXPECT_EQ(sections, (std::vector<S>{S::Middle, S::Middle, S::End, S::Start, S::Middle}));
    // One zone has ended by now, and the second has just reached its Middle.
    EXPECT_EQ(dynamic_cast<Cookie&>(*cookie).zoneCountSinceWorldTransition, 1);
}

TEST_F(NormalRunRulesTest, AOneZoneWorldNeverEndsItsZone) {
    SetMainZones({LevelZone::Zone1});
    std::shared_ptr<IRuleCookie> cookie;
    auto node = Node(LevelZone::Zone1, LevelZoneSection::Start);
    // A chunk of 500 units is five times as long as the zone, yet no End comes, because there is
    // no other zone to change to.
    for (int i = 0; i < 10; ++i) {
        const auto chosen = Next(node, cookie);
        ASSERT_EQ(chosen.zoneSection, LevelZoneSection::Middle) << i;
        node = Child(node, chosen, cookie, 500.0f);
    }
}

TEST_F(NormalRunRulesTest, WithEveryZoneChangeDisallowedTheZoneGoesOnWithMiddle) {
    settings._disallowedZoneConnections = {
        DisallowedZoneTransition(LevelWorld::Main, LevelZone::Zone1, LevelZone::Zone2),
        DisallowedZoneTransition(LevelWorld::Main, LevelZone::Zone1, LevelZone::Zone3)};
    std::shared_ptr<IRuleCookie> cookie;
    // Zone1 is at its End, but neither of the other zones may follow it. The zone goes on instead,
    // and as no new zone was drawn, the weights stay at 1.
    const auto chosen = Next(Node(LevelZone::Zone1, LevelZoneSection::End), cookie);
    EXPECT_EQ(chosen.zone, LevelZone::Zone1);
    EXPECT_EQ(chosen.zoneSection, LevelZoneSection::Middle);
    for (const auto& [zone, weight] : dynamic_cast<Cookie&>(*cookie).weightedZones)
        EXPECT_EQ(weight, 1.0f);
}

TEST_F(NormalRunRulesTest, TheChunkAfterTheIntroStartsAZoneNotYetVisited) {
    // The node's chunk is what marks it as the intro. A plain Start node in Zone1 would be
    // followed by Middle, as in the walk above.
    auto* intro = Engine::SceneObject::Create("Intro")->AddComponent<IntroLevelChunk>();
    const auto introNode = Node(LevelZone::Zone1, LevelZoneSection::Start, 0.0f, nullptr, {}, LevelWorld::Main, intro);
    save->Visit(LevelWorld::Main, LevelZone::Zone1);
    save->Visit(LevelWorld::Main, LevelZone::Zone2);
    std::shared_ptr<IRuleCookie> cookie;
    auto chosen = Next(introNode, cookie);
    EXPECT_EQ(chosen.zone, LevelZone::Zone3);
    EXPECT_EQ(chosen.zoneSection, LevelZoneSection::Start);

    // With the three zones visited nothing new is left to pick, so the choice stays in the intro's
    // own zone. The cookie is reset so that it is made without memory of the first.
    save->Visit(LevelWorld::Main, LevelZone::Zone3);
    cookie.reset();
    chosen = Next(introNode, cookie);
    EXPECT_EQ(chosen.zone, LevelZone::Zone1);
    EXPECT_EQ(chosen.zoneSection, LevelZoneSection::Middle);
}

TEST_F(NormalRunRulesTest, TheFirstTransitionIntoANewWorldComesBeforeTheMinimumDistance) {
    // 10 units is far below the 500 set for this transition and the 1000 set between transitions.
    // It is accepted all the same because Rooftops has not been visited.
    const LevelTreeNode::TransitionDistances distances{{LevelChunkTransitionType::MainToRoof, 10.0f}};
    std::shared_ptr<IRuleCookie> cookie;
    // 150 units is past the zone's 100, so the chunk after this Middle is the End, the section in
    // which the settings allow a transition.
    const auto atEnd = Node(LevelZone::Zone1, LevelZoneSection::Middle, 150.0f, nullptr, distances);
    auto chosen = Next(atEnd, cookie, 0.0f, 10.0f);
    ASSERT_EQ(chosen.zoneSection, LevelZoneSection::End);
    EXPECT_EQ(chosen.transitionType, LevelChunkTransitionType::MainToRoof);
    EXPECT_TRUE(dynamic_cast<Cookie&>(*cookie).firstOnboardingTransitionSpawned);

    // The onboarding one is spent: the next needs the minimum distance.
    const auto again = Node(LevelZone::Zone2, LevelZoneSection::Middle, 150.0f, cookie, distances);
    chosen = Next(again, cookie, 0.0f, 10.0f);
    ASSERT_EQ(chosen.zoneSection, LevelZoneSection::End);
    EXPECT_EQ(chosen.transitionType, LevelChunkTransitionType::None);
}

TEST_F(NormalRunRulesTest, AZoneCountTransitionCountsEndedZonesNotDistance) {
    save->Visit(LevelWorld::Rooftops, LevelZone::Zone1);
    settings._minUnitsBetweenWorldTransitions = 0.0f;
    settings._lengthBeforeTransitions = {DistanceBeforeTransition(
        LevelChunkTransitionType::MainToRoof, WorldLength(WorldLengthType::ZoneCount, Range(2.0f, 2.0f)))};
    std::shared_ptr<IRuleCookie> cookie;
    // The huge distance must not matter. Measured in units it would satisfy the rule at the first
    // End, but the transition has to wait for the second, when two zones have ended.
    auto node = Node(LevelZone::Zone1, LevelZoneSection::Start, 0.0f, nullptr,
                     {{LevelChunkTransitionType::MainToRoof, 100000.0f}});
    std::vector<std::pair<LevelZoneSection, LevelChunkTransitionType>> ends;
    // At 60 units a chunk the two Ends come at steps 3 and 7. The limit of 12 stops the loop if
    // they do not come.
    for (int i = 0; i < 12 && ends.size() < 2; ++i) {
        const auto chosen = Next(node, cookie, 0.0f, 100000.0f);
        if (chosen.zoneSection == LevelZoneSection::End) ends.emplace_back(chosen.zoneSection, chosen.transitionType);
        node = Child(node, chosen, cookie);
    }
    ASSERT_EQ(ends.size(), 2u);
    EXPECT_EQ(ends[0].second, LevelChunkTransitionType::None);
    EXPECT_EQ(ends[1].second, LevelChunkTransitionType::MainToRoof);
}

TEST_F(NormalRunRulesTest, DifficultyFollowsTheRunTimeWhenTheZoneChanges) {
    save->Visit(LevelWorld::Rooftops, LevelZone::Zone1);
    std::shared_ptr<IRuleCookie> cookie;
    // First use takes the first setting whatever the run time.
    auto chosen = Next(Node(LevelZone::Zone1, LevelZoneSection::End), cookie, 45.0f);
    EXPECT_EQ(chosen.difficulty, LevelChunkDifficulty::Easy);
    // The zone changes again with the same cookie, and now the run time counts: 45 is past Early's
    // 30, so Late applies. Each setting allows a single difficulty, so the answer shows which one
    // was used.
    chosen = Next(Node(chosen.zone, LevelZoneSection::End, 0.0f, cookie), cookie, 45.0f);
    EXPECT_EQ(chosen.difficulty, LevelChunkDifficulty::Hard);
}

TEST_F(NormalRunRulesTest, OneSeedGivesOneSequenceOfChoices) {
    save->Visit(LevelWorld::Rooftops, LevelZone::Zone1);
    const auto run = [this] {
        // Both runs seed anew and start with a null cookie but share one rules object. Equal
        // results thus also show that it carries nothing from one run into the next.
        Engine::Random::ResetShared(5);
        std::shared_ptr<IRuleCookie> cookie;
        auto node = Node(LevelZone::Zone1, LevelZoneSection::Start);
        std::vector<int> zones;
        for (int i = 0; i < 30; ++i) {
            const auto chosen = Next(node, cookie);
            // Packs zone and section into one number for the comparison. The factor 8 keeps them
            // apart as long as section values stay below 8.
            zones.push_back(static_cast<int>(chosen.zone) * 8 + static_cast<int>(chosen.zoneSection));
            node = Child(node, chosen, cookie);
        }
        return zones;
    };
    EXPECT_EQ(run(), run());
}

TEST_F(NormalRunRulesTest, AnInputWithoutParentIsRefused) {
    std::shared_ptr<IRuleCookie> cookie;
    const LevelGenerationParameters input(LevelWorld::Main, nullptr, 0.0f, 10.0f, 0.0f);
    // The normal rules continue from a parent, so null is an error here, whereas the sequential
    // rules below accept it.
    EXPECT_THROW(Rules().GetNextChunkParameters(input, cookie), Engine::ArgumentError);
}

TEST(SequentialRunRulesTest, NamesTheListInTurnAlwaysInMainZone1Middle) {
    SequentialRunRules rules({"a", "b"});
    // Starts as a filled cookie to show that these rules clear it. They keep their place in the
    // list in the object itself.
    std::shared_ptr<IRuleCookie> cookie = std::make_shared<NormalRunRules::NormalRuleCookie>();
    // The Rooftops world has no influence here: the answer names Main.
    const LevelGenerationParameters input(LevelWorld::Rooftops, nullptr, 0.0f, 0.0f, 0.0f);
    std::vector<std::string> names;
    for (int i = 0; i < 4; ++i) {
        auto result = rules.GetNextChunkParameters(input, cookie);
        const auto& forced = dynamic_cast<const ForcedChunkSelectionParameters&>(*result);
        names.push_back(forced.chunkName);
        EXPECT_EQ(forced.world, LevelWorld::Main);
        EXPECT_EQ(forced.zone, LevelZone::Zone1);
        EXPECT_EQ(forced.zoneSection, LevelZoneSection::Middle);
        EXPECT_EQ(cookie, nullptr);
    }
    // After the last name the list starts again from the first.
    EXPECT_EQ(names, (std::vector<std::string>{"a", "b", "a", "b"}));
    EXPECT_FALSE(rules.allowMilestoneChunks());
    SequentialRunRules empty({});
    // An empty list is accepted at construction and refused at the first request.
    EXPECT_THROW(empty.GetNextChunkParameters(input, cookie), Engine::ArgumentOutOfRangeError);
}

// A deck index with Middle chunks of Normal difficulty in Main's Zone1.
class FixedDecks final : public ILevelChunkDataProvider {
public:
    const std::vector<const LevelChunkData*>& introChunkData() const override { return _none; }
    const ChunkDataByName& levelChunkDataByChunkName() const override { return _byName; }
    const std::vector<std::string>& completeChunkList() const override { return _names; }
    const EnabledChunks& enabledChunks() const override { return _enabled; }
    // The arguments are ignored, here and in the next method, so the answer is the same for
    // whatever place is asked about. The decks stay empty, which is enough for choosing
    // parameters.
    DifficultyDecks& GetLevelChunksByDifficulty(LevelWorld, LevelZone, LevelZoneSection) override { return _decks; }
    DifficultiesBySection GetAvailableDifficultyBySection(LevelWorld, LevelZone) const override {
        DifficultiesBySection result;
        result[LevelZoneSection::Middle] = {LevelChunkDifficulty::Normal};
        return result;
    }

private:
    std::vector<const LevelChunkData*> _none;
    ChunkDataByName _byName;
    std::vector<std::string> _names;
    EnabledChunks _enabled;
    DifficultyDecks _decks;
};

TEST(RandomRunRulesTest, ProposesATransitionOnlyAfter750UnitsOnTheBranch) {
    Engine::Random::ResetShared(2);
    LevelGenerationSettingsData settings;
    settings._enabledWorlds = {LevelWorld::Main, LevelWorld::Rooftops};
    settings._worldZonesAndLengths = {
        WorldZoneLengths(LevelWorld::Main, {ZoneLength(LevelZone::Zone2, Range(1.0f, 1.0f))}),
        WorldZoneLengths(LevelWorld::Rooftops, {ZoneLength(LevelZone::Zone1, Range(1.0f, 1.0f))})};
    settings._lengthBeforeTransitions = {DistanceBeforeTransition(
        LevelChunkTransitionType::MainToRoof, WorldLength(WorldLengthType::Units, Range(1.0f, 1.0f)))};
    // With this at 0 and the transition's own distance at 1 unit, the settings would allow it
    // almost at once. The limit of 750 comes from the rules themselves.
    settings._minUnitsBetweenWorldTransitions = 0.0f;
    settings.BuildDictionaries();
    auto unlocks = std::make_shared<Unlocks>();
    auto worldZones = std::make_shared<WorldZoneDataProvider>(&settings, unlocks);
    worldZones->UpdateUnlockedWorlds();
    RandomRunRules rules(std::make_shared<FixedDecks>(), worldZones, &settings);

    struct Case {
        float branchDistance;
        LevelChunkTransitionType transition;
        LevelZone zone;
        LevelChunkDifficulty difficulty;
    };
    // The cases lie one unit apart, and 750 itself already counts. Below the limit, zone and
    // difficulty are what the settings and decks offer. The transition comes with Zone1 and Easy,
    // although Main lists just Zone2 and the decks offer just Normal, so those two values are not
    // drawn from there.
    const std::vector<Case> cases = {
        {749.0f, LevelChunkTransitionType::None, LevelZone::Zone2, LevelChunkDifficulty::Normal},
        {750.0f, LevelChunkTransitionType::MainToRoof, LevelZone::Zone1, LevelChunkDifficulty::Easy},
    };
    for (const Case& c : cases) {
        std::shared_ptr<IRuleCookie> cookie;
        // The distance stored in this node decides, not the distance since the last transition,
        // which is passed below as 0.
        const auto parent = Node(LevelZone::Zone2, LevelZoneSection::Middle, 0.0f, nullptr,
                                 {{LevelChunkTransitionType::MainToRoof, c.branchDistance}});
        auto result =
            rules.GetNextChunkParameters(LevelGenerationParameters(LevelWorld::Main, parent, 0.0f, 0.0f, 0.0f), cookie);
        const auto& chosen = dynamic_cast<const ChunkRuleSelectionParameters&>(*result);
        EXPECT_EQ(chosen.transitionType, c.transition) << c.branchDistance;
        EXPECT_EQ(chosen.zone, c.zone);
        EXPECT_EQ(chosen.zoneSection, LevelZoneSection::Middle);
        EXPECT_EQ(chosen.difficulty, c.difficulty);
    }
}

} // namespace
