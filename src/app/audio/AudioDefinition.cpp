/*
 * Draws the random parts of a sound from its designer data and checks its clip list. Volume, pitch
 * and clip are drawn afresh on each call and nothing is remembered, so a caller that needs one
 * value throughout a playback must keep the result.
 */
#include "app/audio/AudioDefinition.h"

#include "core/util/HRandom.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"

namespace Vellgate::App::Audio {

using Core::Util::HRandom;

// x is passed as the lower end and y as the upper; the default pair (1, 1) leaves no spread.
float AudioDefinition::baseVolume() const { return HRandom::Range(_baseVolume.x, _baseVolume.y); }
float AudioDefinition::basePitch() const { return HRandom::Range(_basePitch.x, _basePitch.y); }

Engine::AudioClip* AudioDefinition::GetClip() const {
    if (_audioClips.empty()) return nullptr;
    // The upper argument is the clip count, which must itself not be drawn: three clips need an
    // index from 0 to 2. An empty entry in the list can be picked and returned as null, which
    // ValidateClips detects beforehand.
    return _audioClips[static_cast<std::size_t>(HRandom::Range(0, static_cast<int>(_audioClips.size())))];
}

bool AudioDefinition::ValidateClips() const {
    if (_audioClips.empty()) return false;
    for (const auto* c : _audioClips)
        if (!c) return false;
    return true;
}

void AudioDefinition::Reflect(Engine::TypeBuilder<AudioDefinition>& t) {
    t.Name("AudioDefinition")
        .Field("_audioClips", &AudioDefinition::_audioClips)
        .Field("_outputGroup", &AudioDefinition::_outputGroup)
        .Field("_playMode", &AudioDefinition::_playMode)
        .Field("_is3D", &AudioDefinition::_is3D)
        .Field("_allowPlayAsPaused", &AudioDefinition::_allowPlayAsPaused)
        .Field("_baseVolume", &AudioDefinition::_baseVolume)
        .Field("_basePitch", &AudioDefinition::_basePitch)
        .Field("_distanceAttenuation", &AudioDefinition::_distanceAttenuation)
        .Field("_dopplerLevel", &AudioDefinition::_dopplerLevel)
        .Field("_spread", &AudioDefinition::_spread);
}

} // namespace Vellgate::App::Audio
