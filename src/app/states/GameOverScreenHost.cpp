/*
 * Serves the game-over screen by passing each request to one of the services in _parts, which may
 * be null. When a service is missing, queries fall back to false, 0 or null and notifications are
 * dropped. Requests that carry a callback still call it, so the screen's flow goes on. Earning
 * coins and reading their balance both find the currency through coinCurrency().
 */
#include "app/states/GameOverScreenHost.h"

#include "analytics/IGameOverScreenAnalytics.h"
#include "app/states/GameController.h"
#include "economy/CoinParameters.h"
#include "economy/CurrencyData.h"
#include "economy/IEnergyService.h"
#include "economy/IRandomLootParameter.h"
#include "economy/Loot.h"
#include "economy/LootParameters.h"
#include "economy/Wallet.h"
#include "liveops/progression/PlayersJourneyLoot.h"
#include "onboarding/PresentationObject.h"
#include "onboarding/celebrations/CelebrationPopup.h"
#include "online/IReviewAppService.h"
#include "online/services/UserFeedbackService.h"
#include "persistence/save/ChangeableStatsData.h"
#include "persistence/save/ISaveGame.h"
#include "run/IGameController.h"
#include "shop/IAdSystem.h"

namespace Vellgate::App::States {

bool GameOverScreenHost::energyEnabled() const { return _parts.energy && _parts.energy->enabled(); }

int GameOverScreenHost::totalRuns() const { return _parts.save ? _parts.save->stats().totalRuns() : 0; }

bool GameOverScreenHost::TryStartNewRun(bool skipIntro) {
    if (!_parts.controller) return false;
    // Read before the start, which may replace the current run. With no current run this is false,
    // so the new run spends energy.
    const bool tutorial = Run::GameController::IsTutorialRun(_parts.controller->currentRun());
    return _parts.controller->TryStartNewRun(skipIntro ? Run::RunIntro::Skip : Run::RunIntro::Normal, !tutorial);
}

void GameOverScreenHost::TryPlayVideo(std::string_view source, std::function<void(bool)> onFinished) {
    if (_parts.adSystem) {
        _parts.adSystem->TryPlayVideo(source, std::move(onFinished));
        return;
    }
    // Without an ad system the answer comes at once, inside this call, so the caller must be ready
    // for it before asking.
    if (onFinished) onFinished(false);
}

void GameOverScreenHost::EarnCoins(std::string_view source, int amount) {
    Economy::CurrencyParameters* coins = coinCurrency();
    // An amount of 0 or less pays nothing and does not save either.
    if (!_parts.wallet || !coins || amount <= 0) return;
    _parts.wallet->Earn(source, {Economy::CurrencyItem(coins, amount)});
    // The menu saved before the screen paid: the earn is written at once.
    if (_parts.save) _parts.save->Save();
}

Economy::CurrencyParameters* GameOverScreenHost::coinCurrency() const {
    return _parts.currencyData ? _parts.currencyData->coinParameters() : nullptr;
}

int GameOverScreenHost::coinBalance() const {
    Economy::CurrencyParameters* coins = coinCurrency();
    return _parts.wallet && coins ? _parts.wallet->GetCurrencyAmount(*coins) : 0;
}

UI::Run::PlayersJourneyRewardIcons
GameOverScreenHost::JourneyRewardIcons(const LiveOps::Progression::PlayersJourneyLoot& reward) const {
    UI::Run::PlayersJourneyRewardIcons icons;
    Economy::LootParameters* kind = reward.parameters();
    if (!kind) return icons;
    icons.icon = kind->icon();
    // Only reads an earlier roll and never rolls. A random reward not rolled yet, or a reward of a
    // fixed kind, leaves rolledIcon as it was constructed.
    if (const auto* random = dynamic_cast<const Economy::IRandomLootParameter*>(kind))
        if (Economy::LootParameters* rolled = random->previouslyRolledLoot()) icons.rolledIcon = rolled->icon();
    return icons;
}

void GameOverScreenHost::CelebrateSpecialJourneyReward(const LiveOps::Progression::PlayersJourneyLoot& reward,
                                                       std::function<void()> onDismissed) {
    // The reward was paid when the run ended: the popup only presents it.
    if (!_parts.celebrationPopup || !reward.parameters()) {
        // With nothing to show, the dismissal is reported at once; a caller that continues from
        // onDismissed would otherwise wait forever.
        if (onDismissed) onDismissed();
        return;
    }
    Onboarding::CelebrationPopup::Payload payload;
    payload.loot.push_back(std::make_shared<Onboarding::PresentationObject>(
        std::make_shared<const Economy::Loot>(reward.parameters(), reward.amount())));
    // From here the popup's payload owns the callback, so this method must not call it as well.
    payload.dismissAction = std::move(onDismissed);
    _parts.celebrationPopup->Show(std::move(payload));
}

void GameOverScreenHost::ShowFeedbackPromptIfNeeded(
    const std::string& cause, int runLength, const std::vector<std::string>& powerupsPickedUp,
    const Engine::OrderedMap<Level::LevelWorld, std::set<Level::LevelZone>>& visitedAreas) {
    // No callback is involved, so without the service the question is simply left out and the
    // caller need not know.
    if (_parts.userFeedback)
        _parts.userFeedback->ShowFeedbackPromptIfNeeded(cause, runLength, powerupsPickedUp, visitedAreas);
}

void GameOverScreenHost::TryShowReviewAppPopup() {
    if (_parts.reviewApp) _parts.reviewApp->TryShowReviewAppPopup();
}

void GameOverScreenHost::LogGameOverScreenButtonPressed(std::string_view button, std::string_view mainMenuBreadcrumb,
                                                        const std::optional<std::string>& vaultType) {
    if (_parts.analytics) _parts.analytics->LogGameOverScreenButtonPressed(button, mainMenuBreadcrumb, vaultType);
}

void GameOverScreenHost::LogDoubleCoinsInfoEvent(bool wasDoubled, int coinsAmount) {
    if (_parts.analytics) _parts.analytics->LogDoubleCoinsInfoEvent(wasDoubled, coinsAmount);
}

} // namespace Vellgate::App::States
