/*
 * Settles a finished run in a fixed order: read the coins, earn them into the wallet, hand them to
 * the base sequence, then log them. The amount is read once and feeds each step, so wallet,
 * challenge and analytics work from the same number.
 */
#include "run/GoldRushGameOverSequence.h"

#include "analytics/IGoldRushChallengeAnalytics.h"
#include "core/values/IEventVariable.h"
#include "economy/CoinParameters.h"
#include "economy/Wallet.h"
#include "economy/records/CurrencyItem.h"
#include "liveops/events/ICountChallengeEvent.h"
#include "run/IRun.h"
#include "run/IRunData.h"

namespace Vellgate::Run {

GoldRushGameOverSequence::GoldRushGameOverSequence(
    LiveOps::Events::ICountChallengeEvent& challengeEvent, const IChallengeSettings& challengeSettings, Parts parts,
    std::shared_ptr<Analytics::IGoldRushChallengeAnalytics> goldRushChallengeAnalytics)
    : ChallengeGameOverSequence<int>(challengeEvent, challengeSettings, std::move(parts)), _countEvent(challengeEvent),
      _analytics(std::move(goldRushChallengeAnalytics)) {}

GoldRushGameOverSequence::~GoldRushGameOverSequence() = default;

// Coins are recognised by the currency's dynamic type. The first match ends the search, so amounts
// of several coin currencies are not added up.
std::pair<Economy::CurrencyParameters*, int> GoldRushGameOverSequence::GetCoinsFromRun(IRun& run) {
    if (const IRunData* data = run.runData())
        for (const auto& [currency, amount] : data->currencyAmount())
            if (dynamic_cast<const Economy::CoinParameters*>(currency)) return {currency, amount};
    return {nullptr, 0};
}

void GoldRushGameOverSequence::InternalHandleGameOver(IRun& run, bool) {
    const IRunData* data = run.runData();
    // Without run data the run counts as not completed.
    const bool completed = data && data->runCompleted().value();
    const auto [coinCurrency, coins] = GetCoinsFromRun(run);
    // The test for more than 0 coins also keeps the null currency of an empty result away from
    // CurrencyItem.
    if (coins > 0 && completed && wallet())
        wallet()->Earn(GetSource(run), {Economy::CurrencyItem(coinCurrency, coins)});
    HandleChallengeGameOver(coins, coins, run);
    if (_analytics)
        _analytics->LogGoldRushEndOfRun(_countEvent, coins, completed, data ? data->getAwayDroneID() : std::string());
}

} // namespace Vellgate::Run
