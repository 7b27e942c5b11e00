/*
 * Checks a challenge payload's designer data and registers its shared fields for reflection.
 * Problems gathers the broken rules as text, reaching the level data and chunk list through the
 * concrete payload's virtual getters, and CheckLoaded turns a non-empty result into one exception.
 */
#include "run/ChallengeGameModePayload.h"

#include "engine/base/Errors.h"
#include "engine/reflect/TypeBuilder.h"
#include "level/generation/LevelChunkTemplatesData.h"
#include "run/level/LevelData.h"

namespace Vellgate::Run {

std::vector<std::string> ChallengeGameModePayload::Problems(const char* levelDataField,
                                                            const char* chunkListField) const {
    std::vector<std::string> problems;
    if (!levelData()) problems.push_back(std::string(levelDataField) + ": no level data is set");
    const Vellgate::Level::Generation::LevelChunkTemplatesData* chunks = chunkTemplatesData();
    if (!chunks) {
        problems.push_back(std::string(chunkListField) + ": no chunk list is set");
    } else {
        const auto& list = chunks->_levelChunkList;
        // Chunks and their use flags are parallel lists matched by index. A null chunk, or one
        // beyond the end of the flags, is not in use: with three chunks and flags {false, true},
        // only the second counts.
        bool anyInUse = false;
        for (std::size_t i = 0; i < list._levelChunks.size(); ++i)
            anyInUse = anyInUse ||
                       (list._levelChunks[i] && i < list._chunksSelectedForUse.size() && list._chunksSelectedForUse[i]);
        if (!anyInUse) problems.push_back(std::string(chunkListField) + ": the chunk list has no chunk in use");
    }
    std::string message;
    // ValidateGoals puts its reason into message, which is used only when it refuses the exits.
    if (!_miniMapInfo.ValidateGoals(_miniMapInfo._additionalExits, message))
        problems.push_back("_miniMapInfo._additionalExits: " + message);
    return problems;
}

void ChallengeGameModePayload::CheckLoaded(const char* levelDataField, const char* chunkListField) const {
    std::string text;
    // The separator is added before every problem but the first, so one error names all of them.
    for (const std::string& problem : Problems(levelDataField, chunkListField))
        text += (text.empty() ? "" : "; ") + problem;
    if (!text.empty()) throw Engine::InvalidDataError(text);
}

void ChallengeGameModePayload::Reflect(Engine::TypeBuilder<ChallengeGameModePayload>& t) {
    // The strings are the keys of the content form, so renaming a member must leave its string
    // unchanged.
    t.Name("ChallengeGameModePayload")
        .Implements<IChallengeSettings>()
        .Field("_xpPerDistanceUnit", &ChallengeGameModePayload::_xpPerDistanceUnit)
        .Field("_xpPerMedalTier", &ChallengeGameModePayload::_xpPerMedalTier)
        .Field("_eventCompletedXpMultiplier", &ChallengeGameModePayload::_eventCompletedXpMultiplier)
        .Field("_area", &ChallengeGameModePayload::_area)
        .Field("_introDescriptionKey", &ChallengeGameModePayload::_introDescriptionKey)
        .Field("_miniMapInfo", &ChallengeGameModePayload::_miniMapInfo);
}

} // namespace Vellgate::Run
