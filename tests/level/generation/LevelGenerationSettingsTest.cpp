/*
 * Tests how lists of level-generation settings become lookup maps, how a difficulty is picked by
 * weight, and how settings and unlocks together decide the available worlds, zones and zone
 * lengths. Settings() supplies plain lists, which a test may change before BuildDictionaries turns
 * them into maps. The provider needs those built maps and, for its world list, a call to
 * UpdateUnlockedWorlds. Zone lengths are rolled with the shared random generator, so that test
 * seeds it first.
 */
#include "ConsoleErrors.h"
#include "TestUnlocks.h"
#include "economy/records/IUnlockService.h"
#include "engine/base/Errors.h"
#include "engine/base/Random.h"
#include "engine/loop/Console.h"
#include "level/generation/LevelDifficultyData.h"
#include "level/generation/LevelGenerationSettingsData.h"
#include "level/generation/WorldZoneDataProvider.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using Vellgate::Tests::ConsoleErrors;

using namespace Vellgate::Level;
using namespace Vellgate::Level::Generation;
using Vellgate::Core::Util::Range;

using Unlocks = Vellgate::Tests::TestUnlocks;

// Leaves BuildDictionaries to the caller, so a test can add or replace entries first. Tests rely
// on the gaps: Underground is enabled but has no zones, Main has no Zone2, and MegacorpHQ appears
// nowhere.
LevelGenerationSettingsData Settings() {
    LevelGenerationSettingsData s;
    s._enabledWorlds = {LevelWorld::Main, LevelWorld::Underground, LevelWorld::Rooftops};
    s._worldZonesAndLengths = {
        WorldZoneLengths(LevelWorld::Main, {ZoneLength(LevelZone::Zone1, Range(100.0f, 200.0f)),
                                            ZoneLength(LevelZone::Zone3, Range(150.0f, 150.0f))}),
        WorldZoneLengths(LevelWorld::Rooftops, {ZoneLength(LevelZone::Zone1, Range(50.0f, 60.0f))}),
    };
    s._allowedFirstZoneAfterTransition = {AllowedZoneList(LevelWorld::Main, {LevelZone::Zone1, LevelZone::Zone3})};
    // Two entries share world and starting zone. They are merged into one set of target zones, not
    // treated as a repeat.
    s._disallowedZoneConnections = {DisallowedZoneTransition(LevelWorld::Main, LevelZone::Zone1, LevelZone::Zone2),
                                    DisallowedZoneTransition(LevelWorld::Main, LevelZone::Zone1, LevelZone::Zone4)};
    s._worldTransitionZoneSections = {WorldZonesAndSections(
        LevelWorld::Main, {ZoneSectionPerZone(LevelZone::Zone3, {LevelZoneSection::Start}),
                           ZoneSectionPerZone(LevelZone::Zone3, {LevelZoneSection::Middle, LevelZoneSection::End})})};
    s._lengthBeforeTransitions = {DistanceBeforeTransition(LevelChunkTransitionType::MainToRoof,
                                                           WorldLength(WorldLengthType::ZoneCount, Range(2.0f, 3.0f)))};
    return s;
}

TEST(LevelGenerationSettingsTest, BuildDictionariesFillsTheMaps) {
    LevelGenerationSettingsData s = Settings();
    s.BuildDictionaries();
    EXPECT_EQ(s.enabledZonesByWorlds().at(LevelWorld::Main), LevelZone::Zone1 | LevelZone::Zone3);
    // A world without a length entry gets no key, even though it is enabled, so the check uses
    // count instead of at.
    EXPECT_EQ(s.enabledZonesByWorlds().count(LevelWorld::Underground), 0u);
    EXPECT_EQ(s.allowedFirstZoneAfterTransitionByWorld().at(LevelWorld::Main), LevelZone::Zone1 | LevelZone::Zone3);
    EXPECT_EQ(s.disallowedZoneTransitions().at(LevelWorld::Main).at(LevelZone::Zone1),
              LevelZone::Zone2 | LevelZone::Zone4);
    // A later entry for the same zone replaces the earlier one.
    EXPECT_EQ(s.allowedWorldTransitionZoneSectionsByWorldAndZone().at(LevelWorld::Main).at(LevelZone::Zone3),
              (std::vector<LevelZoneSection>{LevelZoneSection::Middle, LevelZoneSection::End}));
    const WorldLength& roof = s.distanceBetweenTransitionsToWorlds().at(LevelChunkTransitionType::MainToRoof);
    EXPECT_EQ(roof.lengthType(), WorldLengthType::ZoneCount);
    EXPECT_EQ(roof.length(), Range(2.0f, 3.0f));
    // Settings() assigns neither of these last two values, so they show what the object holds when
    // nobody sets them.
    EXPECT_EQ(s.firstZoneLength(), Range(150.0f, 150.0f));
    EXPECT_FLOAT_EQ(s.minUnitsBetweenWorldTransitions(), 100.0f);
}

