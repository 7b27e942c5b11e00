/*
 * Describes the hack-ball payload and its score rows to the reflection builder and rejects data
 * the mode could not play with. The load check gathers the base payload's problems and those of
 * HackBallProblems, then throws them as one error, so a designer sees them together. The mode's
 * score lookup and time scaling rely on the rules kept here.
 */
#include "run/HackBallGameModePayload.h"

#include "engine/base/Errors.h"
#include "engine/base/TextFormat.h"
#include "engine/reflect/TypeBuilder.h"
#include "level/generation/LevelChunkTemplatesData.h"
#include "run/level/LevelData.h"
#include "ui/core/ColorAsset.h"

#include <cmath>

namespace Vellgate::Run {

std::vector<std::string> HackBallGameModePayload::HackBallProblems() const {
    std::vector<std::string> problems;
    // The range is written as a negated test so that NaN fails too, since comparisons with it are
    // false. A scale of 0 would also make the physics step 0.
    if (!(_slowMotionTimeScale > 0.0f && _slowMotionTimeScale <= 1.0f))
        problems.push_back("_slowMotionTimeScale: the slow-motion time scale must lie above 0 and at most 1");
    // Infinity passes the first test, hence the second. A duration of 0 is allowed.
    if (!(_slowDownDuration >= 0.0f) || !std::isfinite(_slowDownDuration))
        problems.push_back("_slowDownDuration: the slow-down must not take negative time");
    if (!(_speedUpDuration >= 0.0f) || !std::isfinite(_speedUpDuration))
        problems.push_back("_speedUpDuration: the speed-up must not take negative time");
    // Returns early because back() below needs at least one row.
    if (_hackBallScoreData.empty()) {
        problems.push_back("_hackBallScoreData: the score table has no row");
        return problems;
    }
    // Limits must rise strictly, as the lookup takes the first row that covers an offset. With
    // limits 10, 40, 40, row 2 (counted from 0) is reported: row 1 already covers whatever it
    // would.
    for (std::size_t i = 1; i < _hackBallScoreData.size(); ++i)
        if (!(_hackBallScoreData[i].absMaxPosition > _hackBallScoreData[i - 1].absMaxPosition))
            problems.push_back("_hackBallScoreData: row " + std::to_string(i) +
                               " must cover a larger offset than the row before it");
    // The arrow limit is also the offset used when no screen plays the timing game, so it must
    // find a row.
    if (!(_hackBallScoreData.back().absMaxPosition >= ArrowLimit))
        problems.push_back("_hackBallScoreData: the last row must cover the arrow limit " +
                           Engine::Format("{0}", ArrowLimit));
    return problems;
}

void HackBallScoreData::Reflect(Engine::TypeBuilder<HackBallScoreData>& t) {
    t.Name("HackBallScoreData")
        .Field("absMaxPosition", &HackBallScoreData::absMaxPosition)
        .Field("scoreGained", &HackBallScoreData::scoreGained)
        .Field("shakeAmount", &HackBallScoreData::shakeAmount)
        .Field("textToDisplay", &HackBallScoreData::textToDisplay)
        .Field("scoreColor", &HackBallScoreData::scoreColor);
}

void HackBallGameModePayload::Reflect(Engine::TypeBuilder<HackBallGameModePayload>& t) {
    t.Name("HackBallGameModePayload")
        .Base<ChallengeGameModePayload>()
        .Field("_xpPerPointScored", &HackBallGameModePayload::_xpPerPointScored)
        .Field("_levelData", &HackBallGameModePayload::_levelData)
        .Field("_chunkTemplatesData", &HackBallGameModePayload::_chunkTemplatesData)
        .Field("_slowMotionTimeScale", &HackBallGameModePayload::_slowMotionTimeScale)
        .Field("_slowDownDuration", &HackBallGameModePayload::_slowDownDuration)
        .Field("_speedUpDuration", &HackBallGameModePayload::_speedUpDuration)
        .Field("_hackBallScoreData", &HackBallGameModePayload::_hackBallScoreData)
        .LoadCheck([](const HackBallGameModePayload& payload) {
            // The base's problems come first in the message, followed by the hack-ball ones.
            std::vector<std::string> problems = payload.Problems("_levelData", "_chunkTemplatesData");
            for (std::string& problem : payload.HackBallProblems())
                problems.push_back(std::move(problem));
            std::string text;
            // The separator is put before each entry except the first, so two problems read "a;
            // b".
            for (const std::string& problem : problems)
                text += (text.empty() ? "" : "; ") + problem;
            // An empty text means no problem was found, and the payload is accepted.
            if (!text.empty()) throw Engine::InvalidDataError(text);
        });
}

} // namespace Vellgate::Run
