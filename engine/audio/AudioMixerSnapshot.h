#pragma once
// A stored mix: the volume in dB of some groups of one mixer, keyed by
// group path. Groups it does not name keep their own default volume when
// the mixer moves to it.

#include "engine/reflect/TypeBuilder.h"

#include <map>
#include <string>

namespace Engine {

class AudioMixer;

class AudioMixerSnapshot {
public:
    std::string name;
    AudioMixer* audioMixer = nullptr;
    std::map<std::string, float> volumes;

    static void Reflect(TypeBuilder<AudioMixerSnapshot>& t);
};

} // namespace Engine
