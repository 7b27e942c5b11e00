#pragma once
// A source of the mixer snapshot to use (the world-and-zone default, a
// trigger in a level chunk, or the audio system's override). The shape of
// the data-object provider of mixer snapshots; until the shared selector
// types exist in core/values the audio code speaks this narrow form, and
// the composition root adapts the shared selector to it.

#include "core/values/IEventVariable.h"

namespace Engine {
class AudioMixerSnapshot;
}

namespace Vellgate::App::Audio {

class IMixerSnapshotProvider {
public:
    virtual ~IMixerSnapshotProvider() = default;
    virtual const Core::Values::IEventVariable<Engine::AudioMixerSnapshot*>& dataObject() const = 0;
};

} // namespace Vellgate::App::Audio
