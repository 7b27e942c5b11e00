#pragma once
// The release art templates by kind and zone (data asset of the release
// bundle). GetArtTemplate takes the first entry of the kind and, in it, the
// first zone entry holding every bit of the zone asked for; a missing kind,
// zone or template logs "Failed to find Update Specific Art Prefab of type
// {0} for zone {1}" and gives none.

#include "engine/reflect/TypeBuilder.h"
#include "level/art/ArtObjectType.h"
#include "level/generation/LevelZone.h"

#include <memory>
#include <vector>

namespace Vellgate::Core::Logging {
class Log;
}

namespace Vellgate::Level::Art {

class UpdateSpecificArtObject;

class UpdateSpecificArtData {
public:
    struct ZoneEntry {
        LevelZone _zone = LevelZone::None;
        UpdateSpecificArtObject* _template = nullptr;

        LevelZone zone() const { return _zone; }
        UpdateSpecificArtObject* templateObject() const { return _template; }

        static void Reflect(Engine::TypeBuilder<ZoneEntry>& t);
    };

    struct ArtTypeEntry {
        ArtObjectType _type = ArtObjectType::MainToRooftopsPlatformBuilding;
        std::vector<ZoneEntry> _zoneEntries;

        ArtObjectType type() const { return _type; }
        const std::vector<ZoneEntry>& zoneEntries() const { return _zoneEntries; }
        // The first zone entry holding every bit of zone, or none (no message).
        UpdateSpecificArtObject* GetTemplate(LevelZone zone) const;

        static void Reflect(Engine::TypeBuilder<ArtTypeEntry>& t);
    };

    const std::vector<ArtTypeEntry>& entries() const { return _entries; }
    UpdateSpecificArtObject* GetArtTemplate(ArtObjectType type, LevelZone zone) const;

    std::vector<ArtTypeEntry> _entries;

    static void Reflect(Engine::TypeBuilder<UpdateSpecificArtData>& t);

private:
    static const std::shared_ptr<Core::Logging::Log> _log;
};

} // namespace Vellgate::Level::Art
