/*
 * Exercises the shuffled chunk deck, the milestone set and the normal-run provider that files
 * templates into both. The deck and milestone tests build bare cards by hand and compare the
 * pointers or ids that come back. The provider tests share a fixture that lists scene templates,
 * builds the enabled lists and then lets the provider file them, so each test only reads the
 * result. Shuffling draws on one shared random generator, so a test that depends on a certain
 * order seeds it first.
 */
#include "ConsoleErrors.h"
#include "core/util/CollectionExtensions.h"
#include "engine/base/Errors.h"
#include "engine/base/Random.h"
#include "engine/loop/Console.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "level/chunks/LevelChunk.h"
#include "level/chunks/MilestoneLevelChunk.h"
#include "level/generation/LevelChunkData.h"
#include "level/generation/LevelChunkDataSet.h"
#include "level/generation/LevelDifficultyData.h"
#include "level/generation/LevelGenerationSettingsData.h"
#include "level/generation/MilestoneLevelChunkDataSet.h"
#include "level/generation/NormalRunLevelChunkDataProvider.h"
#include "level/generation/NormalRunLevelChunkTemplatesData.h"

#include <gtest/gtest.h>

#include <limits>
#include <set>
#include <string>
#include <vector>

namespace {

using Vellgate::Tests::ConsoleErrors;

using namespace Vellgate::Level;
using namespace Vellgate::Level::Generation;
using Vellgate::Core::Util::Range;

// No chunk is longer than the largest float, so this limit rules out nothing.
constexpr float AnyLength = std::numeric_limits<float>::max();
// A negative speed switches the speed test off: a card with the window 10 to 20 still fits it,
// though -1 lies outside that window.
constexpr float AnySpeed = -1.0f;

// The defaults let a card pass on everything but what a test sets. Decks and sets take the address
// of a card, so keep the result in a variable that outlives them.
LevelChunkData Card(const std::string& id, float length = 100.0f, Range speed = Range(0.0f, 1000.0f)) {
    return LevelChunkData(id, LevelWorld::Main, LevelZone::Zone1, LevelZoneSection::Middle, LevelChunkDifficulty::Easy,
                          LevelChunkTransitionType::None, length, speed);
}

// Turns cards into ids so that a failed comparison prints readable names instead of addresses.
std::vector<std::string> Ids(const std::vector<const LevelChunkData*>& cards) {
    std::vector<std::string> ids;
    for (const LevelChunkData* card : cards)
        ids.push_back(card->id());
    return ids;
}

// Works out the expected orders first by running the same shuffles from the same seed, then checks
// the deck against them. Two rounds need three orders: round 0 deals orders[0] and leaves
// orders[1] in the deck, round 1 deals orders[1] and leaves orders[2].
TEST(LevelChunkDataSetTest, EveryCardComesOnceBetweenTwoShufflesInTheShuffledOrder) {
    const LevelChunkData a = Card("a"), b = Card("b"), c = Card("c");
    const std::vector<const LevelChunkData*> cards{&a, &b, &c};
    // The orders the shared generator gives three shuffles from this seed.
    Engine::Random::ResetShared(7);
    std::vector<std::vector<const LevelChunkData*>> orders;
    // The order carries over from one shuffle to the next, because the deck also shuffles the
    // order it already has and does not go back to the order of adding.
    std::vector<const LevelChunkData*> order = cards;
    for (int i = 0; i < 3; ++i) {
        Vellgate::Core::Util::CollectionExtensions::Shuffle(order);
        orders.push_back(order);
    }

    // Rewinds the generator to where the expected orders began. Any other use of the shared
    // generator from here on would shift the deck's orders away from them.
    Engine::Random::ResetShared(7);
    LevelChunkDataSet deck;
    for (const LevelChunkData* card : cards)
        deck.Add(card);
    for (int round = 0; round < 2; ++round) {
        std::vector<const LevelChunkData*> drawn;
        for (int i = 0; i < 3; ++i)
            drawn.push_back(deck.GetNextChunkData(AnyLength, AnySpeed));
        EXPECT_EQ(Ids(drawn), Ids(orders[static_cast<std::size_t>(round)])) << "round " << round;
        // The third draw of a round already reshuffles, so the deck shows the next order before
        // anyone asks for another card, and it is not at its end.
        EXPECT_EQ(Ids(deck.chunkData()), Ids(orders[static_cast<std::size_t>(round) + 1]))
            << "reshuffled after " << round;
        EXPECT_FALSE(deck.isAtEnd());
    }
}

// The four windows, 0 to 10, 10 to 20, 20 to 30 and 30 to 40, do not overlap, so a speed in the
// middle of one fits a single card. That forces the deck to search past the cards in between.
TEST(LevelChunkDataSetTest, TheOnlyFittingCardAtTheLastPositionIsFoundAndTheDeckReshuffles) {
    Engine::Random::ResetShared(3);
    std::vector<LevelChunkData> cards;
    for (int i = 0; i < 4; ++i)
        cards.push_back(Card(std::string(1, static_cast<char>('a' + i)), 100.0f, Range(i * 10.0f, i * 10.0f + 10.0f)));
    LevelChunkDataSet deck;
    // Addresses are taken only after the vector is full, since a later push_back could move the
    // cards and leave the deck with dangling pointers.
    for (const LevelChunkData& card : cards)
        deck.Add(&card);

    const LevelChunkData* first = deck.GetNextChunkData(AnyLength, AnySpeed);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, deck.chunkData()[0]);
    // Read after the first draw, when the deck's order for this round is settled.
    const LevelChunkData* last = deck.chunkData()[3];
    // If the last card is c, with the window 20 to 30, the speed is 25, which no other card
    // accepts.
    const float speed = last->requiredRunSpeed().minimum() + 5.0f;
    EXPECT_EQ(deck.GetNextChunkData(AnyLength, speed), last);
    // Taking the last card reshuffles: a full round is offered again.
    std::set<std::string> round;
    // The set drops repeats, so a size of four after four draws means that no card came twice.
    for (int i = 0; i < 4; ++i)
        round.insert(deck.GetNextChunkData(AnyLength, AnySpeed)->id());
    EXPECT_EQ(round.size(), 4u);
}

