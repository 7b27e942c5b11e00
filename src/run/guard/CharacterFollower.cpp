/*
 * Replays a recorded path and its actions with a fixed lag along Z. Follow picks a position entry,
 * hands it to the subclass, then pops the queued actions that have come due. Actions arrive
 * through the recorder subscription and keep their arrival order in the queue. The world-reset
 * subscription is held just while the object is enabled and has a level.
 */
#include "run/guard/CharacterFollower.h"

#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "run/level/ILevel.h"

namespace Vellgate::Run::Guard {

void CharacterFollower::SetRecorder(CharacterRecorder* recorder) {
    _characterRecorder = recorder;
    _recorderActions.Unsubscribe();
    _chActionQueue.reserve(ActionQueueCapacity);
    if (recorder)
        _recorderActions = recorder->onCharacterAction().Subscribe(
            [this](float zPosition, CharacterAction action) { QueueCharacterAction(zPosition, action); });
}

void CharacterFollower::QueueCharacterAction(float zPosition, CharacterAction action) {
    _chActionQueue.push_back(ActionEntry{zPosition, followDelay, action});
}

void CharacterFollower::SetLevel(Level::ILevel* level) {
    _level = level;
    HookWorldReset();
}

void CharacterFollower::HookWorldReset() {
    _worldReset.Unsubscribe();
    if (_level && enabled())
        _worldReset = _level->onWorldReset().Subscribe([this](Engine::Vector3 direction) { OnWorldReset(direction); });
}

void CharacterFollower::OnEnable() { HookWorldReset(); }
void CharacterFollower::OnDisable() { _worldReset.Unsubscribe(); }

void CharacterFollower::Destroy() {
    _recorderActions.Unsubscribe();
    Engine::Object::Destroy(sceneObject());
}

// The walk stops at the first entry nearer than followDelay, so the one before it is chosen. With
// latestZ 10, followDelay 1 and entries at 8.5, 8.9 and 9.2, it takes 8.9 and moves it by 0.1 to Z
// 9. If even the oldest is too near, that one is moved back instead. A lone entry is returned
// unmoved.
CharacterFollower::PositionEntry CharacterFollower::GetBestPositionEntry() const {
    if (!_characterRecorder) return PositionEntry{};
    const auto& entries = _characterRecorder->positionEntries();
    if (entries.empty()) return PositionEntry{};
    if (entries.size() == 1) return entries.front();
    const float latestZ = _characterRecorder->latestZ();
    const PositionEntry* chosen = &entries.front();
    for (const PositionEntry& entry : entries) {
        if (latestZ - entry.zPosition < followDelay) break;
        chosen = &entry;
    }
    PositionEntry best = *chosen;
    best.zPosition = latestZ - followDelay;
    best.worldPosition.z += best.zPosition - chosen->zPosition;
    return best;
}

void CharacterFollower::Follow() {
    HandlePositionEntry(GetBestPositionEntry());
    if (!_characterRecorder) return;
    while (!_chActionQueue.empty() && _chActionQueue.front().ShouldTrigger(_characterRecorder->latestZ())) {
        // Copied and erased before the handler runs, so a handler that queues another action
        // cannot invalidate this entry.
        const ActionEntry entry = _chActionQueue.front();
        _chActionQueue.erase(_chActionQueue.begin());
        if (ValidateActionEntry(entry)) OnCharacterAction(entry.chAction);
    }
}

void CharacterFollower::OnWorldReset(Engine::Vector3 direction) {
    for (ActionEntry& entry : _chActionQueue)
        entry.chActionZPosition += direction.z;
    if (Engine::Transform* root = followerRoot()) root->setPosition(root->position() + direction);
}

} // namespace Vellgate::Run::Guard
