#pragma once
// The one implementation of IAudioInstance. Created from a definition and
// owned by its caller; the audio system only drives it. Fades run on the
// scaled game time (they hold while the time scale is 0); the end of a
// sound that does not loop is reported through onOneshotFinished once per
// play. The audio system is found through the class-wide provider that the
// composition root hands to InitializeType.
//
// Destroying an instance releases its source and takes it out of the audio
// system at once, and cancels a pending PlayWithDelay.
//
// Fails: the constructor throws ArgumentError("definition") with "Attempting
// to create an audio instance with an audio definition that is null";
// playing before InitializeType throws InvalidOperationError.

#include "app/audio/IAudioInstance.h"
#include "engine/reflect/Provider.h"

#include <memory>
#include <optional>

namespace Vellgate::Core::Timing {
class Timer;
}

namespace Engine {
class AudioSource;
}

namespace Vellgate::App::Audio {

class IAudioSystem;

class AudioInstance final : public IAudioInstance {
public:
    explicit AudioInstance(const AudioDefinition* definition);
    ~AudioInstance() override;
    AudioInstance(const AudioInstance&) = delete;
    AudioInstance& operator=(const AudioInstance&) = delete;

    static void InitializeType(Engine::Provider<IAudioSystem> audioSystem);
    // The audio system is being destroyed: when it is the one instances
    // reach, they stop reaching it (their sources go with it).
    static void ForgetSystem(const IAudioSystem& system) noexcept;
    static void ResetTypeForTests();

    bool isRegistered() const override { return _isRegistered; }
    void setIsRegistered(bool value) override { _isRegistered = value; }
    bool isPlaying() const override;
    bool isPaused() const override { return _paused; }
    float pitch() const override;
    float volume() const override;
    const AudioDefinition& audioDefinition() const override { return *_definition; }
    Engine::EventView<> onOneshotFinished() override { return _onOneshotFinished.view(); }
    void Release() override;
    void Play() override;
    void Play(float fadeTime) override;
    void PlayWithDelay(float delay) override;
    void Stop() override;
    void Stop(float fadeTime) override;
    void Pause() override;
    void SetVolume(float volume) override;
    void SetPitch(float pitch) override;
    void SetFollowTarget(Engine::Transform* target) override;
    void SetPosition(Engine::Vector3 position) override;
    void SetOverrideAudioClip(const Engine::AudioClip* clip) override;
    void Update() override;

    // The borrowed source, or null (tests and diagnostics).
    Engine::AudioSource* source() const { return _source; }
    float fadeProgress() const { return _fadeT; }

private:
    IAudioSystem& System() const;
    void StartFade(float from, float to, float time);
    void MoveToTarget();

    const AudioDefinition* _definition;
    bool _isRegistered = false;
    Engine::AudioSource* _source = nullptr;
    const Engine::AudioClip* _overrideClip = nullptr;
    bool _stopping = false;
    bool _finishedReported = true;
    bool _paused = false;
    Engine::Transform* _followTarget = nullptr;
    Engine::Vector3 _targetPosition{0.0f, 0.0f, 0.0f};
    std::optional<float> _overrideVolume;
    std::optional<float> _overridePitch;
    float _pausedTime = 0.0f;
    float _duration = 0.0f;
    float _fadeFrom = 0.0f;
    float _fadeTo = 0.0f;
    float _fadeTime = 0.0f;
    float _fadeT = 1.0f;
    std::shared_ptr<Core::Timing::Timer> _delayTimer;
    Engine::Event<> _onOneshotFinished;
};

} // namespace Vellgate::App::Audio