// The length limit includes its own value: 120 fits a limit of 120 but not 119.9. The speed window
// leaves out both ends, so 10 and 20 fail where 15 passes.
TEST(LevelChunkDataSetTest, FitsByLengthAndStrictlyInsideTheSpeedWindow) {
    const LevelChunkData card = Card("a", 120.0f, Range(10.0f, 20.0f));
    struct Case {
        float maxLength;
        float speed;
        bool fits;
    };
    const std::vector<Case> cases = {
        {AnyLength, 10.0f, false}, {AnyLength, 20.0f, false}, {AnyLength, 15.0f, true},  {AnyLength, AnySpeed, true},
        {AnyLength, 25.0f, false}, {120.0f, AnySpeed, true},  {119.9f, AnySpeed, false},
    };
    for (const Case& c : cases) {
        // A new deck for each case, so that no earlier draw can affect the result.
        LevelChunkDataSet deck;
        deck.Add(&card);
        EXPECT_EQ(deck.GetNextChunkData(c.maxLength, c.speed) != nullptr, c.fits) << c.maxLength << " " << c.speed;
    }
}

// With false the deck is not shuffled again once it runs out: the third draw gives null until
// Reset goes back to the first card. No seed is needed, as the test compares the second pass with
// the first and not with a fixed order.
TEST(LevelChunkDataSetTest, ANonReshufflingDeckRunsOutAndResetReplaysTheSameOrder) {
    const LevelChunkData a = Card("a"), b = Card("b");
    LevelChunkDataSet deck(false);
    deck.Add(&a);
    deck.Add(&b);
    const LevelChunkData* first = deck.GetNextChunkData(AnyLength, AnySpeed);
    const LevelChunkData* second = deck.GetNextChunkData(AnyLength, AnySpeed);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(deck.GetNextChunkData(AnyLength, AnySpeed), nullptr);
    deck.Reset();
    EXPECT_EQ(deck.GetNextChunkData(AnyLength, AnySpeed), first);
    EXPECT_EQ(deck.GetNextChunkData(AnyLength, AnySpeed), second);
    EXPECT_EQ(deck.GetNextChunkData(AnyLength, AnySpeed), nullptr);
}

