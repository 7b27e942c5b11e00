#include "engine/audio/AudioMixerGroup.h"

#include "engine/audio/AudioMixer.h"

namespace Engine {

std::string AudioMixerGroup::path() const {
    std::string result = name;
    // Bounded so that a parent cycle in broken content cannot hang a lookup.
    int depth = 0;
    for (const AudioMixerGroup* p = parent; p && depth < 64; p = p->parent, ++depth)
        result = p->name + "/" + result;
    return result;
}

void AudioMixerGroup::Reflect(TypeBuilder<AudioMixerGroup>& t) {
    t.Name("AudioMixerGroup")
        .Field("name", &AudioMixerGroup::name)
        .Field("parent", &AudioMixerGroup::parent)
        .Field("audioMixer", &AudioMixerGroup::audioMixer)
        .Field("volume", &AudioMixerGroup::volume)
        .Field("volumeParameter", &AudioMixerGroup::volumeParameter);
}

} // namespace Engine
