#pragma once
// A sound that gameplay, views and effects create from a definition and
// keep: it borrows a source from the audio system while it plays and is
// driven by the audio system once a frame while registered.
//
// Events: onOneshotFinished() when a sound that does not loop has ended
// (played out or stopped), once per play, from the audio system's pass.

#include "engine/base/Event.h"
#include "engine/base/Math.h"

namespace Engine {
class AudioClip;
class Transform;
} // namespace Engine

namespace Vellgate::App::Audio {

class AudioDefinition;

class IAudioInstance {
public:
    virtual ~IAudioInstance() = default;
    virtual bool isRegistered() const = 0;
    virtual void setIsRegistered(bool value) = 0;
    virtual bool isPlaying() const = 0;
    virtual bool isPaused() const = 0;
    virtual float pitch() const = 0;
    virtual float volume() const = 0;
    virtual const AudioDefinition& audioDefinition() const = 0;
    virtual Engine::EventView<> onOneshotFinished() = 0;
    virtual void Release() = 0;
    virtual void Play() = 0;
    virtual void Play(float fadeTime) = 0;
    virtual void PlayWithDelay(float delay) = 0;
    virtual void Stop() = 0;
    virtual void Stop(float fadeTime) = 0;
    virtual void Pause() = 0;
    virtual void SetVolume(float volume) = 0;
    virtual void SetPitch(float pitch) = 0;
    virtual void SetFollowTarget(Engine::Transform* target) = 0;
    virtual void SetPosition(Engine::Vector3 position) = 0;
    virtual void SetOverrideAudioClip(const Engine::AudioClip* clip) = 0;
    virtual void Update() = 0;
};

} // namespace Vellgate::App::Audio
