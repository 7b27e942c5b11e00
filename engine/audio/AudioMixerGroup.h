#pragma once
// One group of a mixer: a named bus with a volume in dB under a parent
// group ("Master/Music" is Music under Master). A source's gain is its own
// volume times the gains of its group and every group above it. The volume
// of a group comes from the mixer's snapshots unless its exposed parameter
// (volumeParameter) is set on the mixer, which then wins until cleared.
//
// A data asset of its own so that sound definitions can refer to it; the
// mixer lists its groups.

#include "engine/reflect/TypeBuilder.h"

#include <string>

namespace Engine {

class AudioMixer;

class AudioMixerGroup {
public:
    std::string name;
    AudioMixerGroup* parent = nullptr;
    AudioMixer* audioMixer = nullptr;
    // dB when no snapshot names this group.
    float volume = 0.0f;
    // Name of the exposed parameter bound to this group's volume, or empty.
    std::string volumeParameter;

    // The names from the top group down, joined by "/".
    std::string path() const;

    static void Reflect(TypeBuilder<AudioMixerGroup>& t);
};

} // namespace Engine
