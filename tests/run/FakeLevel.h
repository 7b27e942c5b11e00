/*
 * Implements ILevel in memory for tests of code that talks to a level. Queries answer from public
 * fields or with fixed values, and calls that would do work leave a count or a record instead.
 * Each event accessor returns a view of a public Event member, so a test raises the member and
 * subscribers hear it through the interface. Raising an event changes no field, so a test that
 * needs both must set both.
 */
#pragma once
// The tests' one level stand-in: every event is the test's to raise, the
// frame and physics steps the run gives it are recorded, generations,
// destructions and revives counted (a revive completes at once unless
// holdRevive, when pendingRevive completes it), and the runner, intro chunk
// and current node are what the test sets.
#include "FakeRunner.h"
#include "engine/base/Event.h"
#include "level/generation/LevelTreeNode.h"
#include "run/level/ILevel.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace RunTest {

class FakeLevel : public Vellgate::Run::Level::ILevel {
public:
    FakeLevel() = default;
    // Keeps only the address, so the runner must outlive its use through the level. With the
    // default constructor character() returns null until runnerOf is set.
    explicit FakeLevel(Vellgate::Run::Character::ICharacter& runner) : runnerOf(&runner) {}

    Vellgate::Run::Character::ICharacter* character() const override { return runnerOf; }
    Vellgate::Level::IntroLevelChunk* introChunk() const override { return intro; }
    // Null until the test fills node. Replacing node destroys the old one, so a pointer obtained
    // earlier must not be kept across the change.
    const Vellgate::Level::Generation::LevelTreeNode* currentNode() const override { return node.get(); }
    const Vellgate::Level::Generation::LevelTreeNode* previousNode() const override { return nullptr; }
    Vellgate::Run::Character::Lane currentLane() const override { return Vellgate::Run::Character::Lane::Center; }
    int otherLaneIndex() const override { return 0; }
    Engine::Vector3 levelOrigin() const override { return Engine::Vector3{0.0f}; }
    float distanceMovedOnCurrentChunk() const override { return 0.0f; }
    void CheckpointEntered(Engine::Vector3) override {}
    void OnInRunLootPayout(Vellgate::Economy::CurrencyParameters&, int) override {}
    Engine::EventView<Vellgate::Level::Paths::LevelPath&> onPathChanged() override { return pathChanged.view(); }
    void StartGeneration(Vellgate::Run::IRun&, std::function<void()> onFinished) override {
        // Counted before the callback, which runs inside this call: code in onFinished already
        // sees the new count, and generation is over before StartGeneration returns. An empty
        // callback is skipped because calling an empty std::function throws.
        ++generations;
        if (onFinished) onFinished();
    }
    void Destroy() override { ++destroys; }
    void Revive(std::function<void()> done) override {
        ++revives;
        // A held callback is stored even when empty, so check pendingRevive before calling it.
        // There is one slot: two held revives give revives == 2, but only the second callback
        // remains. Nothing here clears the slot after it is called.
        if (holdRevive) pendingRevive = std::move(done);
        else if (done) done();
    }
    Engine::EventView<Vellgate::Level::LevelWorld> onWorldEnter() override { return worldEnter.view(); }
    Engine::EventView<Vellgate::Level::LevelZone> onZoneEnter() override { return zoneEnter.view(); }
    Engine::EventView<Engine::Vector3> onWorldReset() override { return worldReset.view(); }
    // Appended in call order, so the size gives the number of frames and the sum the time passed
    // in.
    void Update(float dt) override { frameSteps.push_back(dt); }
    // FixedUpdate(0.5f, false) appends {0.5f, false}; the second half tells whether the step was
    // run with progress.
    void FixedUpdate(float dt, bool withProgress) override { physicsSteps.push_back({dt, withProgress}); }
    Engine::EventView<float> progressUpdated() override { return progress.view(); }
    Engine::EventView<Vellgate::Level::LevelChunk*, Vellgate::Level::LevelChunk*> onTraversedToNewChunk() override {
        return traversed.view();
    }
    Engine::EventView<Vellgate::Economy::CurrencyParameters&, int, bool> onPickupCurrency() override {
        return pickup.view();
    }
    Engine::EventView<Vellgate::Interactables::Obstacle&> onSingleObstacleDemolished() override {
        return demolished.view();
    }
    Engine::EventView<Vellgate::Level::Paths::RelativeDirection> onLaneChangeStarted() override {
        return laneChangeStarted.view();
    }
    Engine::EventView<Vellgate::Run::Character::Lane> onLaneChangeEnded() override { return laneChangeEnded.view(); }
    bool hasChasingGuard() const override { return false; }

    // Not owned, like intro below; node is the one level object this class deletes.
    Vellgate::Run::Character::ICharacter* runnerOf = nullptr;
    Vellgate::Level::IntroLevelChunk* intro = nullptr;
    std::unique_ptr<Vellgate::Level::Generation::LevelTreeNode> node;
    std::vector<float> frameSteps;
    std::vector<std::pair<float, bool>> physicsSteps;
    int generations = 0, destroys = 0, revives = 0;
    bool holdRevive = false;
    std::function<void()> pendingRevive;
    // The payload is a reference, so a test needs a real path to raise this. The same holds for
    // the currency parameters and the obstacle further down.
    Engine::Event<Vellgate::Level::Paths::LevelPath&> pathChanged;
    Engine::Event<Vellgate::Level::LevelWorld> worldEnter;
    Engine::Event<Vellgate::Level::LevelZone> zoneEnter;
    Engine::Event<Engine::Vector3> worldReset;
    Engine::Event<float> progress;
    Engine::Event<Vellgate::Level::LevelChunk*, Vellgate::Level::LevelChunk*> traversed;
    Engine::Event<Vellgate::Economy::CurrencyParameters&, int, bool> pickup;
    Engine::Event<Vellgate::Interactables::Obstacle&> demolished;
    Engine::Event<Vellgate::Level::Paths::RelativeDirection> laneChangeStarted;
    Engine::Event<Vellgate::Run::Character::Lane> laneChangeEnded;
};

} // namespace RunTest
