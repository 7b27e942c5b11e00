/*
 * Looks up the art template for an object type and a zone. GetArtTemplate picks the entry for the
 * type, whose GetTemplate picks the zone entry; a failed search is logged and answered with null.
 */
#include "level/art/UpdateSpecificArtData.h"

#include "core/logging/Log.h"
#include "engine/base/TextFormat.h"
#include "level/art/UpdateSpecificArtObject.h"
#include "level/generation/LevelGenerationNames.h"

namespace Vellgate::Level::Art {

const std::shared_ptr<Core::Logging::Log> UpdateSpecificArtData::_log =
    Core::Logging::Log::Create("UpdateSpecificArtData");

UpdateSpecificArtObject* UpdateSpecificArtData::ArtTypeEntry::GetTemplate(LevelZone zone) const {
    // An entry must cover every requested zone bit: bits 011 serve a request for 001, but not for
    // 101. The first match wins, even if its template is null.
    for (const ZoneEntry& entry : _zoneEntries)
        if ((entry._zone & zone) == zone) return entry._template;
    return nullptr;
}

UpdateSpecificArtObject* UpdateSpecificArtData::GetArtTemplate(ArtObjectType type, LevelZone zone) const {
    UpdateSpecificArtObject* found = nullptr;
    for (const ArtTypeEntry& entry : _entries) {
        if (entry._type != type) continue;
        found = entry.GetTemplate(zone);
        // Only the first entry of a type counts; a later one of the same type isn't tried, even
        // when this one lacks the zone.
        break;
    }
    if (!found)
        _log->Error(Engine::Format("Failed to find Update Specific Art Prefab of type {0} for zone {1}",
                                   ArtObjectTypeName(type), Generation::LevelZoneText(zone)));
    return found;
}

void UpdateSpecificArtData::ZoneEntry::Reflect(Engine::TypeBuilder<ZoneEntry>& t) {
    t.Name("UpdateSpecificArtData.ZoneEntry")
        .Field("_zone", &ZoneEntry::_zone)
        .Field("_template", &ZoneEntry::_template);
}

void UpdateSpecificArtData::ArtTypeEntry::Reflect(Engine::TypeBuilder<ArtTypeEntry>& t) {
    t.Name("UpdateSpecificArtData.ArtTypeEntry")
        .Field("_type", &ArtTypeEntry::_type)
        .Field("_zoneEntries", &ArtTypeEntry::_zoneEntries);
}

void UpdateSpecificArtData::Reflect(Engine::TypeBuilder<UpdateSpecificArtData>& t) {
    t.Name("UpdateSpecificArtData").Field("_entries", &UpdateSpecificArtData::_entries);
}

} // namespace Vellgate::Level::Art
