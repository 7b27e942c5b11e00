/*
 * Dresses small containers with art blocks and checks which block lands in which slot. A test
 * describes its blocks and slot rows as data; Blocks builds templates and the generation from the
 * first, Container builds a chunk from the second, and Dress runs the spawning routine over enough
 * frames to finish. Placed and Allocated then turn the segments into plain lists to compare.
 * Blocks comes before dressing, because the containers reach the generation through a shared
 * function that it sets. The last tests cover the weighted pick by itself and the messages for
 * broken data.
 */
#include "level/art/ArtblockGeneration.h"

#include "../generation/ConsoleErrors.h"
#include "core/app/RoutineUtil.h"
#include "core/pools/PoolFactory.h"
#include "engine/base/Errors.h"
#include "engine/base/Random.h"
#include "engine/loop/Console.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "level/art/ArtblockChunk.h"
#include "level/art/ArtblockChunkData.h"
#include "level/art/ArtblockContainer.h"
#include "level/art/ArtblockSlot.h"
#include "level/art/IPooledVFXSpawner.h"
#include "level/art/ZoneFolderSettings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Vellgate::Tests::ConsoleErrors;

using namespace Vellgate::Level;
using namespace Vellgate::Level::Art;
using Engine::SceneObject;
using Special = ArtblockChunk::SpecialChunkType;

// Counts the blocks out of their pools and remembers what each was last
// placed as.
class CountedBlock : public ArtblockChunk {
public:
    // Both constructors are spelled out, so that a block can be made from nothing and copied from
    // another one.
    CountedBlock() = default;
    CountedBlock(const CountedBlock&) = default;
    void OnSpawned() override {
        ArtblockChunk::OnSpawned();
        ++out;
    }
    void OnDespawned() override {
        ArtblockChunk::OnDespawned();
        --out;
    }
    // One counter for every block of every template. Back at 0 means that all blocks taken out
    // were also returned.
    static inline int out = 0;
};

// The defaults fit any section and either side at weight 1, so a test names just what it is about.
// Tests fill the fields by position, so their order matters and a new field belongs at the end.
struct BlockSpec {
    std::string name;
    int size = 1;
    LevelZoneSection sections = LevelZoneSection::Start | LevelZoneSection::Middle | LevelZoneSection::End;
    float rarity = 1.0f;
    bool road = false;
    Special special = Special::None;
    Side side = Side::Left | Side::Right;
    LevelWorld world = LevelWorld::Main;
    bool mirror = false;
};

// Slot rows of one container: '.' a free slot, 'x' a pre-occupied one,
// 'b' a free slot that allows bridges, 'n' a free slot without roads.
struct Rows {
    std::string left;
    std::string right;
};

class ArtblockFixture : public ::testing::Test {
protected:
    ArtblockFixture() {
        CountedBlock::out = 0;
        // A fixed seed makes the weighted draws the same on every run.
        Engine::Random::ResetShared(7);
    }
    ~ArtblockFixture() override {
        // The containers' shared function points into this fixture, so it is cleared here, before
        // the members it uses are destroyed.
        ArtblockContainer::ResetForTests();
        Vellgate::Core::App::RoutineUtil::ResetForTests();
        Vellgate::Core::Pools::PoolFactory::ResetForTests();
    }

    void Blocks(const std::vector<BlockSpec>& specs) {
        for (const BlockSpec& spec : specs) {
            SceneObject* root = runtime.scenes().CreateTemplate(spec.name);
            auto* block = root->AddComponent<CountedBlock>();
            block->_world = spec.world;
            block->_zones = LevelZone::Zone1 | LevelZone::Zone2;
            block->_sections = spec.sections;
            block->_size = spec.size;
            block->_isRoad = spec.road;
            block->_specialType = spec.special;
            block->_side = spec.side;
            block->_mirrorIfRight = spec.mirror;
            // Entries add up in data, so whatever a test put there earlier, such as a null block,
            // is still in the list when the generation is made.
            data._artblockDataList._entries.emplace_back(block, spec.rarity);
        }
        generation = std::make_unique<ArtblockGeneration>(&data, nullptr, nullptr, nullptr, nullptr);
        // Looks the generation up at each call, so a container never keeps a pointer to one that
        // has been replaced.
        ArtblockContainer::InitializeType([this] { return generation.get(); });
    }

