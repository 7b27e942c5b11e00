/*
 * Settles a finished challenge run and opens its game-over screen. HandleChallengeGameOver first
 * compares the score with the stored best, then works out XP and newly achieved goals, and only
 * after that pays XP, records the attempt and pays the rewards. The order matters because
 * recording may change the personal best and earned medal that the comparisons read. The results
 * travel in a payload to the screen, which is shown through the base sequence together with any
 * medal celebration.
 */
#include "run/ChallengeGameOverSequence.h"

#include "core/util/NumberExtensions.h"
#include "core/values/IEventVariable.h"
#include "economy/CoinParameters.h"
#include "economy/CurrencyData.h"
#include "economy/KeyParameters.h"
#include "economy/Loot.h"
#include "economy/Wallet.h"
#include "liveops/events/IChallengeEventGoalOf.h"
#include "liveops/events/IChallengeEventOf.h"
#include "liveops/events/IMedal.h"
#include "liveops/progression/ISeasonPassService.h"
#include "onboarding/PresentationObject.h"
#include "online/IReviewAppService.h"
#include "run/IChallengeSettings.h"
#include "run/IRun.h"
#include "run/IRunData.h"
#include "ui/run/IChallengeGameOverScreen.h"

namespace Vellgate::Run {

using LiveOps::Events::IMedal;

// The base takes its two parts before the member initializer moves parts away; bases are always
// initialized first.
template <class T>
ChallengeGameOverSequence<T>::ChallengeGameOverSequence(Event& challengeEvent,
                                                        const IChallengeSettings& challengeSettings, Parts parts)
    : GameOverSequence(parts.ui, parts.celebrationPopup), _challengeEvent(challengeEvent),
      _challengeSettings(challengeSettings), _parts(std::move(parts)) {}

template <class T>
ChallengeGameOverSequence<T>::~ChallengeGameOverSequence() = default;

template <class T>
void ChallengeGameOverSequence<T>::HandleChallengeGameOver(T score, int objectiveCount, IRun& run) {
    // This and the next two steps must come before RecordScore; otherwise the score could be
    // compared with itself and a new medal would no longer look new.
    const RunResult result = GetRunResult(score, run);
    const XpResult xp = GetXp(score, objectiveCount, run);
    const std::vector<const Goal*> achievedGoals = GetAchievedGoals(result.previousMedal, result.newMedal);
    std::string scoreText = _challengeEvent.FormatValue(score);

    std::vector<std::shared_ptr<Onboarding::PresentationObject>> celebrations;
    // previousMedal is null without an earlier medal, so IsBetterThan has to accept null.
    if (result.newMedal && result.newMedal->IsBetterThan(result.previousMedal)) {
        if (_parts.reviewAppService) _parts.reviewAppService->setShowReviewAppPopupConditionTriggered(true);
        // Read before anything is paid below, so the celebration gets the balances from before the
        // rewards. A missing wallet or currency kind counts as 0.
        auto amountOf = [this](Economy::CurrencyParameters* kind) {
            return _parts.wallet && kind ? _parts.wallet->GetCurrencyAmount(*kind) : 0;
        };
        Economy::CurrencyData* currencies = _parts.currencyData.get();
        // A medal without a celebration kind is celebrated without a reward.
        std::shared_ptr<const Economy::Loot> reward;
        if (Economy::LootParameters* kind = result.newMedal->celebrationLoot())
            reward = std::make_shared<const Economy::Loot>(kind, 1);
        celebrations.push_back(std::make_shared<Onboarding::ChallengeMedalPresentationObject>(
            std::move(reward), &_challengeEvent, scoreText,
            std::vector<const LiveOps::Events::IChallengeEventGoal*>(achievedGoals.begin(), achievedGoals.end()),
            amountOf(currencies ? currencies->coinParameters() : nullptr),
            amountOf(currencies ? currencies->keyParameters() : nullptr)));
    }

    PayoutXp(xp.totalXp, run);
    (void)RecordScore(score, run);
    (void)PayoutGoalRewards(achievedGoals);

    IRunData* data = run.runData();
    UI::Run::ChallengeGameOverPayload payload;
    payload.runCompleted = data && data->runCompleted().value();
    payload.challengeEvent = &_challengeEvent;
    // Moved only now, because the celebration above needs the text as well.
    payload.score = std::move(scoreText);
    payload.previousMedal = result.previousMedal;
    payload.newMedal = result.newMedal;
    payload.medalForScore = xp.medalForScore;
    payload.baseXp = xp.baseXp;
    payload.multiplierXp = xp.multiplierXp;
    payload.eventCompleted = xp.eventCompleted;
    payload.isPersonalBest = result.isPersonalBest;
    payload.totalXp = xp.totalXp;
    payload.associatedCharacter = data ? data->character() : nullptr;
    // The callback owns the payload and moves it out, so it is good for a single call. The payload
    // holds only a pointer to the event, which must still exist when the screen uses it.
    Show(celebrations, false, [screen = _parts.gameOverScreen, payload = std::move(payload)]() mutable {
        if (screen) screen->Show(std::move(payload));
    });
}

// For an unfinished run, or outside an active period, newMedal stays equal to previousMedal and
// the score is no personal best. Otherwise newMedal is the medal of this score alone, so it can
// rank below previousMedal or be null.
template <class T>
typename ChallengeGameOverSequence<T>::RunResult ChallengeGameOverSequence<T>::GetRunResult(T score, IRun& run) const {
    RunResult result;
    T best{};
    const bool hasBest = _challengeEvent.TryGetPersonalBest(best);
    result.previousMedal = hasBest ? GetMedalForScore(best) : nullptr;
    result.newMedal = result.previousMedal;
    const IRunData* data = run.runData();
    if (data && data->runCompleted().value() && _challengeEvent.GetActivePeriod()) {
        // Without a stored best, best holds only its default value, so the first score counts as a
        // personal best without being compared.
        result.isPersonalBest = !hasBest || _challengeEvent.IsBetter(score, best);
        result.newMedal = GetMedalForScore(score);
    }
    return result;
}

// Objectives and distance earn XP even in an unfinished run; medal XP needs a finished one.
// Example: 3 objectives at 10, 500 units at 1 and a tier 2 medal at 50 make 630; an event factor
// of 1.5 gives baseXp 945, and a run multiplier of 2 gives totalXp 1890 and multiplierXp 945.
template <class T>
typename ChallengeGameOverSequence<T>::XpResult ChallengeGameOverSequence<T>::GetXp(T score, int objectiveCount,
                                                                                    IRun& run) const {
    XpResult result;
    const IRunData* data = run.runData();
    const bool completed = data && data->runCompleted().value();
    const int distance = data ? data->totalDistance().value() : 0;
    const float partObjectives = _challengeSettings.xpPerChallengeObjective() * static_cast<float>(objectiveCount);
    const float partDistance = _challengeSettings.xpPerDistanceUnit() * static_cast<float>(distance);
    float partMedal = 0.0f;
    if (completed) {
        // Unlike GetRunResult, this does not ask for an active period, so medalForScore can be set
        // while newMedal is not.
        result.medalForScore = GetMedalForScore(score);
        if (result.medalForScore)
            partMedal = static_cast<float>(result.medalForScore->tier()) * _challengeSettings.xpPerMedalTier();
    }
    // Identity, not rank: with no goals both sides are null, and an event
    // without goals counts as completed.
    const std::vector<const Goal*> goals = _challengeEvent.GetTypedGoals();
    const IMedal* lastMedal = goals.empty() ? nullptr : goals.back()->medal();
    // The earned medal is asked too, so once the last medal is held, later runs keep the event
    // factor whatever they score.
    result.eventCompleted = result.medalForScore == lastMedal || _challengeEvent.GetEarnedMedal() == lastMedal;
    const float multiplier = result.eventCompleted ? _challengeSettings.eventCompletedXpMultiplier() : 1.0f;
    const float xp = (partObjectives + partDistance + partMedal) * multiplier;
    const float runMultiplier = data ? data->xpMultiplier() : 1.0f;
    // Both totals are rounded from the unrounded xp, and the bonus is their difference, so the two
    // parts add up exactly: 10.4 with multiplier 1.5 gives 10, 16 and 6.
    result.baseXp = Core::Util::NumberExtensions::RoundToInt(xp);
    result.totalXp = Core::Util::NumberExtensions::RoundToInt(xp * runMultiplier);
    result.multiplierXp = result.totalXp - result.baseXp;
    return result;
}

// Picks the goals above the previous medal up to and including the new one, in the event's goal
// order. With medals ranked 1 to 4, going from 1 to 3 yields goals 2 and 3, so skipped medals are
// rewarded too. Goals without a medal are left out.
template <class T>
std::vector<const typename ChallengeGameOverSequence<T>::Goal*>
ChallengeGameOverSequence<T>::GetAchievedGoals(const IMedal* previousMedal, const IMedal* newMedal) const {
    std::vector<const Goal*> achieved;
    if (!newMedal || !newMedal->IsBetterThan(previousMedal)) return achieved;
    for (const Goal* goal : _challengeEvent.GetTypedGoals()) {
        const IMedal* medal = goal ? goal->medal() : nullptr;
        if (medal && medal->IsBetterThan(previousMedal) && !medal->IsBetterThan(newMedal)) achieved.push_back(goal);
    }
    return achieved;
}

// Pays every reward of the given goals under the event's id and returns those that produced a
// payout. The goals must not be null, which GetAchievedGoals ensures.
template <class T>
std::vector<Economy::Loot>
ChallengeGameOverSequence<T>::PayoutGoalRewards(const std::vector<const Goal*>& goals) const {
    std::vector<Economy::Loot> paid;
    const std::string source = _challengeEvent.id();
    for (const Goal* goal : goals)
        for (const Economy::Loot& reward : goal->rewards())
            if (std::optional<Economy::Loot> payout = reward.Payout(source)) paid.push_back(std::move(*payout));
    return paid;
}

template <class T>
void ChallengeGameOverSequence<T>::PayoutXp(int totalXp, IRun& run) const {
    if (!_parts.seasonPassService) return;
    const IRunData* data = run.runData();
    // totalXp already contains the run's multiplier; the factor is passed beside it, as 1 when
    // there is no run data.
    _parts.seasonPassService->AccumulateXp(totalXp, data ? data->xpMultiplier() : 1.0f, _challengeEvent.id());
}

template <class T>
const IMedal* ChallengeGameOverSequence<T>::GetMedalForScore(T score) const {
    // A score for which the event gives no goal has no medal.
    const Goal* goal = _challengeEvent.GetGoalForValue(score);
    return goal ? goal->medal() : nullptr;
}

template <class T>
bool ChallengeGameOverSequence<T>::RecordScore(T score, IRun& run) const {
    const IRunData* data = run.runData();
    // An unfinished run is never recorded, so it cannot change the personal best.
    if (!data || !data->runCompleted().value()) return false;
    return _challengeEvent.RecordAttempt(score);
}

// The member bodies are in this source file, so another score type needs its own line here to
// link.
template class ChallengeGameOverSequence<float>;
template class ChallengeGameOverSequence<int>;

} // namespace Vellgate::Run
