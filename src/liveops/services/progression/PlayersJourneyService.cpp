/*
 * Runs the reward road: it lays chapters end to end on one score axis, adds run scores to the save
 * and decides which rewards are due. Scoring and paying are separate steps: AccumulateScore stores
 * the new total and returns the rewards reached, and the caller passes each to PayoutReward. The
 * saved set of claimed ids is what stops a second payment, and EnsureRewardsArePayedOut uses it to
 * catch up on special rewards. Chapter starts and reward numbers are written into the parameter
 * object itself, which the service points to but does not own. The development operations at the
 * end go through the same scoring and payout path.
 */
#include "liveops/services/progression/PlayersJourneyService.h"

#include "analytics/IPlayersJourneyAnalytics.h"
#include "core/logging/Log.h"
#include "economy/Loot.h"
#include "economy/LootParameters.h"
#include "economy/UnlockableLootParameters.h"
#include "economy/records/IUnlock.h"
#include "economy/records/IUnlockService.h"
#include "engine/loop/Console.h"
#include "engine/reflect/TypeBuilder.h"
#include "liveops/progression/PlayersJourneyParameterSetData.h"
#include "liveops/progression/PlayersJourneyParameters.h"
#include "liveops/progression/PlayersJourneySaveData.h"

#include <limits>