    ArtblockContainer* Container(const Rows& rows) {
        SceneObject* chunk = SceneObject::Create("Chunk_" + std::to_string(++_containers));
        // Set up on activation, once its slots are in place (as content
        // loading does it).
        SceneObject* holder = SceneObject::Create("Artblocks", chunk->transform());
        holder->SetActive(false);
        auto* container = holder->AddComponent<ArtblockContainer>();
        auto row = [&](const std::string& shape, Side side, std::vector<ArtblockSlot*>& slots) {
            for (std::size_t i = 0; i < shape.size(); ++i) {
                SceneObject* object =
                    SceneObject::Create((side == Side::Left ? "L" : "R") + std::to_string(i), container->transform());
                object->transform()->setLocalPosition(
                    Engine::Vector3(side == Side::Left ? -7.0f : 11.0f, 0.0f, 10.0f * static_cast<float>(i)));
                auto* slot = object->AddComponent<ArtblockSlot>();
                slot->_side = side;
                // Each letter changes one thing from a plain free slot: 'b' still allows roads,
                // and 'n' differs from '.' only in refusing them.
                slot->_preOccupied = shape[i] == 'x';
                slot->_allowBridge = shape[i] == 'b';
                slot->_allowRoad = shape[i] != 'n';
                slots.push_back(slot);
            }
        };
        row(rows.left, Side::Left, container->_leftSlots);
        row(rows.right, Side::Right, container->_rightSlots);
        // Slots are paired by index, both ways, as far as the shorter row goes. The pairs must
        // exist before the holder is activated, since the set-up needs each slot to face one that
        // faces it back.
        for (std::size_t i = 0; i < container->_leftSlots.size() && i < container->_rightSlots.size(); ++i) {
            container->_leftSlots[i]->oppositeSlot = container->_rightSlots[i];
            container->_rightSlots[i]->oppositeSlot = container->_leftSlots[i];
        }
        holder->SetActive(true);
        EXPECT_TRUE(container->isSetUp());
        return container;
    }

    void Dress(ArtblockContainer* container, LevelZoneSection section = LevelZoneSection::Middle,
               LevelWorld world = LevelWorld::Main) {
        // Spawn spreads its work over frames: three do not finish twelve slots, as a later test
        // shows. Forty are plenty for the short rows used here.
        Vellgate::Core::App::RoutineUtil::StartRoutine(container->Spawn(world, LevelZone::Zone1, section));
        runtime.RunFrames(40);
    }

    // What each slot of a row holds: the name of the block starting there,
    // "-" for a covered or empty slot.
    static std::vector<std::string> Placed(const std::vector<ArtblockContainer::Artsegment>& segments) {
        std::vector<std::string> names;
        for (const auto& segment : segments)
            for (const RuntimeArtblockSlot* slot : segment.slots)
                names.push_back(slot->chunk ? Name(slot->chunk) : "-");
        return names;
    }
    static std::string Name(const ArtblockChunk* block) {
        std::string name = block->sceneObject()->name();
        // A block from a pool carries the template's name with "(Clone)" behind it; the cut gives
        // back the name used in the test.
        const auto clone = name.find("(Clone)");
        return clone == std::string::npos ? name : name.substr(0, clone);
    }
    // Kept apart from Placed, because a slot can be taken without holding a block, as those
    // opposite a bridge are.
    static std::vector<bool> Allocated(const std::vector<ArtblockContainer::Artsegment>& segments) {
        std::vector<bool> allocated;
        for (const auto& segment : segments)
            for (const RuntimeArtblockSlot* slot : segment.slots)
                allocated.push_back(slot->isAllocated);
        return allocated;
    }

    Engine::Runtime runtime;
    ArtblockChunkData data;
    std::unique_ptr<ArtblockGeneration> generation;

private:
    int _containers = 0;
};

using Names = std::vector<std::string>;

