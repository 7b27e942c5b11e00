/*
 * Turns a finished run into payouts and into the payload for the game-over screen. SaveRunStats
 * books the stats and yields a highscore flag; InternalHandleGameOver takes such a flag and works
 * through the bound parts one after another, filling the payload and a list of celebrations on the
 * way. The order matters, because several steps read a balance, an unlock or a progress value that
 * a later step changes. Celebrations and payload are handed to Show together at the end.
 */
#include "run/NormalRunGameOverSequence.h"

#include "core/util/NumberExtensions.h"
#include "core/values/IEventVariable.h"
#include "crew/CharacterData.h"
#include "crew/CoinMultiplierBonusEffect.h"
#include "crew/IBonusEffectService.h"
#include "crew/ICharacterDataService.h"
#include "economy/CoinParameters.h"
#include "economy/CurrencyData.h"
#include "economy/HammerParameters.h"
#include "economy/HighscoreLoot.h"
#include "economy/KeyParameters.h"
#include "economy/UnlockAsset.h"
#include "economy/UnlockCharacterLootParameters.h"
#include "economy/Wallet.h"
#include "economy/records/CurrencyItem.h"
#include "hideout/upgrades/IVaultRoom.h"
#include "hideout/upgrades/IVaultService.h"
#include "level/IMilestoneManager.h"
#include "liveops/progression/IPlayersJourneyService.h"
#include "liveops/progression/ISeasonPassService.h"
#include "liveops/progression/ISinglePlayerLeaderboardService.h"
#include "onboarding/OnboardingSaveKey.h"
#include "onboarding/PresentationObject.h"
#include "onboarding/celebrations/CelebrationPopup.h"
#include "online/IReviewAppService.h"
#include "persistence/save/ChangeableStatsData.h"
#include "persistence/save/ISaveGame.h"
#include "run/CharacterTokens.h"
#include "run/IRun.h"
#include "run/IRunData.h"
#include "run/NormalRunPayload.h"
#include "run/level/TutorialLevel.h"
#include "ui/run/GameOverScreen.h"

