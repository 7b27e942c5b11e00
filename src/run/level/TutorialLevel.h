#pragma once
// The level of the tutorial run, the first run a new player makes. The
// runner cannot die here: a fatal hit calls TutorialRewind, which glides
// the runner back to the last checkpoint (the last checkpoint trigger
// passed, or the start of the entry path of the last chunk entered) and
// lets it try again. The chunk's spawners are reset, so its pickups and
// obstacles come back; the run's progress goes back by the distance
// rewound. Meanwhile the tracking point stands still and the runner's
// input is off. The normal run's speed schedule reads the kind: the speed
// does not rise during the tutorial.
//
// When no path lies within 1000 of the checkpoint, "Attempt to rewind from
// {0} to {1} failed. No path and position found." is logged and the runner
// is rewound to the start of the current chunk's entry path instead, so
// the tutorial never stays dead.

#include "run/level/Level.h"

namespace Vellgate::Analytics {
class ITutorialAnalytics;
}

namespace Vellgate::Run::Level {

class TutorialLevel final : public Level {
public:
    static constexpr float RewindSearchDistance = 1000.0f;

    TutorialLevel() = default;
    TutorialLevel(const ILevelData& data, Vellgate::Level::Generation::ILevelGenerator& levelGenerator,
                  IGameSpeedProvider& gameSpeedProvider, Interactables::PowerupHandler* powerupHandler,
                  Persistence::Save::ISaveGame* saveGame, App::States::CameraMachineBehaviour* cameraMachineBehaviour,
                  GameData* gameData, IGameTime* gameTime, Crew::ICharacterDataService* characterDataService,
                  Analytics::ITutorialAnalytics* tutorialAnalytics = nullptr);

    void CheckpointEntered(Engine::Vector3 checkpointPosition) override;
    void Destroy() override;
    void TutorialRewind();

    Engine::Vector3 lastTutorialCheckpoint() const { return _lastTutorialCheckpoint; }
    bool isTutorialRewinding() const { return _isTutorialRewinding; }

protected:
    void TraversedToNewNode(Vellgate::Level::Generation::LevelTreeNode& newNode,
                            Vellgate::Level::Generation::LevelTreeNode* oldNode,
                            Vellgate::Level::Paths::LevelPath& entryPath) override;
    bool CanMoveCharacter() const override;

private:
    void StartRewind(Vellgate::Level::Paths::LevelPath& path, float t, Engine::Vector3 position);

    Engine::Vector3 _lastTutorialCheckpoint{0.0f};
    Engine::RoutineHandle _tutorialRewindRoutine;
    bool _isTutorialRewinding = false;
};

} // namespace Vellgate::Run::Level