TEST_F(ArtblockFixture, SegmentsFollowThePreOccupiedSlots) {
    Blocks({{"House"}});
    // With no free slot there is no segment at all, and dressing must cope with that and place
    // nothing.
    ArtblockContainer* bare = Container({"xxx", "xxx"});
    EXPECT_TRUE(bare->leftArtSegments().empty());
    Dress(bare);
    EXPECT_EQ(CountedBlock::out, 0);

    // The 'x' cuts the row into runs of 1 and 2 free slots. Only the run that touches an end of
    // the row is marked as start or end.
    ArtblockContainer* split = Container({".x..", "...."});
    ASSERT_EQ(split->leftArtSegments().size(), 2u);
    const auto& first = split->leftArtSegments()[0];
    const auto& second = split->leftArtSegments()[1];
    EXPECT_EQ(first.size, 1);
    EXPECT_TRUE(first.isStartSegment);
    EXPECT_FALSE(first.isEndSegment);
    EXPECT_EQ(second.size, 2);
    EXPECT_FALSE(second.isStartSegment);
    EXPECT_TRUE(second.isEndSegment);
}

TEST_F(ArtblockFixture, StartAndEndArtOnlyAtTheRowsEnds) {
    // At 100 to 1 against Filler, a start or end block offered in a wrong place would almost
    // surely be drawn there.
    Blocks({{"Begin", 1, LevelZoneSection::Start, 100.0f},
            {"Finish", 1, LevelZoneSection::End, 100.0f},
            {"Filler", 1, LevelZoneSection::Middle, 1.0f}});
    ArtblockContainer* start = Container({"..x..", "....."});
    Dress(start, LevelZoneSection::Start);
    // The third name is the slot just after the 'x'. It begins a segment but not the row, so no
    // start art goes there.
    EXPECT_EQ(Placed(start->leftArtSegments()), (Names{"Begin", "Filler", "Filler", "Filler"}));

    ArtblockContainer* end = Container({"..x..", "....."});
    Dress(end, LevelZoneSection::End);
    // Likewise the second name lies just before the 'x', which is not the row's end.
    EXPECT_EQ(Placed(end->leftArtSegments()), (Names{"Filler", "Filler", "Filler", "Finish"}));

    ArtblockContainer* middle = Container({"..x..", "....."});
    Dress(middle, LevelZoneSection::Middle);
    EXPECT_EQ(Placed(middle->leftArtSegments()), (Names{"Filler", "Filler", "Filler", "Filler"}));
    EXPECT_EQ(Placed(middle->rightArtSegments()), (Names{"Filler", "Filler", "Filler", "Filler", "Filler"}));
}

TEST_F(ArtblockFixture, AnEndBlockTakesTheTailOfTheRun) {
    Blocks({{"Tower", 2, LevelZoneSection::End}, {"Filler", 1, LevelZoneSection::Middle}});
    ArtblockContainer* container = Container({"....", "...."});
    Dress(container, LevelZoneSection::End);
    // A block of 2 ending a row of 4 starts at slot 2 and covers slot 3, hence the "-"; the
    // fillers get slots 0 and 1.
    EXPECT_EQ(Placed(container->leftArtSegments()), (Names{"Filler", "Filler", "Tower", "-"}));
}

TEST_F(ArtblockFixture, ARoadIsNotFollowedByARoadWhileAnythingElseFits) {
    // The road outweighs the house a million to one, so a house in the result can only come from
    // the rule against two roads in a row.
    Blocks({{"Road", 1, LevelZoneSection::Middle, 1000.0f, true}, {"House", 1, LevelZoneSection::Middle, 0.001f}});
    ArtblockContainer* mixed = Container({"....", "...."});
    Dress(mixed);
    EXPECT_EQ(Placed(mixed->leftArtSegments()), (Names{"Road", "House", "Road", "House"}));
}

TEST_F(ArtblockFixture, ASecondChoicePlacesARoadAfterARoad) {
    Blocks({{"Road", 1, LevelZoneSection::Middle, 1.0f, true}});
    // With roads alone to choose from, the second slot takes one after all. The third allows no
    // road, and the second choice does not override that, so it stays empty.
    ArtblockContainer* roads = Container({"..n", "..."});
    Dress(roads);
    EXPECT_EQ(Placed(roads->leftArtSegments()), (Names{"Road", "Road", "-"}));
}

