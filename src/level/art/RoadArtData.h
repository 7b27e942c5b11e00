#pragma once
// The road art of a release (data asset of the release bundle): templates
// by world, zone and pattern. GetTemplate walks world settings, their zone
// settings and their entries in order and returns the first template whose
// world, zone and pattern each share a bit with the request; none, without
// a message, when nothing matches.

#include "engine/reflect/TypeBuilder.h"
#include "level/art/RoadArtType.h"
#include "level/art/UpdateSpecificArtObject.h"
#include "level/generation/LevelWorld.h"
#include "level/generation/LevelZone.h"

#include <vector>

namespace Vellgate::Level::Art {

class UpdateSpecificArtObject;

class RoadArtData {
public:
    struct RoadArtEntry {
        RoadArtType _type = RoadArtType::None;
        UpdateSpecificArtObject* _artTemplate = nullptr;

        RoadArtType type() const { return _type; }
        UpdateSpecificArtObject* artTemplate() const { return _artTemplate; }

        static void Reflect(Engine::TypeBuilder<RoadArtEntry>& t) {
            t.Name("RoadArtData.RoadArtEntry")
                .Field("_type", &RoadArtEntry::_type)
                .Field("_artTemplate", &RoadArtEntry::_artTemplate);
        }
    };
    struct ZoneSetting {
        LevelZone _zone = LevelZone::None;
        std::vector<RoadArtEntry> _roadArtEntries;

        LevelZone zone() const { return _zone; }
        const std::vector<RoadArtEntry>& roadArtEntries() const { return _roadArtEntries; }

        static void Reflect(Engine::TypeBuilder<ZoneSetting>& t) {
            t.Name("RoadArtData.ZoneSetting")
                .Field("_zone", &ZoneSetting::_zone)
                .Field("_roadArtEntries", &ZoneSetting::_roadArtEntries);
        }
    };
    struct WorldSetting {
        LevelWorld _world = LevelWorld::None;
        std::vector<ZoneSetting> _zoneSettings;

        LevelWorld world() const { return _world; }
        const std::vector<ZoneSetting>& zoneSettings() const { return _zoneSettings; }

        static void Reflect(Engine::TypeBuilder<WorldSetting>& t) {
            t.Name("RoadArtData.WorldSetting")
                .Field("_world", &WorldSetting::_world)
                .Field("_zoneSettings", &WorldSetting::_zoneSettings);
        }
    };

    const std::vector<WorldSetting>& worldSettings() const { return _worldSettings; }
    UpdateSpecificArtObject* GetTemplate(LevelWorld world, LevelZone zone, RoadArtType type) const {
        for (const WorldSetting& worldSetting : _worldSettings) {
            if ((worldSetting._world & world) == LevelWorld::None) continue;
            for (const ZoneSetting& zoneSetting : worldSetting._zoneSettings) {
                if ((zoneSetting._zone & zone) == LevelZone::None) continue;
                for (const RoadArtEntry& entry : zoneSetting._roadArtEntries)
                    if (SharesBit(entry._type, type)) return entry._artTemplate;
            }
        }
        return nullptr;
    }

    std::vector<WorldSetting> _worldSettings;

    static void Reflect(Engine::TypeBuilder<RoadArtData>& t) {
        t.Name("RoadArtData").Field("_worldSettings", &RoadArtData::_worldSettings);
    }
};

} // namespace Vellgate::Level::Art
