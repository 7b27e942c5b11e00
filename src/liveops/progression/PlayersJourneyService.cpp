/*
 * Lays the chapters end to end on one road-wide score line, then answers which rewards a score
 * change reaches and which comes next. The constructor fixes chapter starts before any lookup,
 * since every lookup compares road-wide marks. Reaching a reward and recording it as paid are
 * separate steps: AccumulateScore only raises the total, and the caller passes each returned
 * reward to PayoutReward.
 */
#include "liveops/progression/PlayersJourneyService.h"

#include "core/logging/Log.h"
#include "liveops/progression/PlayersJourneyParameterSetData.h"
#include "liveops/progression/PlayersJourneyParameters.h"
#include "liveops/progression/PlayersJourneySaveData.h"

namespace Vellgate::LiveOps::Progression {

const std::shared_ptr<Core::Logging::Log> PlayersJourneyService::_log =
    Core::Logging::Log::Create("PlayersJourneyService");

PlayersJourneyService::PlayersJourneyService(const PlayersJourneyParameterSetData* parameterSets,
                                             std::function<PlayersJourneySaveData&()> saveData)
    : _parameters(parameterSets ? parameterSets->GetParameters() : nullptr), _saveData(std::move(saveData)) {
    SetUpChapters();
    // Reads the save during construction, so saveData must already work by then.
    ValidateSave();
}

void PlayersJourneyService::SetUpChapters() {
    if (!_parameters) return;
    // With last marks of 100 and 250, the chapters start at 0 and 100, and a third would start at
    // 350.
    std::uint64_t start = 0;
    int index = 0;
    for (PlayersJourneyChapter& chapter : _parameters->_chapters) {
        chapter._chapterStartScore = start;
        chapter._chapterIndex = index++;
        // Each reward keeps its own copy of the start because totalRequiredScore adds it to the
        // local mark.
        for (PlayersJourneyLoot& reward : chapter._chapterRewards)
            reward._chapterStartScore = start;
        start += chapter.localTotalScore();
    }
}

void PlayersJourneyService::ValidateSave() {
    if (!_parameters || !_saveData) return;
    PlayersJourneySaveData& save = _saveData();
    // Progress made on another road keeps its score and paid set.
    if (save.playersJourneyGUID() != _parameters->_id) save.setPlayersJourneyGUID(_parameters->_id);
}

const std::vector<PlayersJourneyChapter>& PlayersJourneyService::chapters() const {
    // Static, so the returned reference stays valid when there is no road.
    static const std::vector<PlayersJourneyChapter> none;
    return _parameters ? _parameters->_chapters : none;
}

std::uint64_t PlayersJourneyService::totalAccumulatedScore() const {
    return _saveData ? _saveData().accumulatedScore() : 0;
}

std::vector<PlayersJourneyLoot> PlayersJourneyService::AccumulateScore(std::uint64_t score) {
    if (!_saveData) return {};
    PlayersJourneySaveData& save = _saveData();
    const std::uint64_t old = save.accumulatedScore();
    save.setAccumulatedScore(old + score);
    return GetRewardsFromRange(old, old + score);
}

std::vector<PlayersJourneyLoot> PlayersJourneyService::GetRewardsFromRange(std::uint64_t from, std::uint64_t to) const {
    std::vector<PlayersJourneyLoot> rewards;
    for (const PlayersJourneyChapter& chapter : chapters()) {
        // Starts never fall along the road, so no later chapter can be reached either.
        if (chapter.chapterStartScore() > to) break;
        if (from >= chapter.chapterStartScore() + chapter.localTotalScore()) continue;
        for (const PlayersJourneyLoot& reward : chapter.chapterRewards()) {
            const std::uint64_t mark = reward.totalRequiredScore();
            // The lower bound is excluded: going from 100 to 250 returns the mark at 250 but not
            // the one at 100, which the earlier range returned.
            if (from < mark && mark <= to) rewards.push_back(reward);
        }
    }
    return rewards;
}

bool PlayersJourneyService::IsRewardPayedOut(const PlayersJourneyLoot& reward) const {
    return _saveData && _saveData().claimedRewardsGUID().contains(reward.id());
}

void PlayersJourneyService::PayoutReward(const PlayersJourneyLoot& reward) {
    if (!_saveData) return;
    // The insert is both test and record; listeners hear only of a first payout.
    if (!_saveData().claimedRewardsGUID().insert(reward.id()).second) {
        _log->Error("Something went wrong, trying to payout a reward that's already payed out.");
        return;
    }
    _rewardPaidOut.Publish();
}

// A mark equal to score counts as reached. The pointer refers into the road's own chapters.
const PlayersJourneyLoot* PlayersJourneyService::GetNextAvailableLoot(std::uint64_t score) const {
    for (const PlayersJourneyChapter& chapter : chapters())
        for (const PlayersJourneyLoot& reward : chapter.chapterRewards())
            if (reward.totalRequiredScore() > score) return &reward;
    return nullptr;
}

} // namespace Vellgate::LiveOps::Progression
