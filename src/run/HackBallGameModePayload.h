#pragma once
// The hack ball's payload: its XP per point scored (the mode's objective),
// its level data and chunk list, the slow motion of a throw (the time
// scale while the slider runs, 0.1, reached in 0.5 s of real time and left
// again in 0.4 s) and the score table ("_xpPerPointScored", "_levelData",
// "_chunkTemplatesData", "_slowMotionTimeScale", "_slowDownDuration",
// "_speedUpDuration", "_hackBallScoreData" after the challenge payload's
// fields).
//
// Its load check is ChallengeGameModePayload's, plus: the slow-motion scale
// lies in (0, 1], the durations are not negative, the table is not empty,
// its rows rise strictly by absMaxPosition and its last row covers the
// in-run screen's arrow limit (ArrowLimit), so every offset the slider can
// give earns a row.

#include "run/ChallengeGameModePayload.h"
#include "run/HackBallScoreData.h"

#include <vector>

namespace Vellgate::Run {

class HackBallGameModePayload final : public ChallengeGameModePayload {
public:
    // The farthest the in-run screen's arrow swings from the centre.
    static constexpr float ArrowLimit = 200.0f;

    float xpPerChallengeObjective() const override { return _xpPerPointScored; }
    const Level::LevelData* levelData() const override { return _levelData; }
    const Vellgate::Level::Generation::LevelChunkTemplatesData* chunkTemplatesData() const override {
        return _chunkTemplatesData;
    }

    float _xpPerPointScored = 0.0f;
    Level::LevelData* _levelData = nullptr;
    Vellgate::Level::Generation::LevelChunkTemplatesData* _chunkTemplatesData = nullptr;
    float _slowMotionTimeScale = 0.1f;
    float _slowDownDuration = 0.5f;
    float _speedUpDuration = 0.4f;
    std::vector<HackBallScoreData> _hackBallScoreData;

    // Every rule the payload breaks, as "<field>: <rule>".
    std::vector<std::string> HackBallProblems() const;

    static void Reflect(Engine::TypeBuilder<HackBallGameModePayload>& t);
};

} // namespace Vellgate::Run
