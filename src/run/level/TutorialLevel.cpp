/*
 * Rewinding works from one stored position: checkpoint triggers and chunk changes both write it,
 * and TutorialRewind turns it into a path, a value on that path and a point. StartRewind raises a
 * flag that holds CanMoveCharacter at false and starts the character's glide. The glide's callback
 * puts the level's path state on the target, then gives input back and lowers the flag. A stopped
 * glide does not get that far, so Destroy clears handle and flag itself.
 */
#include "run/level/TutorialLevel.h"

#include "analytics/ITutorialAnalytics.h"
#include "core/app/RoutineUtil.h"
#include "core/logging/Log.h"
#include "engine/scene/Transform.h"
#include "level/chunks/LevelChunk.h"
#include "level/generation/LevelTreeNode.h"
#include "level/paths/LevelPath.h"
#include "run/level/IGameSpeedProvider.h"

#include <fmt/format.h>

namespace Vellgate::Run::Level {

namespace {
using Engine::Vector3;
using Vellgate::Level::LevelChunk;
using Vellgate::Level::Paths::LevelPath;
using Vellgate::Level::Paths::RelativeDirection;

std::string VectorText(Vector3 v) { return fmt::format("({:.2f}, {:.2f}, {:.2f})", v.x, v.y, v.z); }
} // namespace

TutorialLevel::TutorialLevel(const ILevelData& data, Vellgate::Level::Generation::ILevelGenerator& levelGenerator,
                             IGameSpeedProvider& gameSpeedProvider, Interactables::PowerupHandler* powerupHandler,
                             Persistence::Save::ISaveGame* saveGame,
                             App::States::CameraMachineBehaviour* cameraMachineBehaviour, GameData* gameData,
                             IGameTime* gameTime, Crew::ICharacterDataService* characterDataService,
                             Analytics::ITutorialAnalytics* tutorialAnalytics)
    : Level(data, levelGenerator, gameSpeedProvider, powerupHandler, saveGame, cameraMachineBehaviour, gameData,
            gameTime, characterDataService) {
    // The analytics object is optional and defaults to null in the header.
    if (tutorialAnalytics) tutorialAnalytics->ClearLog();
}

void TutorialLevel::CheckpointEntered(Vector3 checkpointPosition) { _lastTutorialCheckpoint = checkpointPosition; }

void TutorialLevel::TraversedToNewNode(Vellgate::Level::Generation::LevelTreeNode& newNode,
                                       Vellgate::Level::Generation::LevelTreeNode* oldNode, LevelPath& entryPath) {
    Level::TraversedToNewNode(newNode, oldNode, entryPath);
    // Overwrites a checkpoint left by the previous chunk, since the rewind search looks through
    // the paths of the current chunk.
    _lastTutorialCheckpoint = entryPath.GetPos(0.0f);
}

bool TutorialLevel::CanMoveCharacter() const { return Level::CanMoveCharacter() && !_isTutorialRewinding; }

void TutorialLevel::TutorialRewind() {
    LevelChunk* chunk = CurrentChunk();
    const Engine::Transform* runner = _character ? _character->transform() : nullptr;
    // A request during a running glide is dropped: a second StartRewind would overwrite the
    // handle, and Destroy could then no longer stop the first routine.
    if (!chunk || !runner || _isTutorialRewinding) return;
    LevelPath* found = nullptr;
    Vector3 foundPosition{0.0f};
    float foundT = 0.0f;
    // The runner's forward and up go into the search along with the checkpoint, and paths of any
    // type qualify. The result pointer is tested as well because it is dereferenced right after.
    if (LevelPath::TryGetNearestPathAndPosition(chunk->levelPaths(), _lastTutorialCheckpoint, runner->forward(),
                                                runner->up(), RelativeDirection::None, LevelPath::LevelPathType::Any,
                                                found, foundPosition, foundT, RewindSearchDistance) &&
        found) {
        StartRewind(*found, foundT, foundPosition);
        return;
    }
    log()->Error(fmt::format("Attempt to rewind from {0} to {1} failed. No path and position found.",
                             VectorText(runner->position()), VectorText(_lastTutorialCheckpoint)));
    // Left where it died, the runner would stay dead and the tutorial run
    // would never end: the chunk's own start is always reachable.
    if (LevelPath* entry = chunk->entryPaths().empty() ? nullptr : chunk->entryPaths().front())
        StartRewind(*entry, 0.0f, entry->GetPos(0.0f));
}

void TutorialLevel::StartRewind(LevelPath& path, float t, Vector3 position) {
    // Input goes off and the flag goes up before the glide starts, so neither the player nor the
    // level moves the runner while the routine does.
    _character->SetInputAllowed(false);
    _isTutorialRewinding = true;
    LevelPath* target = &path;
    // The callback holds the level and the path by plain pointer, so both must outlive the routine
    // or the routine must be stopped first, as Destroy does.
    _tutorialRewindRoutine =
        Core::App::RoutineUtil::StartRoutine(_character->Rewind(position, [this, target, t, position] {
            _tutorialRewindRoutine = Engine::RoutineHandle();
            // Normalizing a forward of almost no length would divide by zero, so the z axis stands
            // in for it.
            const float forwardLength = glm::length(_currentChunkForward);
            const Vector3 forward =
                forwardLength > 1e-6f ? _currentChunkForward / forwardLength : Vector3{0.0f, 0.0f, 1.0f};
            // Adds the signed move along the chunk's forward. With forward (0, 0, 1), a path
            // position at z 40 and a target at z 25, the dot product is -15 and the chunk distance
            // drops by 15. The old path position is needed here, so this comes before
            // SetCurrentPath.
            _distanceMovedOnCurrentChunk += glm::dot(position - _currentPathPosition, forward);
            SetCurrentPath(target, t, position);
            _character->SetInputAllowed(true);
            _character->ChangeGameSpeed(_gameSpeedProvider->gameSpeed());
            _isTutorialRewinding = false;
            RaiseProgress();
        }));
    // Runs once the glide has been started, without waiting for its end.
    if (LevelChunk* chunk = CurrentChunk()) chunk->ResetSpawners();
}

void TutorialLevel::Destroy() {
    Level::Destroy();
    if (_tutorialRewindRoutine) Core::App::RoutineUtil::StopRoutine(_tutorialRewindRoutine);
    _tutorialRewindRoutine = Engine::RoutineHandle();
    _isTutorialRewinding = false;
}

} // namespace Vellgate::Run::Level
