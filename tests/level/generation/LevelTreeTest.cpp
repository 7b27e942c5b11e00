/*
 * Checks how the level tree follows the chunks that are entered: which node becomes the root,
 * which nodes leave the tree and when their chunks despawn. Tests link nodes with Add, call
 * SetupRoot, then report entries through EnteredNewChunk. A chunk left behind in the normal way
 * waits in a queue until the next entry, so several tests enter two chunks to see it go. Trouble
 * finding the root is read from two recorders, one for analytics and one for console errors.
 */
#include "level/generation/LevelTree.h"

#include "ConsoleErrors.h"
#include "engine/base/Errors.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "level/chunks/LevelChunk.h"
#include "level/generation/ILevelGenerationAnalytics.h"
#include "level/generation/LevelTreeNode.h"
#include "level/generation/TransitionTypeExtension.h"
#include "level/paths/LinePath.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Vellgate::Level;
using namespace Vellgate::Level::Generation;

// The level-generation analytics the tree reports to, kept in the order
// reported.
class RecordedAnalytics final : public ILevelGenerationAnalytics {
public:
    void LogCantFindNewRootError(const std::string& errorMessage) override {
        cantFindRootErrors.push_back(errorMessage);
    }
    void LogCantFindNewPath(const LevelTreeNode*, const Paths::LevelPath*, const Engine::Vector3&) override {}
    std::vector<std::string> cantFindRootErrors;
};

// A small track of named chunks, each with two lane paths, and a record of
// which chunks were despawned, in order.
class LevelTreeTest : public ::testing::Test {
protected:
    // The callback writes the chunk's name at the moment it despawns, so the order of the
    // despawned list is the order of the events.
    LevelChunk* MakeChunk(const std::string& name, LevelWorld world) {
        auto* chunk = Engine::SceneObject::Create(name)->AddComponent<LevelChunk>();
        chunk->_world = world;
        // The tree finds nodes by path, so a chunk needs its paths before it is added. Having two
        // shows that the lookup is not tied to the first lane.
        for (int lane = 0; lane < 2; ++lane)
            chunk->_levelPaths.push_back(
                Engine::SceneObject::Create("Lane", chunk->transform())->AddComponent<Paths::LinePath>());
        _subscriptions.push_back(
            chunk->onDespawn().Subscribe([this](LevelChunk* c) { despawned.push_back(c->name()); }));
        return chunk;
    }

    // A node for a new chunk, added to the tree (the fixture's unless
    // given) and hung below parent.
    std::shared_ptr<LevelTreeNode> Add(const std::shared_ptr<LevelTreeNode>& parent, const std::string& name,
                                       LevelWorld world = LevelWorld::Main, LevelTree* into = nullptr) {
        LevelChunk* chunk = MakeChunk(name, world);
        auto node = std::make_shared<LevelTreeNode>(chunk, world, LevelTreeNode::TransitionDistances{},
                                                    LevelZone::Zone1, LevelZoneSection::Middle, 0.0f, 0.0f, nullptr);
        (into ? *into : tree).AddNodeToTree(node);
        // Without a parent the node is known to the tree but reachable from no other node, as a
        // root is, or the stray chunk in a later test.
        if (parent) parent->exits.emplace_back(&anyExit, node);
        return node;
    }

    // The tree reads no exit of its own; every link may share one.
    ConnectionConfig anyExit;

    std::vector<std::string> AvailableNames() const {
        std::vector<std::string> names;
        for (LevelChunk* chunk : tree.availableChunks())
            names.push_back(chunk->name());
        return names;
    }

    Engine::Runtime runtime;
    std::shared_ptr<RecordedAnalytics> analytics = std::make_shared<RecordedAnalytics>();
    LevelTree tree{analytics};
    std::vector<std::string> despawned;
    Vellgate::Tests::ConsoleErrors errors;

private:
    // Declared last and so destroyed first, while the despawned list that the callbacks write to
    // still exists.
    std::vector<Engine::Subscription> _subscriptions;
};

using Names = std::vector<std::string>;

