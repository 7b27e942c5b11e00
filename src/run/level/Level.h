#pragma once
// The level runtime of one run. Least form: a level without chunks, whose
// generator reports its first pass finished at once; it owns the run's
// runner. While the runner's controller is on, each physics step with
// progress carries it on by its game speed times the step and reports the
// new total distance. The level-generation issue grows the chunks and the
// runner's path.
//
// Events: progressUpdated as above; onWorldEnter, onZoneEnter,
// onWorldReset, onTraversedToNewChunk, onPickupCurrency and
// onSingleObstacleDemolished never fire yet.

#include "run/character/Runner.h"
#include "run/level/ILevel.h"

namespace Vellgate::Run::Level {

class Level : public ILevel {
public:
    Character::ICharacter* character() const override { return &_runner; }
    Vellgate::Level::IntroLevelChunk* introChunk() const override { return nullptr; }
    const Vellgate::Level::Generation::LevelTreeNode* currentNode() const override { return nullptr; }
    void StartGeneration(IRun& run, std::function<void()> onFinishedLevelGenerationPass) override;
    void Destroy() override { _destroyed = true; }
    Engine::EventView<Vellgate::Level::LevelWorld> onWorldEnter() override { return _onWorldEnter.view(); }
    Engine::EventView<Vellgate::Level::LevelZone> onZoneEnter() override { return _onZoneEnter.view(); }
    Engine::EventView<Engine::Vector3> onWorldReset() override { return _onWorldReset.view(); }

    void Update(float deltaTime) override { (void)deltaTime; }
    void FixedUpdate(float deltaTime, bool withProgress) override;
    Engine::EventView<float> progressUpdated() override { return _progressUpdated.view(); }
    Engine::EventView<Vellgate::Level::LevelChunk*, Vellgate::Level::LevelChunk*> onTraversedToNewChunk() override {
        return _onTraversedToNewChunk.view();
    }
    Engine::EventView<Economy::CurrencyParameters&, int, bool> onPickupCurrency() override {
        return _onPickupCurrency.view();
    }
    Engine::EventView<Interactables::Obstacle&> onSingleObstacleDemolished() override {
        return _onSingleObstacleDemolished.view();
    }

    Character::Runner& runner() const { return _runner; }
    bool generationStarted() const { return _generationStarted; }
    bool destroyed() const { return _destroyed; }
    // World units run.
    float totalDistance() const { return _totalDistance; }

private:
    mutable Character::Runner _runner;
    bool _generationStarted = false;
    bool _destroyed = false;
    float _totalDistance = 0.0f;
    Engine::Event<Vellgate::Level::LevelWorld> _onWorldEnter;
    Engine::Event<Vellgate::Level::LevelZone> _onZoneEnter;
    Engine::Event<Engine::Vector3> _onWorldReset;
    Engine::Event<float> _progressUpdated;
    Engine::Event<Vellgate::Level::LevelChunk*, Vellgate::Level::LevelChunk*> _onTraversedToNewChunk;
    Engine::Event<Economy::CurrencyParameters&, int, bool> _onPickupCurrency;
    Engine::Event<Interactables::Obstacle&> _onSingleObstacleDemolished;
};

} // namespace Vellgate::Run::Level
