/*
 * Turns component events into play and stop calls on one AudioInstance. Each event goes through
 * Handle, which tests it against the two event masks; the instance is made on the first Play and
 * reused afterwards.
 */
#include "app/audio/AudioPlayer.h"

#include "app/audio/AudioInstance.h"
#include "core/app/ApplicationState.h"
#include "engine/physics/Collider.h"

namespace Vellgate::App::Audio {

AudioPlayer::AudioPlayer() = default;

// The instance is left out, so a copy makes its own on its first Play.
AudioPlayer::AudioPlayer(const AudioPlayer& other)
    : Engine::Behaviour(other), _audioDefinition(other._audioDefinition), _followTarget(other._followTarget),
      _playOn(other._playOn), _stopOn(other._stopOn), _triggerLayers(other._triggerLayers) {}

AudioPlayer::~AudioPlayer() = default;

void AudioPlayer::Play() {
    if (!_instance) _instance = std::make_unique<AudioInstance>(_audioDefinition);
    _instance->SetFollowTarget(_followTarget);
    _instance->Play();
}

void AudioPlayer::Stop() {
    if (_instance) _instance->Release();
}

void AudioPlayer::Handle(BehaviourEvent e) {
    // With _playOn at 10 (Enable 2 plus TriggerEnter 8), TriggerEnter gives 10 & 8 = 8 and plays.
    if (_playOn & e) Play();
    if (_stopOn & e) Stop();
}

bool AudioPlayer::InTriggerLayers(const Engine::Collider& other) const {
    const int layer = other.layer();
    // The range test comes first because shifting a 32-bit value by a negative count or by 32 or
    // more is undefined.
    return layer >= 0 && layer < 32 && ((_triggerLayers >> layer) & 1u);
}

void AudioPlayer::Awake() { Handle(Created); }

void AudioPlayer::OnEnable() { Handle(Enable); }
void AudioPlayer::Start() { Handle(FirstFrame); }

void AudioPlayer::OnDisable() {
    if (Core::App::ApplicationState::isQuitting()) return;
    Handle(Disable);
}

void AudioPlayer::OnDestroy() {
    Handle(Destroy);
    // Destroy may itself be in the play set, so the release comes after Handle.
    if (_instance) _instance->Release();
}

void AudioPlayer::OnTriggerEnter(Engine::Collider& other) {
    if (InTriggerLayers(other)) Handle(TriggerEnter);
}

void AudioPlayer::OnTriggerExit(Engine::Collider& other) {
    if (InTriggerLayers(other)) Handle(TriggerExit);
}

} // namespace Vellgate::App::Audio
