/*
 * Turns elapsed frame time into blocks of interleaved stereo frames. Attach hooks Advance into the
 * frame loop; Advance steps the mixers first, so the gains that MixSource reads through GainOf
 * belong to this frame, then adds each playing source into _buffer and submits the block. Sources,
 * listeners and mixers are held as plain pointers, and each holds a pointer back to the engine;
 * whichever side is destroyed first clears the link.
 */
#include "engine/audio/AudioEngine.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/base/Errors.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/Time.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {
AudioEngine* g_active = nullptr;
}

AudioEngine::AudioEngine(std::shared_ptr<IAudioDevice> device)
    : _device(device ? std::move(device) : std::make_shared<NullAudioDevice>()), _sampleRate(_device->sampleRate()) {
    // Both checks come before g_active is set, so a constructor that throws leaves the active
    // engine in place.
    if (_sampleRate <= 0) throw ArgumentOutOfRangeError("device");
    if (g_active) throw InvalidOperationError("An audio engine is already active.");
    g_active = this;
}

AudioEngine::~AudioEngine() {
    Detach();
    // Registered objects may outlive the engine. Clearing their back pointers keeps their
    // destructors from calling into it.
    for (AudioSource* s : _sources)
        s->_engine = nullptr;
    for (AudioListener* l : _listeners)
        l->_engine = nullptr;
    for (AudioMixer* m : _mixers)
        m->_engine = nullptr;
    if (g_active == this) g_active = nullptr;
}

AudioEngine* AudioEngine::active() { return g_active; }

void AudioEngine::Attach(FrameLoop& loop) {
    // Takes out an earlier hook first; with two hooks in place time would advance twice per frame.
    Detach();
    _loop = &loop;
    _hook = loop.AddPhaseHook(FramePhase::Animation, HookOrder, [this] { Advance(Time::unscaledDeltaTime()); });
}

void AudioEngine::Detach() {
    // The hook is removed only while its loop is still the active one; otherwise the stored
    // pointer is dropped without being followed.
    if (_loop && FrameLoop::active() == _loop) _loop->RemovePhaseHook(_hook);
    _loop = nullptr;
    _hook = 0;
}

void AudioEngine::AddSource(AudioSource& source) {
    source._engine = this;
    _sources.push_back(&source);
}

void AudioEngine::RemoveSource(AudioSource& source) {
    std::erase(_sources, &source);
    source._engine = nullptr;
}

void AudioEngine::AddListener(AudioListener& listener) {
    listener._engine = this;
    _listeners.push_back(&listener);
}

void AudioEngine::RemoveListener(AudioListener& listener) {
    std::erase(_listeners, &listener);
    listener._engine = nullptr;
}

void AudioEngine::TrackMixer(AudioMixer& mixer) {
    mixer._engine = this;
    _mixers.push_back(&mixer);
}

void AudioEngine::ForgetMixer(AudioMixer& mixer) {
    std::erase(_mixers, &mixer);
    mixer._engine = nullptr;
}

// A group with a mixer gets that mixer's parameters and snapshots. Without one the stored volumes
// of the chain are multiplied as linear gains: -20 dB under -20 dB gives 0.1 x 0.1 = 0.01. The
// depth limit ends the walk if the parents form a cycle.
float AudioEngine::GainOf(const AudioMixerGroup* group) {
    if (!group) return 1.0f;
    if (group->audioMixer) return group->audioMixer->GroupGain(group);
    float gain = 1.0f;
    int depth = 0;
    for (const AudioMixerGroup* g = group; g && depth < 64; g = g->parent, ++depth)
        gain *= AudioMixer::DecibelToLinear(g->volume);
    return gain;
}

