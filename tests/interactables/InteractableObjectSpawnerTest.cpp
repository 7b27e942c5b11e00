// The spawner base's one-a-frame placing and the object container every
// spawner keeps its pickups in.
#include "interactables/InteractableObjectSpawner.h"

#include "PickupFixture.h"
#include "core/pools/Pool.h"
#include "interactables/ObjectContainer.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using namespace Vellgate::Interactables;
using Engine::SceneObject;
using Engine::Vector3;

// Places a row of red tokens a frame apart, one unit apart along z.
class RowSpawner : public InteractableObjectSpawner {
public:
    // The flag is kept in a member because the placing happens in later frames, where
    // SpawnDelayedObject receives only the index.
    void SpawnObjects(bool spawnActive) override {
        _spawnActive = spawnActive;
        SpawnDelayed(count);
    }
    // Stopping comes first so that no later frame fills the container again. The objects are noted
    // before DespawnAll, since afterwards the container has nothing left to list.
    void DespawnObjects() override {
        StopDelayedSpawn();
        returned.clear();
        container.ForEach([&](int, InteractableObjectBase* object) { returned.push_back(object); });
        container.DespawnAll();
    }
    bool spawning() const { return isSpawningDelayed(); }

    int count = 5;
    ObjectContainer container;
    std::vector<InteractableObjectBase*> returned;

protected:
    // The index serves twice, as the distance along z and as the container's placing index, so
    // token 3 stands at z 3 and is listed under 3.
    void SpawnDelayedObject(int index) override {
        container.Place(TokenPickupRed::pool()->Get(transform(), Vector3(0.0f, 0.0f, static_cast<float>(index)),
                                                    Engine::QuaternionIdentity),
                        index, _spawnActive);
    }

private:
    bool _spawnActive = true;
};

class InteractableObjectSpawnerTest : public ::testing::Test, protected Vellgate::Tests::PickupFixture {
protected:
    RowSpawner* Row() { return SceneObject::Create("Row", track)->AddComponent<RowSpawner>(); }
    TokenPickupRed* Token(float z) {
        return TokenPickupRed::pool()->Get(track, Vector3(0.0f, 0.0f, z), Engine::QuaternionIdentity);
    }
};

TEST_F(InteractableObjectSpawnerTest, ADelayedSpawnPlacesOneAFrameFromTheNextAndADespawnStopsIt) {
    RowSpawner* row = Row();
    row->SpawnObjects(true);
    EXPECT_EQ(row->container.count(), 0) << "none in the calling frame";
    for (int frame = 1; frame <= 3; ++frame) {
        runtime.RunFrames(1);
        EXPECT_EQ(row->container.count(), frame);
    }
    std::vector<InteractableObjectBase*> placed;
    row->container.ForEach([&](int, InteractableObjectBase* object) { placed.push_back(object); });
    row->DespawnObjects();
    EXPECT_EQ(row->returned, placed) << "exactly the three placed";
    for (InteractableObjectBase* token : placed)
        EXPECT_FALSE(token->active()) << "back in the pool";
    // Two of the five tokens were still due when the despawn came, so five more frames would show
    // them if the delayed spawn were still running.
    runtime.RunFrames(5);
    EXPECT_EQ(row->container.count(), 0) << "nothing more is placed";
    // The tokens were taken from the pool with the row as their parent, so a returned token must
    // also have left the row.
    EXPECT_EQ(row->transform()->childCount(), 0);

    // A full spawn ends after the last index; none for a count of 0.
    row->SpawnObjects(false);
    // Five objects need five frames; the sixth shows that nothing is placed beyond the last index.
    runtime.RunFrames(6);
    EXPECT_EQ(row->container.count(), 5);
    EXPECT_FALSE(row->spawning());
    EXPECT_FALSE(row->container.IsAnyActive()) << "spawned hidden as asked";
    row->DespawnObjects();
    row->count = 0;
    row->SpawnObjects(true);
    EXPECT_FALSE(row->spawning());
}

TEST_F(InteractableObjectSpawnerTest, TheContainerRepositionsByPlacingIndexAndEmptiesQuietly) {
    ObjectContainer container;
    container.DespawnAll();
    EXPECT_EQ(container.count(), 0) << "an empty container despawns nothing";
    EXPECT_FALSE(container.IsAnyActive());

    std::vector<TokenPickupRed*> tokens;
    // The callback runs for 0 to 3 and yields nothing for 2, so three tokens are listed and
    // tokens[2] is the one placed at index 3.
    container.Spawn(
        4,
        [&](int i) -> InteractableObjectBase* {
            if (i == 2) return nullptr; // a step that yields nothing is skipped
            tokens.push_back(Token(static_cast<float>(i)));
            return tokens.back();
        },
        true);
    ASSERT_EQ(container.count(), 3);
    tokens[0]->setActive(false); // hidden by its reaction: still listed
    tokens[2]->Despawn();        // gone back to the pool: no longer this container's
    std::vector<std::pair<InteractableObjectBase*, int>> visited;
    // The callback gets the index an object was placed with. The hidden tokens[0] is still
    // visited, while tokens[2] is passed over because it was despawned behind the container's
    // back.
    container.RepositionObjects([&](InteractableObjectBase* object, int i) { visited.push_back({object, i}); });
    EXPECT_EQ(visited, (std::vector<std::pair<InteractableObjectBase*, int>>{{tokens[0], 0}, {tokens[1], 1}}));
    EXPECT_TRUE(container.IsAnyActive());
    // With tokens[0] hidden earlier and tokens[2] gone, this was the last active one, so
    // IsAnyActive turns false although two objects are still listed.
    tokens[1]->setActive(false);
    EXPECT_FALSE(container.IsAnyActive());

    container.AddObject(Token(9.0f));
    // Two tokens remained from the spawn and one was added, so the despawned one does not count.
    EXPECT_EQ(container.count(), 3);
    container.DespawnAll();
    EXPECT_EQ(container.count(), 0);
    EXPECT_FALSE(tokens[0]->sceneObject()->activeSelf());
}

} // namespace