// An empty deck returns null instead of throwing. Comparing the whole list of lines also proves
// that the error is written just once.
TEST(LevelChunkDataSetTest, AnEmptyDeckSaysSoAndGivesNothing) {
    ConsoleErrors errors;
    LevelChunkDataSet deck;
    EXPECT_EQ(deck.GetNextChunkData(AnyLength, AnySpeed), nullptr);
    EXPECT_EQ(errors.lines, (std::vector<std::string>{"[LevelChunkDataSet] NO CHUNKS OF THIS TYPE!"}));
}

// The cards are added out of order, so the answer cannot come from the order of adding. The chunk
// must be strictly longer than the distance: 120 gives 150, 150 gives 200 and 250 gives null. No
// two cards may share a length, so the twin of 150 is refused.
TEST(MilestoneLevelChunkDataSetTest, GivesTheShortestChunkLongerThanTheDistance) {
    const LevelChunkData c100 = Card("m100", 100.0f), c150 = Card("m150", 150.0f), c200 = Card("m200", 200.0f);
    MilestoneLevelChunkDataSet set;
    EXPECT_EQ(set.maxChunkLength(), 0.0f);
    set.Add(&c200);
    set.Add(&c100);
    set.Add(&c150);
    EXPECT_EQ(set.GetFittingTemplate(120.0f), &c150);
    EXPECT_EQ(set.GetFittingTemplate(150.0f), &c200);
    EXPECT_EQ(set.GetFittingTemplate(250.0f), nullptr);
    EXPECT_EQ(set.maxChunkLength(), 200.0f);
    const LevelChunkData twin = Card("twin", 150.0f);
    EXPECT_THROW(set.Add(&twin), Engine::ArgumentError);
}

// Templates in a scene, filed by a normal-run provider with Main and
// Rooftops enabled.
class NormalRunProviderTest : public ::testing::Test {
protected:
    // Writes the world and length straight into the component. Zones, sections and difficulty keep
    // the component's defaults, and the tests count on these covering Zone1 in all three sections.
    template <class T = LevelChunk>
    T* Template(const std::string& name, LevelWorld world = LevelWorld::Main, float length = 100.0f) {
        auto* chunk = Engine::SceneObject::Create(name)->AddComponent<T>();
        chunk->_world = world;
        chunk->_lengthInternalDontUse = length;
        return chunk;
    }
    // The two lists run in parallel, with flag i belonging to chunk i, so they must grow together.
    void List(LevelChunk* chunk, bool selected) {
        templates._levelChunkList._levelChunks.push_back(chunk);
        templates._levelChunkList._chunksSelectedForUse.push_back(selected);
    }
    // An exit into another world is what makes a chunk a transition: a Main chunk with an exit to
    // Rooftops is filed as MainToRoof.
    static void ExitTo(LevelChunk* chunk, LevelWorld world) {
        ConnectionConfig exit;
        exit._world = world;
        chunk->_exitConfigs->push_back(exit);
    }

    // The difficulties are listed out of order on purpose, so that a test can see the settings
    // sort them.
    void SetUp() override {
        difficulties._levelDifficultySettings = {
            LevelDifficultySetting("All", 60.0f,
                                   {AllowedDifficultyEntry(LevelChunkDifficulty::Expert, 1.0f),
                                    AllowedDifficultyEntry(LevelChunkDifficulty::Easy, 1.0f),
                                    AllowedDifficultyEntry(LevelChunkDifficulty::Normal, 1.0f),
                                    AllowedDifficultyEntry(LevelChunkDifficulty::Hard, 1.0f)})};
        settings._levelDifficultyData = &difficulties;
        settings._enabledWorlds = {LevelWorld::Main, LevelWorld::Rooftops};

        // Two zones times two sections puts this chunk in four decks.
        LevelChunk* wide = Template("Wide");
        wide->_zones = LevelZone::Zone1 | LevelZone::Zone3;
        wide->_allowedZoneSections = LevelZoneSection::Start | LevelZoneSection::End;
        wide->_difficulty = LevelChunkDifficulty::Normal;
        List(wide, true);
        LevelChunk* up = Template("UpToRoof");
        up->_difficulty = LevelChunkDifficulty::Hard;
        ExitTo(up, LevelWorld::Rooftops);
        List(up, true);
        // The longest template, though it leads into a world that is not enabled: it still sets
        // the maximum length of the template list while the provider leaves it out.
        LevelChunk* down = Template("DownToUnder", LevelWorld::Main, 400.0f);
        ExitTo(down, LevelWorld::Underground);
        List(down, true);
        // Listed twice, first unselected and then selected, to show that the name is kept once and
        // ends up enabled.
        LevelChunk* twice = Template("Twice");
        List(twice, false);
        List(twice, true);
        List(Template("Unused"), false);

        for (float length : {100.0f, 150.0f, 200.0f})
            templates._milestoneChunkTemplates.push_back(Template<MilestoneLevelChunk>(
                "Milestone" + std::to_string(static_cast<int>(length)), LevelWorld::Main, length));
        templates._paddingChunkTemplates = {Template("PadMain"), Template("PadUnder", LevelWorld::Underground)};

        // The provider was constructed with the fixture, before there was any data, so filing
        // waits for DoInit, and the enabled lists must be built before that.
        templates.BuildEnabledChunkLists();
        provider.DoInit();
    }

