/*
 * Looks up the mixer snapshot for a world and zone and registers the designer fields for
 * reflection. The lookup turns the zone into a list index, picks the world's list and falls back
 * to one shared snapshot when that gives no entry.
 */
#include "app/audio/StateBasedAudioData.h"

#include "app/audio/AudioDefinition.h"
#include "engine/audio/AudioMixerSnapshot.h"

namespace Vellgate::App::Audio {

using Level::LevelWorld;

Engine::AudioMixerSnapshot* StateBasedAudioData::GetMixerSnapshotForWorldAndZone(LevelWorld world,
                                                                                 Level::LevelZone zone) const {
    // Stays -1 when no single zone equals the value, as with a combined zone. Zone3 sits third in
    // zoneValues and gives index 2, so a world list of two entries yields the fallback.
    int index = -1;
    for (std::size_t i = 0; i < zoneValues.size(); ++i)
        if (zoneValues[i] == zone) index = static_cast<int>(i);
    const std::vector<Engine::AudioMixerSnapshot*>* list = &_mainMixerSnapshots;
    if (world == LevelWorld::Rooftops) list = &_rooftopsMixerSnapshots;
    else if (world == LevelWorld::Underground) list = &_undergroundMixerSnapshots;
    else if (world == LevelWorld::MegacorpHQ) list = &_megacorpMixerSnapshots;
    if (index >= 0 && static_cast<std::size_t>(index) < list->size() && (*list)[static_cast<std::size_t>(index)])
        return (*list)[static_cast<std::size_t>(index)];
    return _fallbackMixerSnapshot;
}

// The strings are separate from the C++ identifiers, so renaming a member does not rename its
// reflected field. zoneValues is a constant and is not registered.
void StateBasedAudioData::Reflect(Engine::TypeBuilder<StateBasedAudioData>& t) {
    t.Name("StateBasedAudioData")
        .Field("_fallbackMixerSnapshot", &StateBasedAudioData::_fallbackMixerSnapshot)
        .Field("_mainMixerSnapshots", &StateBasedAudioData::_mainMixerSnapshots)
        .Field("_undergroundMixerSnapshots", &StateBasedAudioData::_undergroundMixerSnapshots)
        .Field("_rooftopsMixerSnapshots", &StateBasedAudioData::_rooftopsMixerSnapshots)
        .Field("_megacorpMixerSnapshots", &StateBasedAudioData::_megacorpMixerSnapshots)
        .Field("_menuAudio", &StateBasedAudioData::_menuAudio)
        .Field("_runAudio", &StateBasedAudioData::_runAudio)
        .Field("_gameOverAudio", &StateBasedAudioData::_gameOverAudio)
        .Field("_ambienceMain", &StateBasedAudioData::_ambienceMain)
        .Field("_ambienceUnder", &StateBasedAudioData::_ambienceUnder)
        .Field("_ambienceRoof", &StateBasedAudioData::_ambienceRoof)
        .Field("_ambienceMegacorp", &StateBasedAudioData::_ambienceMegacorp);
}

} // namespace Vellgate::App::Audio
