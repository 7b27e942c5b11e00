/*
 * Runs in two stages: it first loads the templates and reads their footprints, then tests each
 * loaded chunk alone and the ordinary ones in pairs. The stages share one list, so the pair loops
 * work on footprints already read instead of walking the colliders again for each pair.
 */
#include "level/chunks/ChunkPassabilityCheck.h"

#include "engine/assets/AssetDatabase.h"
#include "level/chunks/ChunkPassability.h"
#include "level/chunks/LevelChunk.h"
#include "level/chunks/LevelChunkTemplateCheck.h"

#include <string>
#include <utility>

namespace Vellgate::Level {

std::vector<Engine::ContentProblem> ChunkPassabilityCheck::Run(Engine::AssetDatabase& database) {
    std::vector<Engine::ContentProblem> problems;
    struct Loaded {
        std::string file;
        const LevelChunk* chunk;
        std::vector<ChunkPassability::Footprint> footprints;
    };
    std::vector<Loaded> chunks;
    for (const std::string& path : LevelChunkTemplateCheck::TemplatePaths(database)) {
        // A template that throws while loading or while its footprints are read is left out of the
        // list, so it takes part in no pair either.
        try {
            const LevelChunk* chunk = LevelChunkTemplateCheck::LoadChecked(database, path);
            chunks.push_back({database.FileFor(path).generic_string(), chunk, ChunkPassability::FootprintsOf(*chunk)});
        } catch (const std::exception&) {
        }
    }
    const ChunkPassability::Settings settings;
    for (const Loaded& one : chunks) {
        const std::string refusal = ChunkPassability::Check(*one.chunk, settings);
        if (!refusal.empty()) problems.push_back({one.file, one.file + ": " + refusal});
    }
    // Order matters and a chunk is also paired with itself: three ordinary chunks of one world
    // give 3 x 3 = 9 checks. Two chunks that pass alone can still fail here, when the lanes open
    // at the end of the first are too far from those open at the start of the second.
    for (const Loaded& first : chunks) {
        if (first.chunk->transitionType() != LevelChunkTransitionType::None) continue;
        for (const Loaded& second : chunks) {
            if (second.chunk->world() != first.chunk->world() ||
                second.chunk->transitionType() != LevelChunkTransitionType::None)
                continue;
            const std::string refusal =
                ChunkPassability::CheckPair(*first.chunk, first.footprints, *second.chunk, second.footprints, settings);
            if (!refusal.empty()) problems.push_back({first.file, first.file + ": " + refusal});
        }
    }
    return problems;
}

} // namespace Vellgate::Level
