/*
 * Passes the powerups' requests on to the current run, the speed provider or another service,
 * looked up at the time of the call. A missing run or service turns a command into a no-op and a
 * query into a fixed default, so the powerups need no checks of their own. CreditCoins is the one
 * call with a delayed effect: it leaves an entry in the payout ledger of the run that was current
 * when it was called.
 */
#include "run/PowerupRunContext.h"

#include "analytics/IFeatureUnlockAnalytics.h"
#include "economy/CoinParameters.h"
#include "economy/CurrencyData.h"
#include "economy/IMicroMissions.h"
#include "run/IGameController.h"
#include "run/IRun.h"
#include "run/IRunData.h"
#include "run/PickupRunContext.h"
#include "run/RunPayoutLedger.h"
#include "run/character/Character.h"
#include "run/level/IGameSpeedProvider.h"
#include "run/level/ILevel.h"
#include "run/level/TutorialLevel.h"

namespace Vellgate::Run {

namespace {

IRun* CurrentRun(const std::shared_ptr<IGameController>& game) { return game ? game->currentRun() : nullptr; }

} // namespace

void PowerupRunContext::IncreaseScoreBoost(float amount) {
    if (IRun* run = CurrentRun(_services.game)) run->IncreaseScoreBoost(amount);
}

void PowerupRunContext::DecreaseScoreBoost(float amount) {
    if (IRun* run = CurrentRun(_services.game)) run->DecreaseScoreBoost(amount);
}

float PowerupRunContext::preOverrideGameSpeed() const {
    // The default is zero, whereas PickupRunContext::normalizedSpeed falls back to 1, so a caller
    // that divides by this speed has to allow for zero.
    return _services.gameSpeed ? _services.gameSpeed->preOverrideGameSpeed() : 0.0f;
}

float PowerupRunContext::gameSpeed() const { return _services.gameSpeed ? _services.gameSpeed->gameSpeed() : 0.0f; }

void PowerupRunContext::OverrideGameSpeed(float speed, float transitionTime) {
    if (_services.gameSpeed) _services.gameSpeed->OverrideGameSpeed(speed, transitionTime);
}

void PowerupRunContext::OverrideGameSpeedContinuously(float speed) {
    if (_services.gameSpeed) _services.gameSpeed->OverrideGameSpeedContinuously(speed);
}

void PowerupRunContext::EndGameSpeedOverride(float transitionTime) {
    if (_services.gameSpeed) _services.gameSpeed->EndOverride(transitionTime);
}

bool PowerupRunContext::isRunnerGrounded() const {
    IRun* run = CurrentRun(_services.game);
    Level::ILevel* level = run ? run->level() : nullptr;
    // The cast goes to the concrete Character, so another ICharacter implementation counts as no
    // runner and is reported as grounded.
    const auto* runner = level ? dynamic_cast<const Character::Character*>(level->character()) : nullptr;
    // Without a runner nothing is in the air.
    return !runner || runner->isGrounded();
}

bool PowerupRunContext::isTutorialLevel() const {
    IRun* run = CurrentRun(_services.game);
    // A run without a level gives false too, since a dynamic_cast of a null pointer yields null.
    return run && dynamic_cast<const Level::TutorialLevel*>(run->level()) != nullptr;
}

bool PowerupRunContext::isNormalRunMode() const {
    IRun* run = CurrentRun(_services.game);
    return run && PickupRunContext::IsNormalRunMode(*run);
}

bool PowerupRunContext::runQuit() const {
    IRun* run = CurrentRun(_services.game);
    return run && run->runData() && run->runData()->runQuit().value();
}

int PowerupRunContext::totalDistance() const {
    IRun* run = CurrentRun(_services.game);
    return run && run->runData() ? run->runData()->totalDistance().value() : 0;
}

bool PowerupRunContext::areMicroMissionsUnlocked() const {
    return _services.microMissions && _services.microMissions->areMicroMissionsUnlocked();
}

bool PowerupRunContext::highQualityGraphics() const {
    // Tested before the call because calling an empty std::function throws.
    return _services.highQualityGraphics && _services.highQualityGraphics();
}

void PowerupRunContext::LogFeatureUnlock(std::string_view analyticsName) {
    if (_services.featureUnlockAnalytics) _services.featureUnlockAnalytics->LogFeatureUnlock(analyticsName);
}

std::function<void()> PowerupRunContext::CreditCoins(std::function<int()> amountDue) {
    IRun* run = CurrentRun(_services.game);
    IRunData* data = run ? run->runData() : nullptr;
    Economy::CurrencyParameters* coins = _services.currencyData ? _services.currencyData->coinParameters() : nullptr;
    // The caller gets a callable even when nothing can be credited, so it may invoke the result
    // without a check; amountDue is then never asked.
    if (!data || !coins) return [] {};
    // The entry lives in the data's own ledger, so it never outlives it.
    return data->payoutLedger().Credit([data, coins, amountDue = std::move(amountDue)] {
        // The amount is worked out when the entry runs, not when it is credited: if it stood at 5
        // at the credit and stands at 8 now, 8 coins are added. Zero and negative amounts add
        // nothing.
        const int amount = amountDue();
        if (amount > 0) data->AddCurrency(*coins, amount);
    });
}

} // namespace Vellgate::Run