TEST_F(ArtblockFixture, BridgeSlotsTakeOnlyABridgeSpanningTheFreeRoomExactly) {
    // Bridge2 weighs 50 times as much as either other block, yet must lose: the free room is 3
    // slots and it spans only 2.
    Blocks({{"Bridge3", 3, LevelZoneSection::Middle, 1.0f, false, Special::Bridge, Side::Left},
            {"Bridge2", 2, LevelZoneSection::Middle, 50.0f, false, Special::Bridge, Side::Left},
            {"House", 1, LevelZoneSection::Middle, 1.0f}});
    ArtblockContainer* container = Container({"bbb", "..."});
    Dress(container);
    EXPECT_EQ(Placed(container->leftArtSegments()), (Names{"Bridge3", "-", "-"}));
    EXPECT_EQ(Placed(container->rightArtSegments()), (Names{"-", "-", "-"}));
    // The row opposite holds no block but is marked as taken, which is why no house was put there.
    EXPECT_EQ(Allocated(container->rightArtSegments()), (std::vector<bool>{true, true, true}));
}

// The first slot takes no bridge; the two behind it are a room of two
// bridge slots of their own.
TEST_F(ArtblockFixture, WithoutAFittingBridgeTheSecondChoiceIsNoBridge) {
    Blocks({{"Bridge2", 2, LevelZoneSection::Middle, 50.0f, false, Special::Bridge, Side::Left},
            {"House", 1, LevelZoneSection::Middle, 1.0f}});
    ArtblockContainer* container = Container({"bbb", "..."});
    Dress(container);
    // Bridge2 spans 2 of 3 free slots, so House goes first; that leaves 3 - 1 = 2 and the bridge
    // fits.
    EXPECT_EQ(Placed(container->leftArtSegments()), (Names{"House", "Bridge2", "-"}));
}

TEST_F(ArtblockFixture, ALeftSpannerReservesTheSlotsOpposite) {
    Blocks({{"Arch", 2, LevelZoneSection::Middle, 1000.0f, false, Special::Spanner, Side::Left},
            {"House", 1, LevelZoneSection::Middle, 0.001f}});
    ArtblockContainer* container = Container({"..", ".."});
    Dress(container);
    EXPECT_EQ(Placed(container->leftArtSegments()), (Names{"Arch", "-"}));
    EXPECT_EQ(Placed(container->rightArtSegments()), (Names{"-", "-"}));
    // Arch covers 2 slots on the left, and both slots facing it are taken without a block of their
    // own.
    EXPECT_EQ(Allocated(container->rightArtSegments()), (std::vector<bool>{true, true}));
    container->Despawn();
    EXPECT_EQ(CountedBlock::out, 0);
    // Despawning frees the reserved slots as well. Left taken, they would stay empty the next time
    // the container is dressed.
    EXPECT_EQ(Allocated(container->rightArtSegments()), (std::vector<bool>{false, false}));
}

TEST_F(ArtblockFixture, MirroringFollowsTheSideOfEachUse) {
    Blocks({{"Shop", 1, LevelZoneSection::Middle, 1.0f, false, Special::None, Side::Left | Side::Right,
             LevelWorld::Main, true}});
    // The left row is fully pre-occupied, so exactly one block is made. Once returned, it is the
    // one the second container gets.
    ArtblockContainer* right = Container({"x", "."});
    Dress(right);
    // Remembered before the despawn, to be compared with the block that is used next.
    ArtblockChunk* block = right->rightArtSegments()[0].slots[0]->chunk;
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(block->transform()->localScale().x, -1.0f);
    right->Despawn();

    ArtblockContainer* left = Container({".", "x"});
    Dress(left);
    // Without the same block this would prove nothing: the point is that a scale of -1 from the
    // right side is undone on the left.
    ASSERT_EQ(left->leftArtSegments()[0].slots[0]->chunk, block);
    EXPECT_EQ(block->transform()->localScale().x, 1.0f);
}

TEST_F(ArtblockFixture, TheOverridingWorldChoosesTheBlocks) {
    Blocks({{"MainHouse", 1},
            {"RoofVent", 1, LevelZoneSection::Middle, 1.0f, false, Special::None, Side::Left | Side::Right,
             LevelWorld::Rooftops}});
    ArtblockContainer* container = Container({"..", ".."});
    // The container's own world wins over the Main passed to Dress, so MainHouse is never a
    // candidate.
    container->_overrideWorld = LevelWorld::Rooftops;
    Dress(container, LevelZoneSection::Middle, LevelWorld::Main);
    EXPECT_EQ(Placed(container->leftArtSegments()), (Names{"RoofVent", "RoofVent"}));
}

