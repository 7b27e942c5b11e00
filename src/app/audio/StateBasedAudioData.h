#pragma once
// Designer data of state-based audio: the sounds per application state,
// one ambience per world, and the mixer snapshot per world and zone with a
// fallback for zones a world's list does not cover.

#include "engine/reflect/TypeBuilder.h"
#include "level/generation/LevelWorld.h"
#include "level/generation/LevelZone.h"

#include <array>
#include <vector>

namespace Engine {
class AudioMixerSnapshot;
}

namespace Vellgate::App::Audio {

class AudioDefinition;

class StateBasedAudioData {
public:
    Engine::AudioMixerSnapshot* _fallbackMixerSnapshot = nullptr;
    std::vector<Engine::AudioMixerSnapshot*> _mainMixerSnapshots;
    std::vector<Engine::AudioMixerSnapshot*> _undergroundMixerSnapshots;
    std::vector<Engine::AudioMixerSnapshot*> _rooftopsMixerSnapshots;
    std::vector<Engine::AudioMixerSnapshot*> _megacorpMixerSnapshots;
    std::vector<AudioDefinition*> _menuAudio;
    std::vector<AudioDefinition*> _runAudio;
    std::vector<AudioDefinition*> _gameOverAudio;
    AudioDefinition* _ambienceMain = nullptr;
    AudioDefinition* _ambienceUnder = nullptr;
    AudioDefinition* _ambienceRoof = nullptr;
    AudioDefinition* _ambienceMegacorp = nullptr;

    // Every zone in ascending order; a zone's index is its place here.
    static constexpr std::array<Level::LevelZone, 8> zoneValues = {
        Level::LevelZone::Zone1, Level::LevelZone::Zone2, Level::LevelZone::Zone3, Level::LevelZone::Zone4,
        Level::LevelZone::Zone5, Level::LevelZone::Zone6, Level::LevelZone::Zone7, Level::LevelZone::Zone8};

    const std::vector<AudioDefinition*>& menuAudio() const { return _menuAudio; }
    const std::vector<AudioDefinition*>& runAudio() const { return _runAudio; }
    const std::vector<AudioDefinition*>& gameOverAudio() const { return _gameOverAudio; }

    // The world's entry for the zone; the fallback for a combined or unknown
    // zone, an index past the list or an empty entry. Worlds other than
    // Rooftops, Underground and MegacorpHQ use the main list.
    Engine::AudioMixerSnapshot* GetMixerSnapshotForWorldAndZone(Level::LevelWorld world, Level::LevelZone zone) const;

    static void Reflect(Engine::TypeBuilder<StateBasedAudioData>& t);
};

} // namespace Vellgate::App::Audio
