#pragma once
// The base of a scene object that replays the runner's recording a fixed
// distance (followDelay, world units along Z) behind: each frame it takes
// the recorded entry followDelay behind the newest, moved along Z to lie
// exactly there, and hands it to HandlePositionEntry; then it replays the
// queued actions whose place it has reached (ValidateActionEntry may drop
// one). A world reset shifts the queued actions' places and the follower's
// root with the recording.
//
// Main thread only; the recorder must outlive its use (the level destroys
// the recorder before the follower).

#include "engine/base/Math.h"
#include "engine/base/Subscription.h"
#include "rendering/AnimationBase.h"
#include "run/guard/CharacterRecorder.h"

#include <cstddef>
#include <vector>

namespace Engine {
class Transform;
}

namespace Vellgate::Run::Level {
class ILevel;
}

namespace Vellgate::Run::Guard {

class CharacterFollower : public Rendering::AnimationBase {
public:
    using CharacterAction = CharacterRecorder::CharacterAction;
    using PositionEntry = CharacterRecorder::PositionEntry;

    struct ActionEntry {
        float chActionZPosition = 0.0f;
        float chActionDelay = 0.0f;
        CharacterAction chAction = CharacterAction::Jump;
        bool ShouldTrigger(float currentPosition) const { return currentPosition >= chActionZPosition + chActionDelay; }
    };

    float followDelay = 1.0f;

    CharacterRecorder* characterRecorder() const { return _characterRecorder; }
    void setCharacterRecorder(CharacterRecorder* recorder) { _characterRecorder = recorder; }
    void SetRecorder(CharacterRecorder* recorder);
    void QueueCharacterAction(float zPosition, CharacterAction action);
    // The level whose world resets move the follower (may be null).
    void SetLevel(Level::ILevel* level);
    void Destroy();

    PositionEntry GetBestPositionEntry() const;
    const std::vector<ActionEntry>& queuedActions() const { return _chActionQueue; }

    virtual Engine::Transform* followerRoot() const = 0;
    virtual void SetCharacterFollowerAllowed(bool isAllowed) = 0;

protected:
    CharacterFollower() = default;
    CharacterFollower(const CharacterFollower& other) : AnimationBase(other), followDelay(other.followDelay) {}

    virtual void OnCharacterAction(CharacterAction action) = 0;
    virtual void HandlePositionEntry(const PositionEntry& entry) = 0;
    virtual bool ValidateActionEntry(const ActionEntry& entry) = 0;
    virtual void OnWorldReset(Engine::Vector3 direction);
    // The per-frame follow: position, then the due actions.
    void Follow();

    void OnEnable() override;
    void OnDisable() override;

private:
    void HookWorldReset();

    CharacterRecorder* _characterRecorder = nullptr;
    // Oldest first. A reserved vector rather than a deque, whose blocks come
    // and go as the queue slides: following allocates nothing.
    std::vector<ActionEntry> _chActionQueue;
    static constexpr std::size_t ActionQueueCapacity = 64;
    Level::ILevel* _level = nullptr;
    Engine::Subscription _recorderActions;
    Engine::Subscription _worldReset;
};

} // namespace Vellgate::Run::Guard
