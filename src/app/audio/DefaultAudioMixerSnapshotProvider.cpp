/*
 * Keeps a mixer snapshot in step with a world and zone pair. A run start subscribes to the level's
 * enter events and copies its current position; a later event changes one half of the pair, and
 * Update looks the snapshot up again from both. The end of a run drops those two subscriptions but
 * leaves the pair as it was, until ResetWorldAndZone or the next start.
 */
#include "app/audio/DefaultAudioMixerSnapshotProvider.h"

#include "app/audio/IAudioGameEvents.h"
#include "app/audio/IAudioLevel.h"
#include "app/audio/StateBasedAudioData.h"

namespace Vellgate::App::Audio {

DefaultAudioMixerSnapshotProvider::DefaultAudioMixerSnapshotProvider(const StateBasedAudioData& data,
                                                                     IAudioGameEvents& events)
    : _data(data), _variable(data.GetMixerSnapshotForWorldAndZone(Level::LevelWorld::Main, Level::LevelZone::Zone1)) {
    _runStarted = events.runStarted().Subscribe([this](IAudioLevel* level) {
        if (!level) return;
        _worldEntered = level->onWorldEnter().Subscribe([this](Level::LevelWorld w) {
            _world = w;
            Update();
        });
        _zoneEntered = level->onZoneEnter().Subscribe([this](Level::LevelZone z) {
            _zone = z;
            Update();
        });
        // The starting position is read directly instead of waiting for an enter event, and both
        // halves are set before the single Update.
        _world = level->currentWorld();
        _zone = level->currentZone();
        Update();
    });
    _runEnded = events.runEnded().Subscribe([this] {
        _worldEntered.Unsubscribe();
        _zoneEntered.Unsubscribe();
    });
}

void DefaultAudioMixerSnapshotProvider::ResetWorldAndZone() {
    _world = Level::LevelWorld::Main;
    _zone = Level::LevelZone::Zone1;
    Update();
}

void DefaultAudioMixerSnapshotProvider::Update() {
    _variable.setValue(_data.GetMixerSnapshotForWorldAndZone(_world, _zone));
}

} // namespace Vellgate::App::Audio