namespace Vellgate::LiveOps::Progression {

namespace {

const Core::Logging::Log& JourneyLog() {
    static const std::shared_ptr<Core::Logging::Log> log = Core::Logging::Log::Create("PlayersJourneyService");
    return *log;
}

// A reward without loot parameters counts as payable: PayoutReward then records and reports it but
// pays no loot.
bool CanBePayedOut(const PlayersJourneyLoot& reward) {
    return reward.parameters() == nullptr || reward.parameters()->canBePayedOut();
}

std::string RewardText(const PlayersJourneyLoot& reward) {
    return std::to_string(reward.amount()) + "x" + (reward.parameters() ? reward.parameters()->name() : "") +
           " | id: " + reward.id() + " | Required Score: " + std::to_string(reward.requiredScore());
}

} // namespace

PlayersJourneyService::PlayersJourneyService(const PlayersJourneyParameterSetData* parameterSets,
                                             std::function<PlayersJourneySaveData&()> saveData)
    : PlayersJourneyService(parameterSets, Dependencies{std::move(saveData), nullptr, nullptr, nullptr}) {}

// The parameter object is held by raw pointer, so it must outlive the service. A null set leaves
// the service without a road, and the methods below handle that.
PlayersJourneyService::PlayersJourneyService(const PlayersJourneyParameterSetData* parameterSets,
                                             Dependencies dependencies)
    : _parameters(parameterSets ? parameterSets->GetParameters() : nullptr), _d(std::move(dependencies)) {
    if (_d.removeUserProperty) _d.removeUserProperty(StoryDilationABTestEventSdkUserPropertyName);
    SetUpChapters();
    ValidateSave();
}

// Keeps running totals across chapters. If the first two chapters hold 3 and 2 rewards and total
// 100 and 150 points, they start at scores 0 and 100, their rewards are numbered from 1 and 4, and
// a third chapter would start at 250 with number 6.
void PlayersJourneyService::SetUpChapters() {
    if (!_parameters) return;
    std::uint64_t start = 0;
    std::uint32_t number = 1;
    int index = 0;
    for (PlayersJourneyChapter& chapter : _parameters->_chapters) {
        chapter._chapterStartScore = start;
        chapter._chapterIndex = index++;
        chapter.SetRewardStartIndex(number);
        number += static_cast<std::uint32_t>(chapter._chapterRewards.size());
        start += chapter.localTotalScore();
    }
}

void PlayersJourneyService::ValidateSave() {
    if (!_parameters || !_d.saveData) return;
    PlayersJourneySaveData& save = _d.saveData();
    // Progress made on another road keeps its score and paid set.
    if (save.playersJourneyGUID() != _parameters->_id) save.setPlayersJourneyGUID(_parameters->_id);
}

const std::vector<PlayersJourneyChapter>& PlayersJourneyService::chapters() const {
    // An empty static list lets this return a reference even without a road, so callers can loop
    // without a null check.
    static const std::vector<PlayersJourneyChapter> none;
    return _parameters ? _parameters->_chapters : none;
}

std::uint64_t PlayersJourneyService::totalAccumulatedScore() const {
    return _d.saveData ? _d.saveData().accumulatedScore() : 0;
}

std::vector<PlayersJourneyLoot> PlayersJourneyService::AccumulateScore(int score) {
    if (score <= 0) {
        JourneyLog().Error("A score of " + std::to_string(score) + " cannot move the players' journey; it is ignored.");
        return {};
    }
    if (!_d.saveData) return {};
    PlayersJourneySaveData& save = _d.saveData();
    const std::uint64_t old = save.accumulatedScore();
    const std::uint64_t now = old + static_cast<std::uint64_t>(score);
    // The total is stored before any reward is paid, so the score PayoutReward reports already
    // includes this run.
    save.setAccumulatedScore(now);
    return GetRewardsFromRange(old, now);
}

// The range excludes from and includes to, so back-to-back ranges never return a mark twice. From
// 100 to 250, a mark at 100 is left out and one at 250 is returned.
std::vector<PlayersJourneyLoot> PlayersJourneyService::GetRewardsFromRange(std::uint64_t from, std::uint64_t to) const {
    std::vector<PlayersJourneyLoot> rewards;
    for (const PlayersJourneyChapter& chapter : chapters()) {
        // Stopping here relies on chapters being in ascending start order, as SetUpChapters lays
        // them out.
        if (chapter.chapterStartScore() > to) break;
        if (from >= chapter.globalEndScore()) continue;
        for (const PlayersJourneyLoot& reward : chapter.chapterRewards()) {
            const std::uint64_t mark = reward.totalRequiredScore();
            if (from < mark && mark <= to && CanBePayedOut(reward)) rewards.push_back(reward);
        }
    }
    return rewards;
}

// More than a query despite being const: for a claimed reward it may call the unlock service. An
// id that was never claimed returns false before any unlock is touched.
bool PlayersJourneyService::IsRewardPayedOut(const PlayersJourneyLoot& reward) const {
    if (!_d.saveData || !_d.saveData().claimedRewardsGUID().contains(reward.id())) return false;
    // A paid unlock is never lost: one the player no longer holds is granted again.
    const auto* unlocking =
        reward.parameters() ? reward.parameters()->As<Economy::UnlockableLootParameters>() : nullptr;
    if (unlocking && _d.unlockService)
        if (Economy::IUnlock* unlockable = unlocking->unlockable();
            unlockable && !_d.unlockService->IsUnlocked(*unlockable))
            _d.unlockService->Unlock(*unlockable);
    return true;
}

void PlayersJourneyService::PayoutReward(const PlayersJourneyLoot& reward) {
    if (!_d.saveData) return;
    // The insert is both the test and the record. Because it comes before the payout, a repeated
    // call for the same id, even one made during the payout, ends in the error branch.
    if (!_d.saveData().claimedRewardsGUID().insert(reward.id()).second) {
        JourneyLog().Error("Something went wrong, trying to payout a reward that's already payed out.");
        return;
    }
    if (reward.parameters()) (void)Economy::Loot(reward.parameters(), reward.amount()).Payout(PayoutSource);
    if (_d.analytics) {
        _d.analytics->LogPayedOutReward(reward);
        const std::uint64_t total = totalAccumulatedScore();
        // The metrics call takes an int, so a total of 3,000,000,000 is reported as 2,147,483,647
        // instead of wrapping.
        _d.analytics->LogStoryProgressToGameMetrics(
            reward, static_cast<int>(std::min<std::uint64_t>(total, std::numeric_limits<int>::max())));
    }
    _rewardPaidOut.Publish(reward);
}

// Returns copies of the rewards paid by this call only; written-off rewards are not among them.
// The road is changed in place, so the loops use non-const references.
std::vector<PlayersJourneyLoot> PlayersJourneyService::EnsureRewardsArePayedOut() {
    std::vector<PlayersJourneyLoot> paid;
    if (!_parameters || !_d.saveData) return paid;
    const std::uint64_t total = totalAccumulatedScore();
    for (PlayersJourneyChapter& chapter : _parameters->_chapters)
        for (PlayersJourneyLoot& reward : chapter._chapterRewards) {
            const std::uint64_t mark = reward.totalRequiredScore();
            const bool reached = total >= mark;
            // The claimed check has to come before the payable check: IsRewardPayedOut may grant a
            // lost unlock again, and an unlock the player holds is no longer payable.
            if (reward.isSpecialReward() && reached && !IsRewardPayedOut(reward) && CanBePayedOut(reward)) {
                PayoutReward(reward);
                paid.push_back(reward);
            } else if (reached && IsRewardPayedOut(reward)) {
                // Paid already.
            } else if (CanBePayedOut(reward)) {
                // Ahead, or a regular reward that was missed: it stays unpaid.
            } else {
                // Recording the id makes the write-off last in the save. Inserting an id that is
                // already there changes nothing.
                _d.saveData().claimedRewardsGUID().insert(reward.id());
                reward.MarkLootAsDefunct();
            }
        }
    return paid;
}

// A chapter covers its start but not its end, so a score on a boundary belongs to the later
// chapter. At or past the end of the road the result is null.
const PlayersJourneyChapter* PlayersJourneyService::GetChapter(std::uint64_t score) const {
    for (const PlayersJourneyChapter& chapter : chapters())
        if (chapter.chapterStartScore() <= score && score < chapter.globalEndScore()) return &chapter;
    return nullptr;
}

const PlayersJourneyLoot* PlayersJourneyService::GetNextAvailableLoot(std::uint64_t score) const {
    for (const PlayersJourneyChapter* chapter = GetChapter(score); chapter; chapter = GetChapter(score)) {
        const int next =
            chapter->GetNextRewardIndex(static_cast<std::int64_t>(score - chapter->chapterStartScore()), true);
        if (next >= 0) return &chapter->chapterRewards()[static_cast<std::size_t>(next)];
        // A negative index means this chapter has nothing left to offer, so the search moves
        // beyond its end. It stops when no chapter holds the score.
        score = chapter->globalEndScore() + 1;
    }
    return nullptr;
}

// Matches by id because callers usually hold copies, such as those AccumulateScore returns. The
// result is the road's own object; if an id occurs twice, the first one wins.
PlayersJourneyLoot* PlayersJourneyService::Find(const PlayersJourneyLoot& reward) const {
    if (!_parameters) return nullptr;
    for (PlayersJourneyChapter& chapter : _parameters->_chapters)
        for (PlayersJourneyLoot& each : chapter._chapterRewards)
            if (each.id() == reward.id()) return &each;
    return nullptr;
}

const PlayersJourneyLoot* PlayersJourneyService::GetPreviousLoot(const PlayersJourneyLoot& loot) const {
    const PlayersJourneyLoot* own = Find(loot);
    if (!own) return nullptr;
    const auto& all = chapters();
    int chapter = own->chapterIndex();
    // For the first reward of a chapter this is -1, so the inner loop is skipped and the search
    // goes to the previous chapter's last reward. An empty chapter also gives -1 and is passed
    // over. Defunct rewards are skipped, and null means none is left before this one.
    int position = own->positionInChapter() - 1;
    while (chapter >= 0) {
        const auto& rewards = all[static_cast<std::size_t>(chapter)].chapterRewards();
        for (; position >= 0; --position)
            if (!rewards[static_cast<std::size_t>(position)].lootIsDefunct)
                return &rewards[static_cast<std::size_t>(position)];
        // On into the previous chapter, from its last reward.
        if (--chapter >= 0)
            position = static_cast<int>(all[static_cast<std::size_t>(chapter)].chapterRewards().size()) - 1;
    }
    return nullptr;
}

bool PlayersJourneyService::HasChapterAfter(const PlayersJourneyChapter* chapter) const {
    // The size is converted to int before 1 is subtracted, so an empty road gives -1 and not a
    // huge unsigned number. With three chapters, indexes 0 and 1 have one after them and 2 does
    // not.
    return chapter && chapter->chapterIndex() < static_cast<int>(chapters().size()) - 1;
}

// The returned pointers refer to rewards inside the road, so they hold only while its chapter and
// reward lists stay unchanged. The filter is also called with null for rewards without loot
// parameters.
std::vector<std::pair<int, const PlayersJourneyLoot*>> PlayersJourneyService::GetChaptersFromLootParameters(
    const std::function<bool(const Economy::LootParameters*)>& lootFilter) const {
    std::vector<std::pair<int, const PlayersJourneyLoot*>> found;
    for (const PlayersJourneyChapter& chapter : chapters())
        for (const PlayersJourneyLoot& reward : chapter.chapterRewards())
            if (lootFilter(reward.parameters())) found.emplace_back(chapter.chapterIndex() + 1, &reward);
    return found;
}

std::vector<std::pair<int, const PlayersJourneyLoot*>>
PlayersJourneyService::GetChaptersFromLootParameters(const Economy::LootParameters* loot) const {
    // Compares addresses, not contents. Passing null finds the rewards that have no loot
    // parameters.
    return GetChaptersFromLootParameters([loot](const Economy::LootParameters* kind) { return kind == loot; });
}

void PlayersJourneyService::AddScoreToAccumulatedScore(int amount) {
    std::string text = "rewards gained: ";
    for (const PlayersJourneyLoot& reward : AccumulateScore(amount)) {
        PayoutReward(reward);
        text += "\n" + RewardText(reward);
    }
    Engine::Console::Log(text);
}

void PlayersJourneyService::AdvanceTo(std::uint64_t target) {
    const std::uint64_t total = totalAccumulatedScore();
    // This test also keeps the unsigned subtraction below from wrapping. One call adds at most the
    // largest int, so a target farther away than that is only approached.
    if (target <= total) return;
    AddScoreToAccumulatedScore(
        static_cast<int>(std::min<std::uint64_t>(target - total, std::numeric_limits<int>::max())));
}

// Looks only in the chapter that holds the current total, for the first unclaimed reward with a
// mark above it. Landing exactly on the mark is enough, since a range includes its upper end.
void PlayersJourneyService::ToNextReward() {
    const PlayersJourneyChapter* chapter = GetChapter(totalAccumulatedScore());
    if (!chapter) return;
    for (const PlayersJourneyLoot& reward : chapter->chapterRewards())
        if (!IsRewardPayedOut(reward) && reward.totalRequiredScore() > totalAccumulatedScore()) {
            AdvanceTo(reward.totalRequiredScore());
            return;
        }
}

void PlayersJourneyService::ToNextChapter() {
    const PlayersJourneyChapter* chapter = GetChapter(totalAccumulatedScore());
    // Also true when the total lies outside every chapter, because a null chapter has none after
    // it; the dereference below is therefore never reached with null.
    if (!HasChapterAfter(chapter)) {
        JourneyLog().Error("No more Players Journey chapters after current chapter");
        return;
    }
    // One point past the start places the total inside the next chapter and pays the payable
    // rewards passed on the way.
    AdvanceTo(chapters()[static_cast<std::size_t>(chapter->chapterIndex() + 1)].chapterStartScore() + 1);
}

void PlayersJourneyService::Complete() {
    if (!chapters().empty()) AdvanceTo(chapters().back().globalEndScore());
}

void PlayersJourneyService::Reset() {
    if (!_d.saveData) return;
    PlayersJourneySaveData& save = _d.saveData();
    save.setAccumulatedScore(0);
    save.claimedRewardsGUID().clear();
    save.setPlayersJourneyGUID(std::string());
    // Ties the cleared save back to the current road at once, as the constructor does.
    ValidateSave();
}

void PlayersJourneyService::Reflect(Engine::TypeBuilder<PlayersJourneyService>& t) {
    t.Name("PlayersJourneyService").Implements<IPlayersJourneyService>();
}

} // namespace Vellgate::LiveOps::Progression