// Repeats are not treated alike. A second length entry for a world is logged and ignored, so the
// first one wins. A zone repeated within one world, a repeated transition type and a repeated
// first-zone world each throw.
TEST(LevelGenerationSettingsTest, DuplicatesAreLoggedOrRefused) {
    {
        LevelGenerationSettingsData s = Settings();
        s._worldZonesAndLengths.push_back(
            WorldZoneLengths(LevelWorld::Main, {ZoneLength(LevelZone::Zone2, Range(1.0f, 1.0f))}));
        ConsoleErrors errors;
        s.BuildDictionaries();
        EXPECT_EQ(errors.lines,
                  std::vector<std::string>{"There are multiple entries in allowed zones by world for world Main"});
        EXPECT_EQ(s.enabledZonesByWorlds().at(LevelWorld::Main), LevelZone::Zone1 | LevelZone::Zone3);
    }
    LevelGenerationSettingsData zoneTwice = Settings();
    // Index 1 is the Rooftops entry. Overwriting it keeps the world itself unique, so the repeated
    // Zone1 alone causes the throw.
    zoneTwice._worldZonesAndLengths[1] = WorldZoneLengths(
        LevelWorld::Rooftops, {ZoneLength(LevelZone::Zone1, Range()), ZoneLength(LevelZone::Zone1, Range())});
    EXPECT_THROW(zoneTwice.BuildDictionaries(), Engine::ArgumentError);
    LevelGenerationSettingsData typeTwice = Settings();
    typeTwice._lengthBeforeTransitions.push_back(typeTwice._lengthBeforeTransitions[0]);
    EXPECT_THROW(typeTwice.BuildDictionaries(), Engine::ArgumentError);
    LevelGenerationSettingsData worldTwice = Settings();
    worldTwice._allowedFirstZoneAfterTransition.push_back(AllowedZoneList(LevelWorld::Main, {}));
    EXPECT_THROW(worldTwice.BuildDictionaries(), Engine::ArgumentError);
}

// The settings name Hard before Easy, yet the result is Easy, Hard, so it does not follow their
// order. BuildDictionaries is not needed for this value, which is worked out on the first read.
TEST(LevelGenerationSettingsTest, ChunkDifficultiesAreThoseSomeSettingAllows) {
    LevelDifficultyData data;
    data._levelDifficultySettings = {
        LevelDifficultySetting("a", 10.0f, {AllowedDifficultyEntry(LevelChunkDifficulty::Hard, 1.0f)}),
        LevelDifficultySetting("b", 20.0f, {AllowedDifficultyEntry(LevelChunkDifficulty::Easy, 1.0f)})};
    LevelGenerationSettingsData s = Settings();
    s._levelDifficultyData = &data;
    EXPECT_EQ(s.chunkDifficulties(),
              (std::vector<LevelChunkDifficulty>{LevelChunkDifficulty::Easy, LevelChunkDifficulty::Hard}));
    // Cached from the first read on.
    data._levelDifficultySettings.clear();
    EXPECT_EQ(s.chunkDifficulties().size(), 2u);
}

// The weights 1, 1 and 2 add up to 4, so Easy covers 0 to 0.25, Normal goes up to 0.5 and Hard
// takes the rest. A value right on a border belongs to the earlier entry: 0.25 is still Easy.
// Values above 1, such as 1.7, end at the last entry.
TEST(LevelDifficultySettingTest, SequentialWeightsShareTheZoneInListOrder) {
    const LevelDifficultySetting setting("s", 60.0f,
                                         {AllowedDifficultyEntry(LevelChunkDifficulty::Easy, 1.0f),
                                          AllowedDifficultyEntry(LevelChunkDifficulty::Normal, 1.0f),
                                          AllowedDifficultyEntry(LevelChunkDifficulty::Hard, 2.0f)});
    const std::vector<std::pair<float, LevelChunkDifficulty>> rows = {
        {0.0f, LevelChunkDifficulty::Easy},   {0.25f, LevelChunkDifficulty::Easy}, {0.3f, LevelChunkDifficulty::Normal},
        {0.5f, LevelChunkDifficulty::Normal}, {0.9f, LevelChunkDifficulty::Hard},  {1.7f, LevelChunkDifficulty::Hard}};
    for (auto [weight, difficulty] : rows)
        EXPECT_EQ(setting.GetDifficultyAtSequentialWeight(weight), difficulty) << weight;
    EXPECT_TRUE(setting.DoesAllowDifficulty(LevelChunkDifficulty::Normal));
    EXPECT_FALSE(setting.DoesAllowDifficulty(LevelChunkDifficulty::Master));
    EXPECT_EQ(setting.ToString(), "s");
}

