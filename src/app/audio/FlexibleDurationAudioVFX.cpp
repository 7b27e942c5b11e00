/*
 * Plays one sound definition with whichever clip best fits the effect's duration. OnPlay creates
 * the sound instance once and keeps it, picks a clip through ClosestClip and then starts it;
 * OnStop and isEffectActive work on that same instance. Before the first play there is no
 * instance, so the effect is inactive and stopping does nothing.
 */
#include "app/audio/FlexibleDurationAudioVFX.h"

#include "app/audio/AudioDefinition.h"
#include "app/audio/AudioInstance.h"
#include "engine/audio/AudioClip.h"
#include "engine/reflect/TypeBuilder.h"

#include <cmath>

namespace Vellgate::App::Audio {

FlexibleDurationAudioVFX::FlexibleDurationAudioVFX() = default;

FlexibleDurationAudioVFX::FlexibleDurationAudioVFX(const FlexibleDurationAudioVFX& other)
    : Rendering::VFX(other), _audioClips(other._audioClips), _audioDefinition(other._audioDefinition) {}

FlexibleDurationAudioVFX::~FlexibleDurationAudioVFX() = default;

const Engine::AudioClip* FlexibleDurationAudioVFX::ClosestClip(const std::vector<Engine::AudioClip*>& clips,
                                                               float duration) {
    const Engine::AudioClip* closest = nullptr;
    float best = 0.0f;
    for (const Engine::AudioClip* clip : clips) {
        if (!clip) continue;
        const float distance = std::abs(clip->length() - duration);
        // The first non-null clip is taken whatever its distance; after that the strict comparison
        // keeps the earlier of two equals. For lengths 1, 2 and 3 and a duration of 2.5 the
        // distances are 1.5, 0.5 and 0.5, so the clip of length 2 wins.
        if (!closest || distance < best) {
            closest = clip;
            best = distance;
        }
    }
    return closest;
}

bool FlexibleDurationAudioVFX::isEffectActive() const { return _instance && _instance->isPlaying(); }

void FlexibleDurationAudioVFX::OnPlay() {
    if (!_audioDefinition) return;
    // The instance stays bound to the definition of the first play; assigning _audioDefinition
    // later does not change it.
    if (!_instance) _instance = std::make_unique<AudioInstance>(_audioDefinition);
    if (const Engine::AudioClip* clip = ClosestClip(_audioClips, duration())) _instance->SetOverrideAudioClip(clip);
    _instance->Play();
}

void FlexibleDurationAudioVFX::OnStop() {
    if (_instance) _instance->Stop();
}

void FlexibleDurationAudioVFX::Reflect(Engine::TypeBuilder<FlexibleDurationAudioVFX>& t) {
    t.Name("FlexibleDurationAudioVFX")
        .Base<Rendering::VFX>()
        .Field("_audioClips", &FlexibleDurationAudioVFX::_audioClips)
        .Field("_audioDefinition", &FlexibleDurationAudioVFX::_audioDefinition);
}

} // namespace Vellgate::App::Audio
