#pragma once
// A looping or one-shot sound an obstacle owns for as long as its scene
// object lives: made once from the obstacle's audio definition and played
// again on every pooled use. The running game answers it with the audio
// system's instances; headless without audio there is none.

namespace Engine {
class Transform;
}

namespace Vellgate::Interactables {

class IObstacleSound {
public:
    virtual ~IObstacleSound() = default;
    virtual bool isPlaying() const = 0;
    virtual void Play() = 0;
    virtual void Stop() = 0;
    virtual void SetVolume(float volume) = 0;
    // Gives the borrowed source back; Play borrows one again.
    virtual void Release() = 0;
    // Moves the sound to follow another object (a sound shared by several
    // obstacles); a sound without a place of its own ignores it.
    virtual void SetFollowTarget(Engine::Transform* target) { (void)target; }
};

} // namespace Vellgate::Interactables
