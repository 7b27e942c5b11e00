/*
 * Copies the selection data of a built chunk template into a plain value, and registers the same
 * members for storage. Equality is defaulted over the members, so a member added to the struct
 * must be both filled in Of and registered in Reflect, or a stored description would stop matching
 * one read from its template.
 */
#include "level/generation/LevelChunkDescription.h"

#include "engine/reflect/TypeBuilder.h"
#include "level/chunks/LevelChunk.h"
#include "level/generation/LevelChunkAnalyticsTag.h"

namespace Vellgate::Level::Generation {

LevelChunkDescription LevelChunkDescription::Of(const LevelChunk& chunkTemplate) {
    LevelChunkDescription description;
    description.name = chunkTemplate.name();
    description.world = chunkTemplate.world();
    description.zones = chunkTemplate.zones();
    description.allowedZoneSections = chunkTemplate.allowedZoneSections();
    description.difficulty = chunkTemplate.difficulty();
    description.transitionType = chunkTemplate.transitionType();
    // One world is added per exit, in exit order, and repeated worlds are kept. Without exit
    // configs the list stays empty.
    if (const auto& exits = chunkTemplate.exitConfigs())
        for (const ConnectionConfig& exit : *exits)
            description.exitWorlds.push_back(exit.world());
    description.length = chunkTemplate.length();
    description.requiredRunSpeed = chunkTemplate.requiredRunSpeed();
    // Without a tag component the optional stays unset, which compares as different from a tag
    // with empty text.
    if (const LevelChunkAnalyticsTag* tag = chunkTemplate.analyticsTag()) description.analyticsTag = tag->tag();
    return description;
}

void LevelChunkDescription::Reflect(Engine::TypeBuilder<LevelChunkDescription>& t) {
    t.Name("LevelChunkDescription")
        .Field("name", &LevelChunkDescription::name)
        .Field("world", &LevelChunkDescription::world)
        .Field("zones", &LevelChunkDescription::zones)
        .Field("allowedZoneSections", &LevelChunkDescription::allowedZoneSections)
        .Field("difficulty", &LevelChunkDescription::difficulty)
        .Field("transitionType", &LevelChunkDescription::transitionType)
        .Field("exitWorlds", &LevelChunkDescription::exitWorlds)
        .Field("length", &LevelChunkDescription::length)
        .Field("requiredRunSpeed", &LevelChunkDescription::requiredRunSpeed)
        .Field("analyticsTag", &LevelChunkDescription::analyticsTag);
}

} // namespace Vellgate::Level::Generation
