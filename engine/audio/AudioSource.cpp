/*
 * Keeps the settings and playing state of one sound emitter: a main voice driven by Play, Stop and
 * setTime, and a list of one-shot voices. The methods here only change state;
 * AudioEngine::MixSource reads it, moves the positions on and clears active when a clip ends. A
 * source registers with the engine active at its construction, and one made without an engine is
 * not mixed.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/base/MathUtil.h"

#include <cmath>

namespace Engine {

AudioSource::AudioSource() {
    if (AudioEngine* engine = AudioEngine::active()) engine->AddSource(*this);
}

AudioSource::AudioSource(const AudioSource& other)
    : Behaviour(other), _clip(other._clip), _volume(other._volume), _pitch(other._pitch), _loop(other._loop),
      _spatialBlend(other._spatialBlend), _dopplerLevel(other._dopplerLevel), _minDistance(other._minDistance),
      _maxDistance(other._maxDistance), _spread(other._spread), _output(other._output) {
    // A copy starts silent: playing state belongs to the original.
    if (AudioEngine* engine = AudioEngine::active()) engine->AddSource(*this);
}

AudioSource::~AudioSource() {
    if (_engine) _engine->RemoveSource(*this);
}

void AudioSource::setClip(const AudioClip* value) {
    // Setting the same clip again does not disturb playback. A different clip resets the main
    // voice, while one-shots play on because each voice holds its own clip pointer.
    if (value == _clip) return;
    _clip = value;
    _main = Voice{};
}

void AudioSource::setVolume(float value) { _volume = std::isfinite(value) ? Clamp01(value) : 0.0f; }
// Pitch scales the step through the clip, so 0 holds the position still while the source counts as
// playing.
void AudioSource::setPitch(float value) { _pitch = std::isfinite(value) ? Clamp(value, 0.0f, 3.0f) : 1.0f; }
void AudioSource::setSpatialBlend(float value) { _spatialBlend = std::isfinite(value) ? Clamp01(value) : 0.0f; }

void AudioSource::setMinDistance(float value) {
    _minDistance = std::isfinite(value) && value > 0.0f ? value : 0.0f;
    // Keeps the maximum at or above the minimum by raising the maximum; setMaxDistance does the
    // same, so asking for 3 with a minimum of 5 gives 5.
    if (_maxDistance < _minDistance) _maxDistance = _minDistance;
}

void AudioSource::setMaxDistance(float value) {
    _maxDistance = std::isfinite(value) && value > 0.0f ? value : 0.0f;
    if (_maxDistance < _minDistance) _maxDistance = _minDistance;
}

float AudioSource::time() const {
    if (!_clip || _clip->frequency() <= 0) return 0.0f;
    // Position counts clip samples, so 11025 at 22050 Hz reads as 0.5 seconds whatever the pitch.
    return static_cast<float>(_main.position / _clip->frequency());
}

void AudioSource::setTime(float seconds) {
    if (!_clip || _clip->frequency() <= 0) return;
    const double length = _clip->samples();
    double at = std::isfinite(seconds) && seconds > 0.0f ? static_cast<double>(seconds) * _clip->frequency() : 0.0;
    // A time past the end is held at the end; if the main voice is not active, the next Play then
    // starts from 0.
    _main.position = at > length ? length : at;
}

bool AudioSource::isPlaying() const {
    if (_main.active) return true;
    for (const Voice& v : _oneShots)
        if (v.active) return true;
    return false;
}

void AudioSource::Play() {
    if (!isActiveAndEnabled() || !_clip || _clip->samples() == 0) return;
    // Play restarts a clip that had reached its end; otherwise it goes on
    // from the position set through setTime.
    if (!_main.active && _main.position >= _clip->samples() - EndTolerance) _main.position = 0.0;
    // The voice takes its own clip pointer, which is what the engine mixes. The negative lastGain
    // makes the first block start at its target gain without a ramp.
    _main.clip = _clip;
    _main.volumeScale = 1.0f;
    _main.lastGain = -1.0f;
    _main.active = true;
}

void AudioSource::Stop() {
    _main.active = false;
    // Rewinding makes the next Play begin at the start. One-shots are only marked inactive, which
    // leaves their slots for reuse.
    _main.position = 0.0;
    for (Voice& v : _oneShots)
        v.active = false;
}

void AudioSource::PlayOneShot(const AudioClip* clip, float volumeScale) {
    if (!isActiveAndEnabled() || !clip || clip->samples() == 0) return;
    Voice voice;
    voice.clip = clip;
    // There is no upper limit, so a scale above 1 amplifies; negative and non-finite scales become
    // 0 and play silently.
    voice.volumeScale = std::isfinite(volumeScale) && volumeScale > 0.0f ? volumeScale : 0.0f;
    voice.active = true;
    for (Voice& v : _oneShots) {
        // A finished slot is reused first, so the list grows only as far as the largest number of
        // one-shots active at once.
        if (!v.active) {
            v = voice;
            return;
        }
    }
    _oneShots.push_back(voice);
}

void AudioSource::Reflect(TypeBuilder<AudioSource>& t) {
    t.Name("AudioSource")
        .Base<Behaviour>()
        .Field("_clip", &AudioSource::_clip)
        .Field("_volume", &AudioSource::_volume)
        .Field("_pitch", &AudioSource::_pitch)
        .Field("_loop", &AudioSource::_loop)
        .Field("_spatialBlend", &AudioSource::_spatialBlend)
        .Field("_minDistance", &AudioSource::_minDistance)
        .Field("_maxDistance", &AudioSource::_maxDistance)
        .Field("_output", &AudioSource::_output);
}

} // namespace Engine