    // Members are destroyed in reverse order, so the runtime outlives the rest, and the provider
    // goes before the templates and settings it was given by address.
    Engine::Runtime runtime;
    LevelDifficultyData difficulties;
    LevelGenerationSettingsData settings;
    NormalRunLevelChunkTemplatesData templates;
    NormalRunLevelChunkDataProvider provider{&templates, &settings};
};

// Six listings make five names. The complete list leaves out Unused, the one name without a
// selected entry.
TEST_F(NormalRunProviderTest, TheTemplateListKeepsEachNameOnceAndTheLongestLength) {
    ASSERT_NE(templates.chunkTemplates(), nullptr);
    EXPECT_EQ(templates.chunkTemplates()->size(), 5u);
    EXPECT_TRUE(templates.enabledChunks().at("Twice"));
    EXPECT_FALSE(templates.enabledChunks().at("Unused"));
    EXPECT_EQ(templates.completeChunkList(), (std::vector<std::string>{"Wide", "UpToRoof", "DownToUnder", "Twice"}));
    EXPECT_EQ(templates.maxLevelChunkLength(), 400.0f);
}

// Wide is the only Normal chunk, so the Normal decks count it alone.
TEST_F(NormalRunProviderTest, AChunkSitsInOneDeckPerZoneAndSectionItAllows) {
    int decks = 0;
    for (LevelZone zone : {LevelZone::Zone1, LevelZone::Zone3}) {
        for (LevelZoneSection section : {LevelZoneSection::Start, LevelZoneSection::End}) {
            auto& byDifficulty = provider.GetLevelChunksByDifficulty(LevelWorld::Main, zone, section);
            ASSERT_TRUE(byDifficulty.contains(LevelChunkDifficulty::Normal));
            const auto& deck = byDifficulty.at(LevelChunkDifficulty::Normal).GetDataSet(LevelChunkTransitionType::None);
            decks += static_cast<int>(deck.count());
            EXPECT_EQ(deck.chunkData()[0]->id(), "Wide");
        }
    }
    EXPECT_EQ(decks, 4);
    // Zone1 has a Middle entry thanks to other chunks, just without Normal. Zone3 holds only Wide,
    // which skips Middle, so that key does not exist and the lookup throws.
    EXPECT_FALSE(provider.GetLevelChunksByDifficulty(LevelWorld::Main, LevelZone::Zone1, LevelZoneSection::Middle)
                     .contains(LevelChunkDifficulty::Normal));
    EXPECT_THROW(provider.GetLevelChunksByDifficulty(LevelWorld::Main, LevelZone::Zone3, LevelZoneSection::Middle),
                 Engine::ArgumentError);
}