TEST_F(ArtblockFixture, DespawningAStoppedRoutineReturnsExactlyThePlacedBlocks) {
    Blocks({{"House"}});
    ArtblockContainer* container = Container({"......", "......"});
    Engine::RoutineHandle handle = Vellgate::Core::App::RoutineUtil::StartRoutine(
        container->Spawn(LevelWorld::Main, LevelZone::Zone1, LevelZoneSection::Middle));
    runtime.RunFrames(3);
    Vellgate::Core::App::RoutineUtil::StopRoutine(handle);
    const int placed = CountedBlock::out;
    // More than none and fewer than the 12 slots: the routine was really stopped halfway, which is
    // the case being tested.
    EXPECT_GT(placed, 0);
    EXPECT_LT(placed, 12);
    runtime.RunFrames(5);
    // Five more frames add nothing, so the count taken at the stop is what Despawn has to return.
    EXPECT_EQ(CountedBlock::out, placed);
    container->Despawn();
    EXPECT_EQ(CountedBlock::out, 0);
    for (bool allocated : Allocated(container->leftArtSegments()))
        EXPECT_FALSE(allocated);
}

// Counts both calls on each copy, so that a repeated stop is noticed as well as a missing one.
class CountedEffect : public Engine::Behaviour, public IPooledVFXSpawner {
public:
    CountedEffect() = default;
    CountedEffect(const CountedEffect&) = default;
    void DisablePlay() override { ++disabled; }
    void ReleaseEffect() override { ++released; }
    int disabled = 0;
    int released = 0;
};

