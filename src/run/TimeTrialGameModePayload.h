#pragma once
// The time trial's payload: its XP per speed boost picked up (the mode's
// objective), its level data and its chunk list ("_xpPerSpeedBoost",
// "_levelData", "_levelChunkTemplatesData" after the challenge payload's
// fields). Its load check is ChallengeGameModePayload's.

#include "run/ChallengeGameModePayload.h"

namespace Vellgate::Run {

class TimeTrialGameModePayload final : public ChallengeGameModePayload {
public:
    float xpPerChallengeObjective() const override { return _xpPerSpeedBoost; }
    const Level::LevelData* levelData() const override { return _levelData; }
    const Vellgate::Level::Generation::LevelChunkTemplatesData* chunkTemplatesData() const override {
        return _levelChunkTemplatesData;
    }

    float _xpPerSpeedBoost = 0.0f;
    Level::LevelData* _levelData = nullptr;
    Vellgate::Level::Generation::LevelChunkTemplatesData* _levelChunkTemplatesData = nullptr;

    static void Reflect(Engine::TypeBuilder<TimeTrialGameModePayload>& t);
};

} // namespace Vellgate::Run