// Entering Right makes it the root at once. Fork and the Left branch are flagged, dropped from the
// available chunks and no longer found by their paths. Their chunks despawn one entry later, the
// old root first and then the branch from parent to child.
TEST_F(LevelTreeTest, TakingTheRightForkDespawnsTheLeftSubtreeAndTheChunkLeftAtTheNextEntry) {
    auto root = Add(nullptr, "Fork");
    auto left = Add(root, "Left");
    Add(left, "LeftNext");
    auto right = Add(root, "Right");
    auto rightNext = Add(right, "RightNext");
    tree.SetupRoot(root);

    tree.EnteredNewChunk(right->levelChunk());
    EXPECT_EQ(tree.levelTreeRoot(), right);
    EXPECT_TRUE(despawned.empty());
    EXPECT_EQ(AvailableNames(), (Names{"Right", "RightNext"}));
    EXPECT_TRUE(root->deleted && left->deleted);
    EXPECT_THROW(tree.GetLevelTreeNodeForPath(root->levelChunk()->levelPaths()[0]), Engine::ArgumentError);
    EXPECT_THROW(tree.GetLevelTreeNodeForPath(left->levelChunk()->levelPaths()[1]), Engine::ArgumentError);
    EXPECT_EQ(tree.GetLevelTreeNodeForPath(right->levelChunk()->levelPaths()[1]), right);

    tree.EnteredNewChunk(rightNext->levelChunk());
    EXPECT_EQ(despawned, (Names{"Fork", "Left", "LeftNext"}));
    EXPECT_EQ(tree.levelTreeRoot(), rightNext);
    EXPECT_TRUE(analytics->cantFindRootErrors.empty());
}

// The new root lies in another world than the old one, so the branch not taken does not wait in
// the queue. The old root alone is queued as usual.
TEST_F(LevelTreeTest, CrossingIntoAnotherWorldDespawnsTheOtherBranchAtOnce) {
    auto root = Add(nullptr, "Fork");
    auto main = Add(root, "MainOn");
    Add(main, "MainOnNext");
    auto roof = Add(root, "RoofFirst", LevelWorld::Rooftops);
    tree.SetupRoot(root);

    tree.EnteredNewChunk(roof->levelChunk());
    EXPECT_EQ(despawned, (Names{"MainOn", "MainOnNext"}));
    EXPECT_EQ(tree.chunksQueuedForDeletion().size(), 1u);
    EXPECT_EQ(tree.chunksQueuedForDeletion()[0], root->levelChunk());
}

// The clean-up stops at a node that is already flagged and does not look below it. Neither
// AlreadyGone nor its child is despawned, and the child's own flag stays clear.
TEST_F(LevelTreeTest, ADeletedNodeIsSkippedWithItsSubtree) {
    auto root = Add(nullptr, "Fork");
    auto gone = Add(root, "AlreadyGone");
    auto goneNext = Add(gone, "AlreadyGoneNext");
    auto on = Add(root, "On");
    auto onNext = Add(on, "OnNext");
    gone->deleted = true;
    tree.SetupRoot(root);

    tree.EnteredNewChunk(on->levelChunk());
    tree.EnteredNewChunk(onNext->levelChunk());
    EXPECT_EQ(despawned, (Names{"Fork"}));
    EXPECT_FALSE(goneNext->deleted);
}

// The normal search covers the direct exits of the root, so a node two levels down needs the
// deeper one. The move succeeds but is still reported, both to the analytics and to the console.
TEST_F(LevelTreeTest, AGrandchildEnteredDirectlyIsFoundByTheFallbackAndReported) {
    auto root = Add(nullptr, "Start");
    auto skipped = Add(root, "Skipped");
    auto grandchild = Add(skipped, "Grandchild");
    auto after = Add(grandchild, "After");
    tree.SetupRoot(root);

    tree.EnteredNewChunk(grandchild->levelChunk());
    EXPECT_EQ(tree.levelTreeRoot(), grandchild);
    EXPECT_EQ(analytics->cantFindRootErrors,
              (std::vector<std::string>{"Failed to find new root after Start. Fix found root. Fallback depth 5"}));
    ASSERT_EQ(errors.lines.size(), 1u);
    EXPECT_EQ(errors.lines[0], "[LevelTree] Prevented issue where new root not found as chunk of old root. oldRoot: " +
                                   std::to_string(root->id) +
                                   ". Fix found new root: " + std::to_string(grandchild->id));

    tree.EnteredNewChunk(after->levelChunk());
    // Skipped was never entered, yet it is cleaned up together with the old root.
    EXPECT_EQ(despawned, (Names{"Start", "Skipped"}));
}

