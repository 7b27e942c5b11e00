#pragma once
// The gold rush's payload: its XP per coin picked up (the mode's
// objective), its level data and its chunk list ("_xpPerCoinPickedUp",
// "_levelData", "_chunkTemplatesData" after the challenge payload's
// fields). Its load check is ChallengeGameModePayload's.

#include "run/ChallengeGameModePayload.h"

namespace Vellgate::Run {

class GoldRushModePayload final : public ChallengeGameModePayload {
public:
    float xpPerChallengeObjective() const override { return _xpPerCoinPickedUp; }
    const Level::LevelData* levelData() const override { return _levelData; }
    const Vellgate::Level::Generation::LevelChunkTemplatesData* chunkTemplatesData() const override {
        return _chunkTemplatesData;
    }

    float _xpPerCoinPickedUp = 0.0f;
    Level::LevelData* _levelData = nullptr;
    Vellgate::Level::Generation::LevelChunkTemplatesData* _chunkTemplatesData = nullptr;

    static void Reflect(Engine::TypeBuilder<GoldRushModePayload>& t);
};

} // namespace Vellgate::Run
