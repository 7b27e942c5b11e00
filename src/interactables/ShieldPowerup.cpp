/*
 * Runs the shield's clock and keeps the coins it collects in step with the run's payout ledger. A
 * start picks the duration and may open a collection; an update feeds that collection first, then
 * sets the time left and ends the shield at zero. The end pays the collection out, or cancels the
 * debt when the run was quit. The ledger entry and the shield share one CoinCredit, so both see
 * what has been paid.
 */
#include "interactables/ShieldPowerup.h"

#include "core/logging/Log.h"
#include "crew/ShieldCoinCollection.h"
#include "crew/ShieldCoinCollectionBonusEffect.h"
#include "interactables/IInfinitePowerupService.h"
#include "interactables/IPowerupRun.h"
#include "interactables/ShieldPowerupData.h"

#include <algorithm>

namespace Vellgate::Interactables {

// What is still owed of one collection: shared with the ledger entry, which
// may run after the shield has moved on.
struct ShieldPowerup::CoinCredit {
    std::shared_ptr<Crew::ShieldCoinCollection> collection;
    int paid = 0;
    bool ran = false;
    bool cancelled = false;

    // Returns what no earlier call has paid, so a second call without new coins gives 0. With 40
    // collected and nothing paid it returns 40; once the amount is 100, the next call returns 60.
    int TakeDue() {
        ran = true;
        if (cancelled) return 0;
        const int due = std::max(collection->amount() - paid, 0);
        paid += due;
        return due;
    }
};

ShieldPowerup::~ShieldPowerup() = default;

bool ShieldPowerup::allowSpawn() const {
    return (isUnlocked() && !isInfinite()) || _shieldLostThisRun || timeLeft() <= InfiniteDurationWindow;
}

void ShieldPowerup::OnStarted() {
    const auto* data = dynamic_cast<const ShieldPowerupData*>(powerupData());
    if (_usingShortDuration && data) {
        setDuration(data->shortDuration);
    } else {
        const auto tier = durationUpgrade() ? durationUpgrade()->currentTierValue() : std::nullopt;
        if (!tier) log().Warning("OnStarted: The shield's duration upgrade has no current tier; it ends at once.");
        setDuration(tier ? *tier : 0.0f);
    }
    setTimeLeft(duration());

    // A missing record or bonus service counts as 0 here, and a sum of 0 starts no collection.
    const float coinsPerSecond =
        (data ? data->baseCoinsPerSecond : 0.0f) +
        (bonusEffectService()
             ? bonusEffectService()->GetAccumulativeEffect<Crew::ShieldCoinCollectionBonusEffect, float>()
             : 0.0f);
    if (coinsPerSecond > 0.0f && powerupRun() && powerupRun()->isNormalRunMode() && !_coinCollection) {
        _coinCollection = std::make_shared<Crew::ShieldCoinCollection>(coinsPerSecond);
        EnsureCoinCredit();
        _coinCollectionStarted.Publish(*_coinCollection);
    }
}

// A ledger entry that has run (the run settled while the shield still
// collects) is replaced, so what the shield collects afterwards is owed too.
void ShieldPowerup::EnsureCoinCredit() {
    if (!_coinCollection || !powerupRun()) return;
    if (_coinCredit && !_coinCredit->ran) return;
    auto credit = std::make_shared<CoinCredit>();
    credit->collection = _coinCollection;
    // The new entry takes over the sum already paid; starting from 0 it would credit the earlier
    // coins a second time.
    if (_coinCredit) credit->paid = _coinCredit->paid;
    _coinCredit = credit;
    _creditAction = powerupRun()->CreditCoins([credit] { return credit->TakeDue(); });
}

void ShieldPowerup::OnUpdate(float deltaTime) {
    if (_coinCollection) {
        _coinCollection->OnUpdate(deltaTime);
        EnsureCoinCredit();
    }
    // While infinite time remains, the clock mirrors the service's value instead of subtracting
    // the frame time. After a loss in this run the service is not asked.
    const Engine::TimeSpan infinite = infinitePowerupService() && !_shieldLostThisRun
                                          ? infinitePowerupService()->GetTimeLeft(lowerCaseName())
                                          : Engine::TimeSpan::Zero;
    if (infinite > Engine::TimeSpan::Zero) setTimeLeft(static_cast<float>(infinite.totalSeconds()));
    else setTimeLeft(timeLeft() - deltaTime);
    if (timeLeft() <= 0.0f) End();
}

void ShieldPowerup::OnEnded() {
    if (_coinCollection) {
        if (powerupRun() && powerupRun()->runQuit()) {
            // The entry stays in the ledger, so the flag is what makes it yield 0 if it is run
            // later.
            if (_coinCredit) _coinCredit->cancelled = true;
        } else {
            EnsureCoinCredit();
            _coinCollection->Payout();
            // The action owns a share of the credit, so it still works after the members are reset
            // below. The event carries the collection's whole amount, even when an earlier
            // settlement has paid a part of it.
            const std::function<void()> credit = _creditAction;
            _coinsPaidOut.Publish(_coinCollection->amount(), credit);
            // Ended with the run: no feedback will play its end, and the
            // run's counters must hold these coins before its end is told.
            if (!isReady() && credit) credit();
        }
        _coinCollection.reset();
        _coinCredit.reset();
        _creditAction = nullptr;
    }
    _shieldLostThisRun = true;
    DurationPowerupOf<ShieldPowerup>::OnEnded();
}

void ShieldPowerup::OnRunStarted(Run::IRun* run) {
    (void)run;
    _shieldLostThisRun = false;
}

} // namespace Vellgate::Interactables
