#pragma once
// The intro chunk's sounds as the chunk plays them: the security camera's
// idle toss, one sound per idle variation (index k pairs with clip k), and
// the cinematic's sounds, each after its own delay, following their pivot.
// The application's audio implements it; the level sits below the audio.
// An index without a sound is ignored.

namespace Engine {
class Transform;
}

namespace Vellgate::Level {

class IIntroAudio {
public:
    virtual ~IIntroAudio() = default;
    // The toss and every idle variation stop.
    virtual void StopMenuSounds() = 0;
    virtual bool isTossPlaying() const = 0;
    // The audio system would let the toss play now.
    virtual bool CanPlayToss() const = 0;
    virtual void PlayToss() = 0;
    virtual void StopToss() = 0;
    virtual void FadeOutToss(float seconds) = 0;
    virtual bool isIdleVariationPlaying(int index) const = 0;
    virtual void PlayIdleVariation(int index) = 0;
    // The volume of the toss and of the idle variations.
    virtual void SetMenuVolume(float volume) = 0;
    // The cinematic's sounds, following the asking chunk's pivot (null: where
    // they are).
    virtual void PlayCinematic(Engine::Transform* pivot) = 0;
};

} // namespace Vellgate::Level