// The search from the old root tests six levels of descendants and no
// more: on a chain of single exits the sixth level is found, the seventh
// is not, and then the entered chunk's own node is taken as the root.
TEST_F(LevelTreeTest, TheFallbackSearchStopsAtItsDepth) {
    struct Case {
        int level;
        bool found;
    };
    // The report gives depth 5 although the search reaches six levels: Level6 is found, Level7 is
    // not. Both cases end with the entered node as root, so the wording of the report is what
    // tells them apart.
    for (const Case c : {Case{6, true}, Case{7, false}}) {
        SCOPED_TRACE(c.level);
        // Each case gets its own tree, but the analytics object is shared. Without the clearing
        // below, the second case would also see the report of the first.
        LevelTree fresh{analytics};
        analytics->cantFindRootErrors.clear();
        auto root = Add(nullptr, "Start", LevelWorld::Main, &fresh);
        std::vector<std::shared_ptr<LevelTreeNode>> chain{root};
        for (int level = 1; level <= 8; ++level)
            chain.push_back(Add(chain.back(), "Level" + std::to_string(level), LevelWorld::Main, &fresh));
        fresh.SetupRoot(root);

        fresh.EnteredNewChunk(chain[static_cast<std::size_t>(c.level)]->levelChunk());
        EXPECT_EQ(fresh.levelTreeRoot(), chain[static_cast<std::size_t>(c.level)]);
        EXPECT_EQ(analytics->cantFindRootErrors,
                  (std::vector<std::string>{std::string("Failed to find new root after Start. Fix ") +
                                            (c.found ? "found" : "didn't find") + " root. Fallback depth 5"}));
    }
}

// The search from the root fails, so the tree takes the node it holds for the entered chunk. The
// console line names both chunks and lists the exits of the old root.
TEST_F(LevelTreeTest, AChunkFoundNowhereBelowTheRootStillLeavesARoot) {
    auto root = Add(nullptr, "Start");
    auto next = Add(root, "Next");
    // Live in the tree, but hung below no node the search reaches.
    auto stray = Add(nullptr, "Stray");
    tree.SetupRoot(root);

    tree.EnteredNewChunk(stray->levelChunk());
    EXPECT_EQ(tree.levelTreeRoot(), stray);
    EXPECT_EQ(
        analytics->cantFindRootErrors,
        (std::vector<std::string>{"Failed to find new root after Start. Fix didn't find root. Fallback depth 5"}));
    ASSERT_EQ(errors.lines.size(), 1u);
    EXPECT_EQ(errors.lines[0],
              "[LevelTree] Couldn't find new chunk Stray (id " + std::to_string(stray->levelChunk()->instanceId()) +
                  ") as a child of " + std::to_string(root->id) + " Start (id " +
                  std::to_string(root->levelChunk()->instanceId()) +
                  "). Fallback fix depth: 5 Old root has the exits: (" + std::to_string(next->id) + ") Next");
    // Next is gone too: the new root was not found below the old one, so nothing there is kept.
    EXPECT_EQ(AvailableNames(), (Names{"Stray"}));
}

// MakeChunk without Add gives a chunk for which the tree has no node. No new root can be chosen,
// so the old one stays and nothing is queued, which lets the following entry proceed as usual.
TEST_F(LevelTreeTest, AChunkUnknownToTheTreeKeepsTheOldRootAndTheNextPassIsNormal) {
    auto root = Add(nullptr, "Start");
    auto next = Add(root, "Next");
    tree.SetupRoot(root);
    LevelChunk* unknown = MakeChunk("Unknown", LevelWorld::Main);

    tree.EnteredNewChunk(unknown);
    EXPECT_EQ(tree.levelTreeRoot(), root);
    EXPECT_EQ(analytics->cantFindRootErrors.size(), 1u);
    EXPECT_FALSE(root->deleted);
    EXPECT_TRUE(tree.chunksQueuedForDeletion().empty());

    tree.EnteredNewChunk(next->levelChunk());
    EXPECT_EQ(tree.levelTreeRoot(), next);
    EXPECT_EQ(tree.chunksQueuedForDeletion().size(), 1u);
    EXPECT_EQ(analytics->cantFindRootErrors.size(), 1u);
}

