#pragma once
// A small mixer built in code: Master with Music and FX under it, each child
// exposing its volume, and two snapshots.

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioMixerSnapshot.h"

#include <memory>

struct AudioTestMixer {
    Engine::AudioMixer mixer;
    Engine::AudioMixerGroup master, music, fx;
    Engine::AudioMixerSnapshot normal, quiet;

    AudioTestMixer() {
        master.name = "Master";
        music.name = "Music";
        music.parent = &master;
        music.volumeParameter = "musicVolume";
        fx.name = "FX";
        fx.parent = &master;
        fx.volumeParameter = "fxVolume";
        for (auto* g : {&master, &music, &fx})
            g->audioMixer = &mixer;
        mixer.groups = {&master, &music, &fx};
        normal.name = "Normal";
        normal.volumes = {{"Master/Music", 0.0f}, {"Master/FX", 0.0f}};
        quiet.name = "Quiet";
        quiet.volumes = {{"Master/Music", -20.0f}, {"Master/FX", -6.0f}};
        mixer.snapshots = {&normal, &quiet};
    }
};