TEST(LevelDifficultySettingTest, WeightedRandomFollowsTheWeightsAndEmptySettingsFallBackToEasy) {
    const LevelDifficultySetting setting("s", 60.0f,
                                         {AllowedDifficultyEntry(LevelChunkDifficulty::Easy, 1.0f),
                                          AllowedDifficultyEntry(LevelChunkDifficulty::Hard, 3.0f)});
    Engine::Random random(5);
    int hard = 0;
    // Hard has 3 of 4 parts, so about 3000 hits are expected. The standard deviation of the share
    // is about 0.007, which puts the tolerance of 0.03 at more than four of them.
    for (int i = 0; i < 4000; ++i)
        hard += setting.GetWeightedRandomDifficulty(random) == LevelChunkDifficulty::Hard;
    EXPECT_NEAR(hard / 4000.0, 0.75, 0.03);

    const LevelDifficultySetting empty;
    ConsoleErrors errors;
    EXPECT_EQ(empty.GetDifficultyAtSequentialWeight(0.5f), LevelChunkDifficulty::Easy);
    EXPECT_EQ(empty.GetWeightedRandomDifficulty(random), LevelChunkDifficulty::Easy);
    // Both calls on the empty setting log the line, hence two copies. The round brackets select
    // the vector constructor that takes a count and a value.
    EXPECT_EQ(errors.lines, (std::vector<std::string>(2, "No allowed difficulties set for level difficulty setting!")));

    // Only zero weights: the draw passes every entry and says so.
    const LevelDifficultySetting weightless("w", 1.0f, {AllowedDifficultyEntry(LevelChunkDifficulty::Hard, 0.0f)});
    errors.lines.clear();
    // An entry with weight 0 still counts as a choice: it is returned instead of the Easy
    // fallback, and nothing is logged.
    const LevelChunkDifficulty drawn = weightless.GetWeightedRandomDifficulty(random);
    EXPECT_EQ(drawn, LevelChunkDifficulty::Hard); // r = 0 <= weight 0
    EXPECT_TRUE(errors.lines.empty());
}

// Member initialisers run in declaration order before the constructor body, so settings and
// unlocks must stay above provider, whose initialiser uses both. The provider is thus created
// before the maps are built and reads them later through its pointer.
class WorldZoneDataTest : public ::testing::Test {
protected:
    WorldZoneDataTest() {
        settings.BuildDictionaries();
        // Rooftops has zones but stays locked, while Underground is unlocked but has no zones.
        // Both give None, for different reasons.
        unlocks->worlds = LevelWorld::Main | LevelWorld::Underground;
        unlocks->zonesByWorld[LevelWorld::Main] = LevelZone::Zone1;
    }
    LevelGenerationSettingsData settings = Settings();
    std::shared_ptr<Unlocks> unlocks = std::make_shared<Unlocks>();
    WorldZoneDataProvider provider{&settings, unlocks};
};

// The world list is a snapshot taken by UpdateUnlockedWorlds and is empty before it. The zone
// query reads the unlocks on the spot, so later changes to them show without another update.
TEST_F(WorldZoneDataTest, AvailableWorldsAndZonesFollowTheUnlocks) {
    EXPECT_TRUE(provider.availableWorlds().empty());
    provider.UpdateUnlockedWorlds();
    EXPECT_EQ(provider.availableWorlds(), (std::vector<LevelWorld>{LevelWorld::Main, LevelWorld::Underground}));
    EXPECT_EQ(provider.GetAvailableZonesByWorld(LevelWorld::Main), LevelZone::Zone1);
    unlocks->zonesByWorld[LevelWorld::Main] = LevelZone::Zone1 | LevelZone::Zone2 | LevelZone::Zone3;
    // Zone2 is unlocked but has no length in the settings. The result is the overlap of both sets.
    EXPECT_EQ(provider.GetAvailableZonesByWorld(LevelWorld::Main), LevelZone::Zone1 | LevelZone::Zone3);
    EXPECT_EQ(provider.GetAvailableZonesByWorld(LevelWorld::Rooftops), LevelZone::None);    // locked
    EXPECT_EQ(provider.GetAvailableZonesByWorld(LevelWorld::Underground), LevelZone::None); // no zones listed
    unlocks->worlds = LevelWorld::Underground;
    EXPECT_EQ(provider.GetAvailableZonesByWorld(LevelWorld::Main), LevelZone::None);
}

TEST_F(WorldZoneDataTest, ZoneLengthsRollWithinTheirRangeAndUnknownZonesAreZero) {
    // GetLengthOfZone takes no generator and draws from the shared one, so seeding that makes the
    // 200 rolls repeatable.
    Engine::Random::ResetShared(9);
    for (int i = 0; i < 200; ++i) {
        const float length = provider.GetLengthOfZone(LevelWorld::Main, LevelZone::Zone1);
        ASSERT_GE(length, 100.0f);
        ASSERT_LE(length, 200.0f);
        EXPECT_EQ(provider.GetLengthOfZone(LevelWorld::Main, LevelZone::Zone3), 150.0f);
    }
    // A zone without a length and a world without an entry both give 0 instead of throwing.
    EXPECT_EQ(provider.GetLengthOfZone(LevelWorld::Main, LevelZone::Zone2), 0.0f);
    EXPECT_EQ(provider.GetLengthOfZone(LevelWorld::MegacorpHQ, LevelZone::Zone1), 0.0f);
}

TEST(WorldZoneDataProviderTest, RefusesMissingParts) {
    LevelGenerationSettingsData settings;
    EXPECT_THROW(WorldZoneDataProvider(nullptr, std::make_shared<Unlocks>()), Engine::ArgumentNullError);
    EXPECT_THROW(WorldZoneDataProvider(&settings, nullptr), Engine::ArgumentNullError);
}

} // namespace
