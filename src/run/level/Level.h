#pragma once
// The level runtime of one run. Least form: a level without chunks, whose
// generator reports its first pass finished at once; it owns the run's
// runner. The level-generation issue grows the chunks and the runner's
// path.
//
// Events: onWorldEnter, onZoneEnter and onWorldReset never fire yet.

#include "run/character/Runner.h"
#include "run/level/ILevel.h"

namespace Vellgate::Run::Level {

class Level : public ILevel {
public:
    Character::ICharacter* character() const override { return &_runner; }
    Vellgate::Level::IntroLevelChunk* introChunk() const override { return nullptr; }
    const Vellgate::Level::LevelTreeNode* currentNode() const override { return nullptr; }
    void StartGeneration(IRun& run, std::function<void()> onFinishedLevelGenerationPass) override;
    void Destroy() override { _destroyed = true; }
    Engine::EventView<Vellgate::Level::LevelWorld> onWorldEnter() override { return _onWorldEnter.view(); }
    Engine::EventView<Vellgate::Level::LevelZone> onZoneEnter() override { return _onZoneEnter.view(); }
    Engine::EventView<Engine::Vector3> onWorldReset() override { return _onWorldReset.view(); }

    Character::Runner& runner() const { return _runner; }
    bool generationStarted() const { return _generationStarted; }
    bool destroyed() const { return _destroyed; }

private:
    mutable Character::Runner _runner;
    bool _generationStarted = false;
    bool _destroyed = false;
    Engine::Event<Vellgate::Level::LevelWorld> _onWorldEnter;
    Engine::Event<Vellgate::Level::LevelZone> _onZoneEnter;
    Engine::Event<Engine::Vector3> _onWorldReset;
};

} // namespace Vellgate::Run::Level
