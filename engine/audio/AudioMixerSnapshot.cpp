/*
 * Registers the snapshot's fields for reflection; AudioMixer::TransitionToSnapshots looks up the
 * keys of volumes by AudioMixerGroup::path().
 */
#include "engine/audio/AudioMixerSnapshot.h"

#include "engine/audio/AudioMixer.h"

namespace Engine {

void AudioMixerSnapshot::Reflect(TypeBuilder<AudioMixerSnapshot>& t) {
    t.Name("AudioMixerSnapshot")
        .Field("name", &AudioMixerSnapshot::name)
        .Field("audioMixer", &AudioMixerSnapshot::audioMixer)
        .Field("volumes", &AudioMixerSnapshot::volumes);
}

} // namespace Engine