// A node gets its id when it is constructed, not when it is added, and creating a tree restarts
// the count. Ids alone therefore cannot tell the nodes of two trees apart.
TEST_F(LevelTreeTest, NodeIdsStartAgainWithEachTree) {
    auto first = Add(nullptr, "A");
    LevelTree again{analytics};
    LevelChunk* chunk = MakeChunk("B", LevelWorld::Main);
    LevelTreeNode node(chunk, LevelWorld::Main, {}, LevelZone::Zone1, LevelZoneSection::Start, 0.0f, 0.0f, nullptr);
    EXPECT_EQ(first->id, 0);
    EXPECT_EQ(node.id, 0);
}

TEST_F(LevelTreeTest, APathMappedTwiceIsRefusedWithoutChangingTheTree) {
    auto root = Add(nullptr, "Start");
    LevelChunk* copy = MakeChunk("Copy", LevelWorld::Main);
    // Copy takes over paths that already lead to the root's node. A path belongs to one node, so
    // adding must throw and leave both the path lookup and the available chunks as they were.
    copy->_levelPaths = root->levelChunk()->levelPaths();
    auto node = std::make_shared<LevelTreeNode>(copy, LevelWorld::Main, LevelTreeNode::TransitionDistances{},
                                                LevelZone::Zone1, LevelZoneSection::Start, 0.0f, 0.0f, nullptr);
    EXPECT_THROW(tree.AddNodeToTree(node), Engine::ArgumentError);
    EXPECT_EQ(AvailableNames(), (Names{"Start"}));
    EXPECT_EQ(tree.GetLevelTreeNodeForPath(copy->levelPaths()[0]), root);
}

TEST_F(LevelTreeTest, AnOriginShiftMovesLiveAndQueuedChunksAndDestroyDespawnsBoth) {
    auto root = Add(nullptr, "Start");
    auto next = Add(root, "Next");
    auto after = Add(next, "After");
    tree.SetupRoot(root);
    // Puts Start in the queue while Next and After stay live, so the shift and Destroy each have
    // both groups to handle.
    tree.EnteredNewChunk(next->levelChunk());

    tree.ChangeWorldOrigin(Engine::Vector3(0.0f, 0.0f, -100.0f));
    for (const auto& node : {root, next, after})
        EXPECT_EQ(node->levelChunk()->transform()->position(), Engine::Vector3(0.0f, 0.0f, -100.0f));

    tree.Destroy();
    // The live chunks go first, the queued one last.
    EXPECT_EQ(despawned, (Names{"Next", "After", "Start"}));
}

TEST(TransitionTypeExtensionTest, ATransitionNeedsItsStartWorldAndAnEnabledTarget) {
    using T = LevelChunkTransitionType;
    using W = LevelWorld;
    struct Case {
        T type;
        W world;
        std::vector<W> enabled;
        bool valid;
    };
    // A transition is valid if the current world is the one it starts from and its target is
    // enabled. The start world itself need not be listed: MainToUnder passes with just Underground
    // enabled. None passes with an empty list in the four worlds tried here.
    const std::vector<Case> cases = {
        {T::MainToRoof, W::Main, {W::Main}, false},
        {T::MainToRoof, W::Main, {W::Main, W::Rooftops}, true},
        {T::MainToRoof, W::Rooftops, {W::Main, W::Rooftops}, false},
        {T::MainToUnder, W::Main, {W::Underground}, true},
        {T::UnderToMain, W::Underground, {W::Main}, true},
        {T::RoofToMain, W::Rooftops, {W::Underground}, false},
        {T::RoofToMain, W::MegacorpHQ, {W::Main, W::Rooftops, W::Underground, W::MegacorpHQ}, false},
        {T::None, W::Main, {}, true},
        {T::None, W::Rooftops, {}, true},
        {T::None, W::Underground, {}, true},
        {T::None, W::MegacorpHQ, {}, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TransitionTypeExtension::IsTransitionTypeValidForWorld(c.type, c.world, c.enabled), c.valid)
            << static_cast<int>(c.type) << " in " << static_cast<int>(c.world);
}

} // namespace