namespace Vellgate::Run {

using Onboarding::PresentationObject;

// The base class is initialised before _parts, so it copies its two pointers out of parts before
// the move empties it.
NormalRunGameOverSequence::NormalRunGameOverSequence(Parts parts)
    : GameOverSequence(parts.ui, parts.celebrationPopup), _parts(std::move(parts)) {}

NormalRunGameOverSequence::~NormalRunGameOverSequence() = default;

void NormalRunGameOverSequence::SaveRunStats(IRun& run, bool& isNewHighScore) {
    // Cleared first, so a run without run data reports no highscore.
    isNewHighScore = false;
    IRunData* data = run.runData();
    if (!data) return;
    // The tutorial's score is not comparable with a real run's.
    const bool update = dynamic_cast<Level::TutorialLevel*>(run.level()) == nullptr;
    // Both arguments are false for a tutorial level and true for any other.
    isNewHighScore = data->SaveStatsFinishedRun(update, update);
}

void NormalRunGameOverSequence::InternalHandleGameOver(IRun& run, bool isNewHighscore) {
    IRunData& data = *run.runData();
    const std::string source = GetSource(run);
    std::vector<std::shared_ptr<PresentationObject>> celebrations;
    UI::Run::GameOverScreen::Payload payload;
    payload.runLength = data.totalDistance().value();
    payload.score = data.score().value();
    const NormalRunPayload* normal = _parts.normalRunPayload.get();
    Economy::Wallet* wallet = _parts.wallet.get();
    Economy::CurrencyData* currencies = _parts.currencyData.get();

    // Season-pass XP.
    if (auto* pass = _parts.seasonPassService.get(); pass && pass->isUnlocked() && pass->onboardingCompleted()) {
        // The two shares stay apart in the payload, while the pass gets their sum: 100 base and 50
        // from the multiplier are booked as 150, with the XP multiplier passed beside it.
        payload.baseXp = data.xpGained();
        payload.multiplierXp = data.xpGainedFromMultiplier();
        pass->AccumulateXp(payload.baseXp + payload.multiplierXp, data.xpMultiplier(), source);
    }

    // The vault.
    payload.didGetVault = data.vaultPickedUp().value();
    payload.pickedUpVaultType = data.pickedUpVaultType();
    // The payload keeps the pickup even when no vault service is bound; the vault room step below
    // depends on it.
    if (payload.didGetVault && _parts.vaultService) _parts.vaultService->AddVault(payload.pickedUpVaultType, source);

    // Without a normal run payload the run still counts as a tutorial run, but neither the
    // later-run nor the first-run branch is taken.
    Economy::UnlockAsset* journeyUnlock = normal ? normal->playersJourneyUnlock() : nullptr;
    // Held in a local before any unlock loot is paid, so the run that opens the journey is still
    // treated as a first run to the end.
    const bool journeyOpen = journeyUnlock && journeyUnlock->isUnlocked();
    payload.isTutorialRun = !journeyOpen;
    if (journeyOpen) {
        if (isNewHighscore && normal->highscoreLoot() && payload.score > 0) {
            // These are the balances from before this run's currencies are earned, as the wallet
            // loop comes further down. A missing wallet or currency kind counts as 0.
            auto amountOf = [&](Economy::CurrencyParameters* kind) {
                return wallet && kind ? wallet->GetCurrencyAmount(*kind) : 0;
            };
            // The loot's amount is the score itself, so a highscore of 5000 is shown as a loot of
            // 5000.
            celebrations.push_back(std::make_shared<Onboarding::HighscorePresentationObject>(
                std::make_shared<const Economy::Loot>(normal->highscoreLoot(), payload.score),
                amountOf(currencies ? currencies->coinParameters() : nullptr),
                amountOf(currencies ? currencies->keyParameters() : nullptr)));
        }
        if (_parts.characterDataService) {
            Crew::CharacterData& selected = _parts.characterDataService->GetSelected();
            if (selected.unlockCelebrationState() == Crew::UnlockCelebrationState::Pending) {
                // The state is moved on even when the character has no loot to show; only the
                // celebration depends on the loot.
                selected.UnlockCelebrated();
                if (Economy::UnlockCharacterLootParameters* loot = selected.characterLootParameter())
                    celebrations.push_back(
                        std::make_shared<PresentationObject>(std::make_shared<const Economy::Loot>(loot, 1)));
            }
        }
        Onboarding::OnboardingSaveKey* hideoutKey = normal->hideoutOnboardingSaveKey();
        // All of these must hold: a vault from this run, a completed hideout onboarding and a room
        // that is still locked. The last one keeps later vaults from paying the unlock again.
        if (payload.didGetVault && hideoutKey && hideoutKey->completed() && _parts.vaultRoom &&
            !_parts.vaultRoom->isUnlocked()) {
            normal->vaultRoomUnlockLoot().Payout(source);
            // Payout is called in either case; a loot without parameters just gets no celebration.
            if (normal->vaultRoomUnlockLoot().parameters())
                celebrations.push_back(std::make_shared<PresentationObject>(
                    std::make_shared<const Economy::Loot>(normal->vaultRoomUnlockLoot())));
            payload.isTutorialVault = true;
        }
    } else if (normal) {
        // Only a first run comes here, so the leaderboard submission below is not made for later
        // runs.
        normal->playersJourneyUnlockLoot().Payout(source);
        if (_parts.singlePlayerLeaderboardService) {
            std::vector<const LiveOps::Progression::SinglePlayerLeaderboardEntry*> rewards;
            _parts.singlePlayerLeaderboardService->TrySubmitScore(payload.score, rewards);
        }
        if (normal->firstRunCelebrationLoot().parameters())
            celebrations.push_back(std::make_shared<PresentationObject>(
                std::make_shared<const Economy::Loot>(normal->firstRunCelebrationLoot())));
    }

    // The players' journey.
    if (auto* journey = _parts.playersJourneyService.get()) {
        // Read before AccumulateScore, so the screen gets the progress from before this run: with
        // 1000 stored and a score of 250 it receives 1000.
        payload.playersJourneyProgressBefore = journey->totalAccumulatedScore();
        // A run's score is never below 0 here; a run that scored nothing moves nothing.
        const int score = payload.score > 0 ? payload.score : 0;
        // With a score of 0 the reward list stays as the payload created it and no score is added.
        if (score > 0) payload.playersJourneyLoot = journey->AccumulateScore(score);
        for (const auto& reward : payload.playersJourneyLoot) {
            // One last-in-chapter reward is enough to set the condition; the rewards around it are
            // paid as usual.
            if (reward.isLastRewardInChapter() && _parts.reviewAppService)
                _parts.reviewAppService->setShowReviewAppPopupConditionTriggered(true);
            journey->PayoutReward(reward);
        }
    }

    // Coins (with the bonus), tokens and hammers; rewards and bag coins the
    // HUD has not paid out yet are paid now.
    data.SettlePendingPayouts();
    const Crew::CharacterData* character = data.character();
    Economy::CurrencyParameters* coinKind = currencies ? currencies->coinParameters() : nullptr;
    Economy::CurrencyParameters* hammerKind = currencies ? currencies->hammerParameters() : nullptr;
    Economy::CurrencyParameters* tokenKind = CharacterTokens::TokenCurrencyOf(character);
    // Read after SettlePendingPayouts, so the coins settled there count towards the bonus too. A
    // currency kind that is not bound gives 0.
    const int coins = coinKind ? data.GetEventVariableForCurrency(*coinKind).value() : 0;
    payload.tokensEarned = tokenKind ? data.GetEventVariableForCurrency(*tokenKind).value() : 0;
    payload.hammersEarned = hammerKind ? data.GetEventVariableForCurrency(*hammerKind).value() : 0;
    const float coinBonus =
        _parts.bonusEffectService
            ? _parts.bonusEffectService->GetAccumulativeEffect<Crew::CoinMultiplierBonusEffect, float>()
            : 0.0f;
    // The effect is a share of the coins: 0.25 on 250 coins is 62.5, which rounds to the even 62.
    payload.bonusCoins = Core::Util::NumberExtensions::RoundToInt(coinBonus * static_cast<float>(coins));
    // The bonus goes into the run data and not straight into the wallet, so the wallet loop below
    // pays it together with the coins. Added after that loop, it would show on the screen without
    // being paid.
    if (coinKind && payload.bonusCoins != 0) data.AddCurrency(*coinKind, payload.bonusCoins);
    // Uses the count read before the bonus was added, so the bonus is counted once: 250 + 62 =
    // 312.
    payload.coinsEarned = coins + payload.bonusCoins;

    Onboarding::OnboardingSaveKey* tokenKey = normal ? normal->characterTokenOnboardingSaveKey() : nullptr;
    if (payload.tokensEarned >= 1 && tokenKey && !tokenKey->completed()) {
        // Completing the key here keeps the next run with tokens from being reported as the first.
        tokenKey->setCompleted(true);
        payload.firstToken = true;
    }

    if (wallet) {
        // Entries without a currency kind and amounts of 0 or less are left out.
        for (const auto& [kind, amount] : data.currencyAmount())
            if (kind && amount > 0) wallet->Earn(source, {Economy::CurrencyItem(kind, amount)});
        // Amounts with no known currency kind are booked under their stored id, so they are kept
        // and not dropped.
        for (const auto& [id, amount] : data.unknownCurrencyAmounts())
            wallet->EarnUnderStoredId(source, id, amount);
    }

    // Paid: a resume record of this run left by a crash before the device
    // save must not be resumed and paid again.
    if (_parts.saveGame) _parts.saveGame->stats().setLastPaidRunId(run.runId());

    // Comes after the payouts and the paid mark.
    if (_parts.milestoneManager) _parts.milestoneManager->EndRun();

    payload.associatedCharacter = character;
    // The screen gets each name once, without its count; entries with a count of 0 are left out.
    for (const auto& [name, count] : data.powerupPickupCount())
        if (count > 0) payload.powerupsPickedUp.push_back(name);
    payload.visitedAreas = data.areasVisited();

    // The callback owns a pointer to the screen and the payload itself, so it needs neither this
    // object nor the locals here when Show runs it.
    auto screen = _parts.gameOverScreen;
    // The callback is mutable because it moves the payload out, so it can deliver it only once.
    Show(celebrations, isNewHighscore, [screen, payload = std::move(payload)]() mutable {
        if (screen) screen->Show(std::move(payload));
    });
}

} // namespace Vellgate::Run
