/*
 * Plays one sound through a source borrowed from the audio system. Play registers the instance,
 * takes a source, sets it up from the definition and the overrides, and starts the clip. From then
 * on the system's per-frame Update moves the source to its target and steps the fade. Once the
 * source has fallen silent, Update reports the end and calls Release, which gives the source back.
 * The flags _paused and _stopping tell Update how to read a silent source or a completed fade, so
 * the order in which methods set them matters.
 */
#include "app/audio/AudioInstance.h"

#include "app/audio/AudioDefinition.h"
#include "app/audio/IAudioSystem.h"
#include "core/timing/Timer.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Errors.h"
#include "engine/base/MathUtil.h"
#include "engine/loop/Time.h"
#include "engine/scene/Transform.h"

namespace Vellgate::App::Audio {

namespace {
// Class-wide, handed over by the composition root (InitializeType).
Engine::Provider<IAudioSystem>& SystemProvider() {
    static Engine::Provider<IAudioSystem> provider;
    return provider;
}
// The system the provider last answered; the provider is never asked
// while a system is being destroyed.
const IAudioSystem*& ReachedSystem() {
    static const IAudioSystem* system = nullptr;
    return system;
}
} // namespace

AudioInstance::AudioInstance(const AudioDefinition* definition) : _definition(definition) {
    if (!definition)
        throw Engine::ArgumentError("Attempting to create an audio instance with an audio definition that is null",
                                    "definition");
}

AudioInstance::~AudioInstance() {
    // The timer's callback holds a bare this, so it must not fire after destruction.
    if (_delayTimer) _delayTimer->Stop();
    if (!SystemProvider()) return;
    if (_source || _isRegistered) {
        IAudioSystem& system = System();
        if (_source) {
            _source->Stop();
            system.ReleaseAudioSource(_source);
            _source = nullptr;
        }
        // ReleaseAudioInstance would only queue the pointer during an update pass and leave it
        // dangling; ForgetAudioInstance drops it at once.
        system.ForgetAudioInstance(*this);
    }
}

void AudioInstance::InitializeType(Engine::Provider<IAudioSystem> audioSystem) {
    SystemProvider() = std::move(audioSystem);
}

void AudioInstance::ForgetSystem(const IAudioSystem& system) noexcept {
    // The end of a system other than the one last reached must not cut instances off from the
    // current one.
    if (ReachedSystem() != &system) return;
    ReachedSystem() = nullptr;
    SystemProvider() = nullptr;
}

void AudioInstance::ResetTypeForTests() { SystemProvider() = nullptr; }

IAudioSystem& AudioInstance::System() const {
    auto& provider = SystemProvider();
    if (!provider) throw Engine::InvalidOperationError("AudioInstance.InitializeType has not run.");
    auto system = provider();
    if (!system) throw Engine::InvalidOperationError("The audio system is not available.");
    ReachedSystem() = system.get();
    return *system;
}

bool AudioInstance::isPlaying() const { return _source && _source->isPlaying(); }
float AudioInstance::volume() const { return _overrideVolume ? *_overrideVolume : _definition->baseVolume(); }
float AudioInstance::pitch() const { return _overridePitch ? *_overridePitch : _definition->basePitch(); }

void AudioInstance::Play() {
    IAudioSystem& system = System();
    if (!_isRegistered) system.RegisterAudioInstance(*this);
    // A refused sound that may wait is marked paused at time 0, so Update leaves it registered and
    // ToggleMusic can start it later. Any other refused sound is released by the next Update that
    // finds no playing source.
    if (!system.CanPlay(*this)) {
        if (_definition->allowPlayAsPaused()) {
            _pausedTime = 0.0f;
            _paused = true;
        }
        return;
    }
    const AudioPlayMode mode = _definition->playMode();
    if (mode == AudioPlayMode::OneShot) {
        // The old source plays its sound out and returns to the pool after.
        if (_source) system.ReleaseAudioSource(_source);
        _source = system.GetAvailableAudioSource();
    } else if (!_source) {
        _source = system.GetAvailableAudioSource();
    }
    _finishedReported = false;
    // A full _fadeT ends a fade left from an earlier play. _stopping is cleared below for the same
    // reason: with both set, the next Update would stop the new sound.
    _fadeT = 1.0f;
    if (_source) {
        _source->setVolume(volume());
        _source->setPitch(pitch());
        _source->setSpatialBlend(_definition->is3D() ? 1.0f : 0.0f);
        _source->setDopplerLevel(_definition->dopplerLevel());
        _source->setLoop(mode == AudioPlayMode::Loop);
        _source->setOutputAudioMixerGroup(_definition->outputGroup());
        _source->setMinDistance(_definition->distanceAttenuation().x);
        _source->setMaxDistance(_definition->distanceAttenuation().y);
        _source->setSpread(_definition->spread());
    }
    MoveToTarget();
    _stopping = false;

    const Engine::AudioClip* clip = _overrideClip ? _overrideClip : _definition->GetClip();
    if (!clip || !_source) {
        Release();
        return;
    }
    _duration = clip->length();
    if (mode == AudioPlayMode::OneShot) {
        _source->PlayOneShot(clip, 1.0f);
    } else {
        _source->setClip(clip);
        if (_paused) _source->setTime(_pausedTime);
        _source->Play();
    }
    // Cleared only here because the resume time above depends on it.
    _paused = false;
}

// The fade has to follow Play, which resets _fadeT to 1.
void AudioInstance::Play(float fadeTime) {
    Play();
    StartFade(0.0f, volume(), fadeTime);
}

void AudioInstance::PlayWithDelay(float delay) {
    if (_delayTimer) _delayTimer->Stop();
    _delayTimer = Core::Timing::Timer::ExecuteWithDelay(delay, [this] { Play(); });
}

// A sound that ends by itself cannot fade for longer than it has left: at 2.5 s of a 3 s clip, a 2
// s fade is cut to 0.5 s. A loop has no end, so its fade keeps the full time.
void AudioInstance::StartFade(float from, float to, float time) {
    if (_definition->playMode() != AudioPlayMode::Loop && _source) {
        const float remaining = _duration - _source->time();
        if (time > remaining) time = remaining;
    }
    _fadeFrom = from;
    _fadeTo = to;
    _fadeTime = time;
    _fadeT = 0.0f;
}

// The source is kept here; unless the instance is paused afterwards, the next Update finds it
// silent and releases it.
void AudioInstance::Stop() {
    _stopping = false;
    _paused = false;
    if (_source) _source->Stop();
}

void AudioInstance::Stop(float fadeTime) {
    if (!(isPlaying() || _paused)) return;
    // Update stops the source on the pass after the fade reaches 1. A paused source is already
    // silent, so clearing _paused is enough to have it released.
    _stopping = true;
    _paused = false;
    StartFade(volume(), 0.0f, fadeTime);
}

void AudioInstance::Pause() {
    if (!isPlaying() || _paused || _stopping) return;
    // The time is read before Stop, and _paused is set after it because Stop clears that flag.
    _pausedTime = _source->time();
    Stop();
    _paused = true;
}

void AudioInstance::SetVolume(float value) {
    _overrideVolume = value;
    if (_source) _source->setVolume(value);
}

void AudioInstance::SetPitch(float value) {
    _overridePitch = value;
    if (_source) _source->setPitch(value);
}

void AudioInstance::SetFollowTarget(Engine::Transform* target) {
    _followTarget = target;
    MoveToTarget();
}

void AudioInstance::SetPosition(Engine::Vector3 position) {
    if (_source && _source->transform()) _source->transform()->setPosition(position);
}

// Takes effect at the next Play; null returns to the definition's clip.
void AudioInstance::SetOverrideAudioClip(const Engine::AudioClip* clip) { _overrideClip = clip; }

void AudioInstance::MoveToTarget() {
    // Without a target the last known position stays in use, so clearing the target leaves the
    // sound where it was.
    if (_followTarget) _targetPosition = _followTarget->position();
    if (_source && _source->transform()) _source->transform()->setPosition(_targetPosition);
}

void AudioInstance::Update() {
    // A paused source is silent too and would otherwise be taken for a finished one.
    if (_paused) return;
    if (_source && _source->isPlaying()) {
        MoveToTarget();
        if (_fadeT >= 1.0f) {
            if (_stopping) Stop();
            return;
        }
        // A fade of zero length (or one capped to nothing) lands at once.
        const float step = _fadeTime > 0.0f ? Engine::Time::deltaTime() / _fadeTime : 1.0f;
        // With a 2 s fade from 0 to 0.8 and a frame of 0.5 s, the step is 0.25 and the first
        // volume set is 0.2.
        _fadeT = Engine::Clamp01(_fadeT + step);
        _source->setVolume(Engine::LerpUnclamped(_fadeFrom, _fadeTo, _fadeT));
        return;
    }
    if (!_finishedReported && _definition->playMode() != AudioPlayMode::Loop) {
        _finishedReported = true;
        _onOneshotFinished.Publish();
    }
    Release();
}

void AudioInstance::Release() {
    IAudioSystem& system = System();
    if (_source) {
        // Stopped first, so the source goes straight to the idle pool and not to the pending list.
        Stop();
        system.ReleaseAudioSource(_source);
        _source = nullptr;
    }
    system.ReleaseAudioInstance(*this);
}

} // namespace Vellgate::App::Audio
