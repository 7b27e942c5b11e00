#pragma once
// What the decks choose a chunk template by: the template's name (its
// pools' key), world, zones, allowed sections, difficulty, transition, the
// worlds its exits lead to, length, required run speed and analytics tag.
// The chunk tool writes one per template into the chunk catalogue
// (LevelChunkCatalogue) beside the templates, so choosing a chunk builds no
// template; Of reads the same off a built template, and the content check
// holds the catalogue to it.

#include "core/util/Range.h"
#include "level/generation/LevelChunkDifficulty.h"
#include "level/generation/LevelChunkTransitionType.h"
#include "level/generation/LevelWorld.h"
#include "level/generation/LevelZone.h"
#include "level/generation/LevelZoneSection.h"

#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Level {
class LevelChunk;
}

namespace Vellgate::Level::Generation {

struct LevelChunkDescription {
    std::string name;
    LevelWorld world = LevelWorld::Main;
    LevelZone zones = LevelZone::Zone1;
    LevelZoneSection allowedZoneSections = LevelZoneSection::Start | LevelZoneSection::Middle | LevelZoneSection::End;
    LevelChunkDifficulty difficulty = LevelChunkDifficulty::Easy;
    LevelChunkTransitionType transitionType = LevelChunkTransitionType::None;
    std::vector<LevelWorld> exitWorlds;
    float length = 0.0f;
    Core::Util::Range requiredRunSpeed{0.0f, std::numeric_limits<float>::max()};
    std::optional<std::string> analyticsTag;

    // A built template's description (its length measured, as the run reads it).
    static LevelChunkDescription Of(const LevelChunk& chunkTemplate);
    bool operator==(const LevelChunkDescription&) const = default;

    static void Reflect(Engine::TypeBuilder<LevelChunkDescription>& t);
};

} // namespace Vellgate::Level::Generation