TEST_F(ArtblockFixture, BelowHighQualityABlocksEffectsStopForGoodWhenItIsMade) {
    for (const bool highQuality : {false, true}) {
        SCOPED_TRACE(highQuality);
        // The quality is captured by value, so the function does not depend on the loop variable
        // of this round.
        ArtblockChunk::InitializeType([highQuality] { return highQuality; });
        SceneObject* root = runtime.scenes().CreateTemplate(highQuality ? "Lit" : "Plain");
        auto* block = root->AddComponent<CountedBlock>();
        block->_zones = LevelZone::Zone1;
        block->_sections = LevelZoneSection::Middle;
        SceneObject::Create("Sparks", root->transform())->AddComponent<CountedEffect>();
        // Starts with no blocks, so the Get below has to make one, and it does so after the
        // quality has been set.
        Vellgate::Core::Pools::Pool<ArtblockChunk> pool(Vellgate::Core::Pools::PoolData{0, root}, nullptr);
        ArtblockChunk* made = pool.Get(nullptr, Engine::Vector3(0.0f), Engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
        // Taken from the block that was made and not from the template, whose own effect is a
        // different object.
        const auto* effect = made->sceneObject()->GetComponentInChildren<CountedEffect>();
        EXPECT_EQ(effect->disabled, highQuality ? 0 : 1);
        EXPECT_EQ(effect->released, highQuality ? 0 : 1);
        // The block goes back and out again: the count of releases stays as it was, because the
        // stop belongs to making a block and not to each use.
        made->Despawn();
        pool.Get(nullptr, Engine::Vector3(0.0f), Engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
        EXPECT_EQ(effect->released, highQuality ? 0 : 1);
    }
    // Takes the quality function away again, as the type keeps it beyond this test.
    ArtblockChunk::ResetForTests();
}

TEST(ArtblockWeights, TheDrawFallsOnTheFirstEntryWhoseRunningSumReachesIt) {
    ArtblockChunk first, zero, third;
    // The running sums are 1, 1 and 4. A weight of 0 adds nothing, so a draw that would reach the
    // second entry has already stopped at the first.
    const ArtblockDataEntry a(&first, 1.0f), b(&zero, 0.0f), c(&third, 3.0f);
    const std::vector<const ArtblockDataEntry*> candidates{&a, &b, &c};
    // A draw equal to a sum still belongs to that entry; 1.5 is beyond 1 and goes on to the third,
    // whose sum is 4.
    EXPECT_EQ(ArtblockGeneration::PickByRarity(candidates, 1.0f), &first);
    EXPECT_EQ(ArtblockGeneration::PickByRarity(candidates, 1.5f), &third);
    EXPECT_EQ(ArtblockGeneration::PickByRarity(candidates, 0.0f), &first);
}

// ---- failures ----------------------------------------------------------------

TEST_F(ArtblockFixture, TheDressingsMessages) {
    ConsoleErrors errors;
    // Added before Blocks, because the message appears once the generation has been made from the
    // list.
    data._artblockDataList._entries.emplace_back(nullptr, 1.0f);
    // Fits the two slots but only as middle art, so the search for an end block of size 2 at most
    // finds nothing.
    Blocks({{"Filler", 2, LevelZoneSection::Middle}});
    EXPECT_TRUE(errors.Has("Skipping null chunk in ArtblockChunkData!"));

    ArtblockContainer* container = Container({"..", ".."});
    Dress(container, LevelZoneSection::End);
    EXPECT_TRUE(errors.Has("Failed to spawn end artblock for world Main, zone Zone1, side Left and max size 2"));
    // A missing end block is reported but does not stop the dressing: the row is filled with
    // ordinary art instead.
    EXPECT_EQ(Placed(container->leftArtSegments()), (Names{"Filler", "-"}));

    ZoneFolderSettings folders;
    folders.rooftopsZoneFolders.push_back({"Roofs", true});
    EXPECT_EQ(folders[LevelWorld::Rooftops].size(), 1u);
    // Two worlds joined are no single world: the lookup logs the value 3 and falls back to the
    // main list. The addresses are compared to show that it is the very same list.
    EXPECT_EQ(&folders[LevelWorld::Main | LevelWorld::Rooftops], &folders.mainZoneFolders);
    EXPECT_TRUE(errors.Has("Invalid world value 3"));
}

TEST_F(ArtblockFixture, BrokenSlotPairsAreRefusedNamingTheSlot) {
    Blocks({{"House"}});
    // Each case starts from correct pairs, spoils one link and names the message expected for it.
    struct Case {
        const char* what;
        void (*breakIt)(ArtblockContainer&);
        const char* message;
    };
    const Case cases[] = {
        {"missing", [](ArtblockContainer& c) { c._leftSlots[1]->oppositeSlot = nullptr; },
         "The art-block slot L1 has no opposite slot!"},
        {"own side", [](ArtblockContainer& c) { c._leftSlots[1]->oppositeSlot = c._leftSlots[0]; },
         "The art-block slot L1 faces a slot on its own side!"},
        {"not back", [](ArtblockContainer& c) { c._rightSlots[1]->oppositeSlot = c._leftSlots[0]; },
         "The art-block slot R1 faces a slot that does not face it back!"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        SceneObject* object = SceneObject::Create("Chunk");
        // Never activated, so the set-up does not run by itself and the test can call CheckSlots
        // and SetUp directly.
        object->SetActive(false);
        auto* container = object->AddComponent<ArtblockContainer>();
        for (int i = 0; i < 2; ++i) {
            auto* l = SceneObject::Create("L" + std::to_string(i), object->transform())->AddComponent<ArtblockSlot>();
            auto* r = SceneObject::Create("R" + std::to_string(i), object->transform())->AddComponent<ArtblockSlot>();
            // Only the right slot's side is set; the left one relies on the default.
            r->_side = Side::Right;
            l->oppositeSlot = r;
            r->oppositeSlot = l;
            container->_leftSlots.push_back(l);
            container->_rightSlots.push_back(r);
        }
        test.breakIt(*container);
        std::vector<std::string> problems;
        container->CheckSlots(problems);
        // Searched for among all the problems, as one spoiled link can upset more than one slot:
        // with R1 turned to L0, L1 is not faced back either.
        EXPECT_NE(std::find(problems.begin(), problems.end(), test.message), problems.end());
        // CheckSlots only lists what is wrong, while SetUp refuses such a container by throwing.
        EXPECT_THROW(container->SetUp(), Engine::InvalidDataError);
    }
}

} // namespace
