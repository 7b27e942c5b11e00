#pragma once
// The default snapshot provider: the snapshot of the world and zone the
// runner is in (Main/Zone1 outside runs). It follows the level of each run
// from its start to its end; the variable raises its change only when the
// snapshot differs.

#include "app/audio/IMixerSnapshotProvider.h"
#include "core/values/EventVariable.h"
#include "engine/base/Subscription.h"
#include "level/generation/LevelWorld.h"
#include "level/generation/LevelZone.h"

namespace Vellgate::App::Audio {

class IAudioGameEvents;
class IAudioLevel;
class StateBasedAudioData;

class DefaultAudioMixerSnapshotProvider final : public IMixerSnapshotProvider {
public:
    DefaultAudioMixerSnapshotProvider(const StateBasedAudioData& data, IAudioGameEvents& events);

    const Core::Values::IEventVariable<Engine::AudioMixerSnapshot*>& dataObject() const override { return _variable; }
    void ResetWorldAndZone();
    Level::LevelWorld world() const { return _world; }
    Level::LevelZone zone() const { return _zone; }

private:
    void Update();

    const StateBasedAudioData& _data;
    Core::Values::EventVariable<Engine::AudioMixerSnapshot*> _variable;
    Level::LevelWorld _world = Level::LevelWorld::Main;
    Level::LevelZone _zone = Level::LevelZone::Zone1;
    Engine::Subscription _runStarted, _runEnded, _worldEntered, _zoneEntered;
};

} // namespace Vellgate::App::Audio
