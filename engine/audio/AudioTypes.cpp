/*
 * Describes each audio type to the registry it is given, keeping no state of its own.
 */
#include "engine/audio/AudioTypes.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioMixerSnapshot.h"
#include "engine/audio/AudioSource.h"

namespace Engine {

void AudioTypes::Register(TypeRegistry& registry) {
    // An enumeration can't carry a member function that describes it, so its names and values are
    // supplied here; the class types below are registered without a describer argument.
    registry.Register<AudioWaveform>([](TypeBuilder<AudioWaveform>& t) {
        t.Name("AudioWaveform")
            .Value("Silence", AudioWaveform::Silence)
            .Value("Sine", AudioWaveform::Sine)
            .Value("Square", AudioWaveform::Square)
            .Value("Noise", AudioWaveform::Noise);
    });
    registry.Register<AudioClip>();
    registry.Register<AudioMixer>();
    registry.Register<AudioMixerGroup>();
    registry.Register<AudioMixerSnapshot>();
    registry.Register<AudioSource>();
    registry.Register<AudioListener>();
}

} // namespace Engine