// UpToRoof is a Hard chunk, yet it lies in the Easy deck while its card still says Hard. Code that
// looks for a transition must therefore ask under Easy.
TEST_F(NormalRunProviderTest, TransitionChunksAreFiledUnderEasyOnly) {
    for (LevelZoneSection section : {LevelZoneSection::Start, LevelZoneSection::Middle, LevelZoneSection::End}) {
        auto& byDifficulty = provider.GetLevelChunksByDifficulty(LevelWorld::Main, LevelZone::Zone1, section);
        EXPECT_FALSE(byDifficulty.contains(LevelChunkDifficulty::Hard));
        const auto& deck = byDifficulty.at(LevelChunkDifficulty::Easy).GetDataSet(LevelChunkTransitionType::MainToRoof);
        ASSERT_EQ(deck.count(), 1);
        EXPECT_EQ(deck.chunkData()[0]->id(), "UpToRoof");
        EXPECT_EQ(deck.chunkData()[0]->difficulty(), LevelChunkDifficulty::Hard);
    }
    const auto bySection = provider.GetAvailableDifficultyBySection(LevelWorld::Main, LevelZone::Zone1);
    // Vectors are compared, so the order counts too. Normal comes from Wide, which is why Middle
    // has only Easy.
    EXPECT_EQ(bySection.at(LevelZoneSection::Start),
              (std::vector<LevelChunkDifficulty>{LevelChunkDifficulty::Normal, LevelChunkDifficulty::Easy}));
    EXPECT_EQ(bySection.at(LevelZoneSection::Middle), (std::vector<LevelChunkDifficulty>{LevelChunkDifficulty::Easy}));
}

// DownToUnder stands in an enabled world, but its exit leads to Underground, and that alone keeps
// it out of both the name lookup and the decks.
TEST_F(NormalRunProviderTest, ChunksOfOrIntoWorldsNotEnabledTakeNoPart) {
    EXPECT_FALSE(provider.levelChunkDataByChunkName().contains("DownToUnder"));
    for (LevelZoneSection section : {LevelZoneSection::Start, LevelZoneSection::Middle, LevelZoneSection::End})
        for (const auto& [difficulty, byTransition] :
             provider.GetLevelChunksByDifficulty(LevelWorld::Main, LevelZone::Zone1, section))
            for (const auto& [transition, deck] : byTransition.transitionChunkSets())
                for (const LevelChunkData* card : deck.chunkData())
                    EXPECT_NE(card->id(), "DownToUnder");
    EXPECT_EQ(provider.GetPaddingChunks(LevelWorld::Underground, LevelZone::Zone1), nullptr);
    ASSERT_NE(provider.GetPaddingChunks(LevelWorld::Main, LevelZone::Zone1), nullptr);
    EXPECT_EQ(provider.GetPaddingChunks(LevelWorld::Main, LevelZone::Zone1)->count(), 1);
}

// A zone without milestones reports a maximum length of 0, and an enabled world without any gives
// a null set, so callers must handle both.
TEST_F(NormalRunProviderTest, MilestonesAreSetByWorldAndZone) {
    MilestoneLevelChunkDataSet* set = provider.GetMilestoneChunks(LevelWorld::Main, LevelZone::Zone1);
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(set->GetFittingTemplate(120.0f)->id(), "Milestone150");
    EXPECT_EQ(set->GetFittingTemplate(250.0f), nullptr);
    EXPECT_EQ(provider.GetMaxMilestoneLength(LevelWorld::Main, LevelZone::Zone1), 200.0f);
    EXPECT_EQ(provider.GetMaxMilestoneLength(LevelWorld::Main, LevelZone::Zone2), 0.0f);
    EXPECT_EQ(provider.GetMilestoneChunks(LevelWorld::Rooftops, LevelZone::Zone1), nullptr);
}

// Starts one step below the original and goes down, then continues upwards from it; the original
// itself is left out. Hard gives Normal, Easy, then Expert. Master is not among the configured
// difficulties, so the whole list comes in ascending order.
TEST_F(NormalRunProviderTest, AlternativeDifficultiesGoEasierFirstThenHarder) {
    using D = LevelChunkDifficulty;
    ASSERT_EQ(settings.chunkDifficulties(), (std::vector<D>{D::Easy, D::Normal, D::Hard, D::Expert}));
    const std::vector<std::pair<D, std::vector<D>>> cases = {
        {D::Hard, {D::Normal, D::Easy, D::Expert}},
        {D::Easy, {D::Normal, D::Hard, D::Expert}},
        {D::Expert, {D::Hard, D::Normal, D::Easy}},
        {D::Master, {D::Easy, D::Normal, D::Hard, D::Expert}},
    };
    for (const auto& [original, expected] : cases) {
        std::vector<D> got;
        for (D d : provider.GetPrioritizedAlternativeDifficulties(original))
            got.push_back(d);
        EXPECT_EQ(got, expected) << static_cast<int>(original);
    }
}

} // namespace
