#pragma once
// A level around a FakeRunner whose world resets and lane-change starts
// the test raises; the rest answers empty.
#include "FakeRunner.h"
#include "run/level/ILevel.h"

namespace RunTest {

class FakeLevel : public Vellgate::Run::Level::ILevel {
public:
    explicit FakeLevel(FakeRunner& runner) : _runner(&runner) {}

    Engine::Event<Engine::Vector3> worldReset;
    Engine::Event<Vellgate::Level::Paths::RelativeDirection> laneChangeStarted;

    Vellgate::Run::Character::ICharacter* character() const override { return _runner; }
    Vellgate::Level::IntroLevelChunk* introChunk() const override { return nullptr; }
    const Vellgate::Level::Generation::LevelTreeNode* currentNode() const override { return nullptr; }
    const Vellgate::Level::Generation::LevelTreeNode* previousNode() const override { return nullptr; }
    Vellgate::Run::Character::Lane currentLane() const override { return Vellgate::Run::Character::Lane::Center; }
    int otherLaneIndex() const override { return 0; }
    Engine::Vector3 levelOrigin() const override { return Engine::Vector3{0.0f}; }
    float distanceMovedOnCurrentChunk() const override { return 0.0f; }
    void CheckpointEntered(Engine::Vector3) override {}
    void OnInRunLootPayout(Vellgate::Economy::CurrencyParameters&, int) override {}
    Engine::EventView<Vellgate::Level::Paths::LevelPath&> onPathChanged() override { return _path.view(); }
    void StartGeneration(Vellgate::Run::IRun&, std::function<void()>) override {}
    void Destroy() override {}
    void Revive(std::function<void()> onComplete) override {
        ++revives;
        if (onComplete) onComplete();
    }
    int revives = 0;
    Engine::EventView<Vellgate::Level::LevelWorld> onWorldEnter() override { return _world.view(); }
    Engine::EventView<Vellgate::Level::LevelZone> onZoneEnter() override { return _zone.view(); }
    Engine::EventView<Engine::Vector3> onWorldReset() override { return worldReset.view(); }
    void Update(float) override {}
    void FixedUpdate(float, bool) override {}
    Engine::EventView<float> progressUpdated() override { return _progress.view(); }
    Engine::EventView<Vellgate::Level::LevelChunk*, Vellgate::Level::LevelChunk*> onTraversedToNewChunk() override {
        return _traversed.view();
    }
    Engine::EventView<Vellgate::Economy::CurrencyParameters&, int, bool> onPickupCurrency() override {
        return _pickup.view();
    }
    Engine::EventView<Vellgate::Interactables::Obstacle&> onSingleObstacleDemolished() override {
        return _demolished.view();
    }
    Engine::EventView<Vellgate::Level::Paths::RelativeDirection> onLaneChangeStarted() override {
        return laneChangeStarted.view();
    }
    Engine::EventView<Vellgate::Run::Character::Lane> onLaneChangeEnded() override { return _laneEnded.view(); }
    bool hasChasingGuard() const override { return false; }

private:
    FakeRunner* _runner;
    Engine::Event<Vellgate::Level::Paths::LevelPath&> _path;
    Engine::Event<Vellgate::Level::LevelWorld> _world;
    Engine::Event<Vellgate::Level::LevelZone> _zone;
    Engine::Event<float> _progress;
    Engine::Event<Vellgate::Level::LevelChunk*, Vellgate::Level::LevelChunk*> _traversed;
    Engine::Event<Vellgate::Economy::CurrencyParameters&, int, bool> _pickup;
    Engine::Event<Vellgate::Interactables::Obstacle&> _demolished;
    Engine::Event<Vellgate::Run::Character::Lane> _laneEnded;
};

} // namespace RunTest
