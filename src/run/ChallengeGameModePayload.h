#pragma once
// The designer data of a challenge mode (IChallengeSettings): XP per
// distance unit (1 by default), per medal tier (0) and the completed
// event's XP factor (1), the mode's area, the intro's sub-header key and
// the track's mini map. Each mode's payload (TimeTrialGameModePayload,
// GoldRushModePayload) adds its XP per objective, its level data and its
// chunk list, which the mode hands to its GameMode base.
//
// Content form: "_xpPerDistanceUnit", "_xpPerMedalTier",
// "_eventCompletedXpMultiplier", "_area" (by name), "_introDescriptionKey"
// (a StringIDKey), "_miniMapInfo" ("_totalLevelLength", "_additionalExits"),
// then the mode's own fields.
//
// Problems (the concrete payloads' load check) lists every rule a payload
// breaks, as "<field>: <rule>": no level data, no chunk list or one without
// a chunk in use (the track would be empty), and mini-map exits the
// designer rule refuses (MiniMapInfo::ValidateGoals).

#include "localization/StringIDKey.h"
#include "run/IChallengeSettings.h"
#include "run/MiniMapInfo.h"

#include <string>
#include <vector>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Level::Generation {
class LevelChunkTemplatesData;
}

namespace Vellgate::Run::Level {
class LevelData;
}

namespace Vellgate::Run {

class ChallengeGameModePayload : public IChallengeSettings {
public:
    float xpPerDistanceUnit() const override { return _xpPerDistanceUnit; }
    float xpPerMedalTier() const override { return _xpPerMedalTier; }
    float eventCompletedXpMultiplier() const override { return _eventCompletedXpMultiplier; }
    GameModeAreas area() const override { return _area; }
    const std::string& introDescriptionKey() const override { return _introDescriptionKey.key(); }
    const MiniMapInfo& miniMapInfo() const { return _miniMapInfo; }

    // The concrete payload's level data and chunk list (null when unset).
    virtual const Level::LevelData* levelData() const = 0;
    virtual const Vellgate::Level::Generation::LevelChunkTemplatesData* chunkTemplatesData() const = 0;

    float _xpPerDistanceUnit = 1.0f;
    float _xpPerMedalTier = 0.0f;
    float _eventCompletedXpMultiplier = 1.0f;
    GameModeAreas _area = GameModeAreas::NormalRun;
    Localization::StringIDKey _introDescriptionKey;
    MiniMapInfo _miniMapInfo;

    // levelDataField and chunkListField name the concrete payload's fields.
    std::vector<std::string> Problems(const char* levelDataField, const char* chunkListField) const;
    // Throws InvalidDataError with Problems joined by "; " unless empty.
    void CheckLoaded(const char* levelDataField, const char* chunkListField) const;
    static void Reflect(Engine::TypeBuilder<ChallengeGameModePayload>& t);
};

} // namespace Vellgate::Run