void AudioEngine::Advance(float unscaledSeconds) {
    // The negated comparison also turns away NaN, which would otherwise stay in _pendingFrames for
    // good.
    if (!(unscaledSeconds > 0.0f) || !std::isfinite(unscaledSeconds)) return;
    for (AudioMixer* m : _mixers)
        m->Advance(unscaledSeconds);

    // The fraction of a frame is carried over so that no time is lost to rounding. At 48000 Hz a
    // step of 0.0167 s is 801.6 frames: 801 are mixed now and 0.6 is kept, so the next equal step
    // mixes 802.
    _pendingFrames += static_cast<double>(unscaledSeconds) * _sampleRate;
    const int frames = static_cast<int>(_pendingFrames);
    _pendingFrames -= frames;
    if (frames <= 0) return;
    const std::size_t needed = static_cast<std::size_t>(frames) * Channels;
    if (_buffer.size() < needed) _buffer.resize(needed);
    // Voices are added into the buffer, so the part in use must start from silence. The buffer may
    // be longer than this block, hence the bound.
    std::fill(_buffer.begin(), _buffer.begin() + static_cast<std::ptrdiff_t>(needed), 0.0f);

    const AudioListener* listener = nullptr;
    for (const AudioListener* l : _listeners)
        if (l->isActiveAndEnabled()) {
            listener = l;
            break;
        }
    // With nothing playing the cleared block is still submitted, so the device receives silence
    // for that time.
    for (AudioSource* s : _sources)
        if (s->isPlaying()) MixSource(*s, frames, listener);

    _framesMixed += frames;
    _device->Submit(std::span<const float>(_buffer.data(), needed));
}

void AudioEngine::MixSource(AudioSource& source, int frames, const AudioListener* listener) {
    float spatial = 1.0f;
    if (source._spatialBlend > 0.0f && listener && source.transform() && listener->transform()) {
        const float d = glm::length(source.transform()->position() - listener->transform()->position());
        float g = 1.0f;
        if (d > source._minDistance && d > 0.0f) {
            // The inner max keeps the far limit from falling below the near one. With distances 2
            // and 10, a source at 4 gets 2 / 4 = 0.5 and one at 50 is held at 2 / 10 = 0.2.
            const float clamped = std::min(d, std::max(source._maxDistance, source._minDistance));
            g = source._minDistance / clamped;
        }
        // Blends between no attenuation and the full amount: g 0.5 at blend 0.5 gives 0.75.
        spatial = 1.0f + (g - 1.0f) * source._spatialBlend;
    }
    const float sourceGain = source._volume * GainOf(source._output) * spatial;

    auto mixVoice = [&](AudioSource::Voice& v, bool loop) {
        const AudioClip& clip = *v.clip;
        const std::vector<float>& data = clip.data();
        const double length = static_cast<double>(data.size());
        if (length <= 0.0) {
            v.active = false;
            return;
        }
        // Clip samples to move per output frame: a 22050 Hz clip on a 48000 Hz device at pitch 1
        // moves 0.459375.
        const double step = static_cast<double>(clip.frequency()) / _sampleRate * source._pitch;
        const float target = sourceGain * v.volumeScale;
        // A negative lastGain marks a voice that has not been mixed since it started; it begins at
        // its target gain instead of ramping.
        const float start = v.lastGain < 0.0f ? target : v.lastGain;
        for (int i = 0; i < frames; ++i) {
            if (v.position >= length - AudioSource::EndTolerance) {
                if (!loop) {
                    v.active = false;
                    // Parking the position at the end lets AudioSource::Play see a finished clip
                    // and restart it.
                    v.position = length;
                    break;
                }
                // The remainder is kept so a loop does not drift: position 100.3 in a clip of 100
                // samples goes on at 0.3.
                v.position = std::fmod(v.position, length);
            }
            const auto i0 = static_cast<std::size_t>(v.position);
            const double frac = v.position - static_cast<double>(i0);
            // Past the last sample, interpolation runs towards the first one when looping and
            // holds the last one otherwise, so the index stays in range.
            const std::size_t i1 = i0 + 1 < data.size() ? i0 + 1 : (loop ? 0 : i0);
            const float sample = static_cast<float>(data[i0] + (data[i1] - data[i0]) * frac);
            // Using i + 1 makes the last frame reach the target, from which the next block starts:
            // four frames use 1/4, 2/4, 3/4 and 1.
            const float gain = start + (target - start) * (static_cast<float>(i + 1) / static_cast<float>(frames));
            _buffer[static_cast<std::size_t>(i) * 2] += sample * gain;
            _buffer[static_cast<std::size_t>(i) * 2 + 1] += sample * gain;
            v.position += step;
        }
        // A clip that ends exactly at the block's end is over now, not one
        // frame later.
        if (!loop && v.position >= length - AudioSource::EndTolerance) {
            v.active = false;
            v.position = length;
        }
        v.lastGain = target;
    };

    // The loop setting applies to the main voice alone; one-shots end after a single pass.
    if (source._main.active && source._main.clip) mixVoice(source._main, source._loop);
    for (AudioSource::Voice& v : source._oneShots)
        if (v.active && v.clip) mixVoice(v, false);
}

} // namespace Engine
