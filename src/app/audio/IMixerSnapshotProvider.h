#pragma once
// A source of the mixer snapshot to use (the world-and-zone default, a
// trigger in a level chunk, or the audio system's override): the
// data-object provider of mixer snapshots, under the name audio uses.

#include "core/values/IDataObjectProvider.h"

namespace Engine {
class AudioMixerSnapshot;
}

namespace Vellgate::App::Audio {

class IMixerSnapshotProvider : public Core::Values::IDataObjectProvider<Engine::AudioMixerSnapshot*> {};

} // namespace Vellgate::App::Audio
