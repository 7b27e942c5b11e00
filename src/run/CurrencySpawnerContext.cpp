/*
 * Answers the currency spawners' questions by asking the game's services afresh on each call, so
 * no amounts, speeds or selections are cached here. Spawn modes are turned into currencies and
 * currencies back into kinds, while the hammer figures are gathered from several services into one
 * budget. The object's own events carry selection changes onward and stand in when there is no
 * speed source. Each service is checked before use, since any of them may be null.
 */
#include "run/CurrencySpawnerContext.h"

#include "core/values/IEventVariable.h"
#include "crew/CharacterData.h"
#include "crew/ICharacterDataService.h"
#include "economy/CoinBagParameters.h"
#include "economy/CoinParameters.h"
#include "economy/CurrencyData.h"
#include "economy/HammerParameters.h"
#include "economy/IConditionalLoot.h"
#include "economy/TokenParameters.h"
#include "economy/Wallet.h"
#include "liveops/progression/IDroneDeliveryManager.h"
#include "persistence/save/ChangeableDroneDeliverySaveData.h"
#include "persistence/save/ChangeableStatsData.h"
#include "persistence/save/ISaveGame.h"
#include "run/CharacterTokens.h"
#include "run/IGameController.h"
#include "run/IRunData.h"
#include "run/character/CharacterMovementData.h"
#include "run/level/GameData.h"
#include "run/level/IGameSpeedProvider.h"

namespace Vellgate::Run {

using Interactables::CurrencySpawnKind;
using Interactables::CurrencySpawnMode;

// The body reads _services because the parameter has already been moved from. The callback
// captures this, so the subscription is a member declared after _characterChanges: members are
// destroyed in reverse order, and it goes before the event it publishes to.
CurrencySpawnerContext::CurrencySpawnerContext(Services services) : _services(std::move(services)) {
    if (_services.characters)
        _selectionChanged = _services.characters->selectedCharacterChanged().Subscribe(
            [this](auto&, auto&) { _characterChanges.Publish(); });
}

Economy::CurrencyParameters* CurrencySpawnerContext::CurrencyFor(CurrencySpawnMode mode) const {
    const Economy::CurrencyData* data = _services.currencyData;
    if (!data) return nullptr;
    switch (mode) {
    case CurrencySpawnMode::Coin:
        return data->coinParameters();
    case CurrencySpawnMode::RedToken:
        return data->redTokenParameters();
    case CurrencySpawnMode::GreenToken:
        return data->greenTokenParameters();
    case CurrencySpawnMode::BlueToken:
        return data->blueTokenParameters();
    case CurrencySpawnMode::YellowToken:
        return data->yellowTokenParameters();
    case CurrencySpawnMode::PurpleToken:
        return data->purpleTokenParameters();
    case CurrencySpawnMode::CoinBag:
        return data->coinBagParameters();
    case CurrencySpawnMode::GoldRushCoinBag:
        return data->goldRushCoinBagParameters();
    case CurrencySpawnMode::TokenPack:
        return data->tokenPackParameters();
    case CurrencySpawnMode::Hammer:
        return data->hammerParameters();
    // These two modes have no fixed entry in the currency list, so they end in null like a missing
    // list.
    case CurrencySpawnMode::CurrentToken:
    case CurrencySpawnMode::OtherToken:
        break;
    }
    return nullptr;
}

// Picks tokens by class, not by colour, so a TokenParameters whose variant is TokenPack is
// included too. The pointers are borrowed from the registry, which keeps ownership.
std::vector<Economy::CurrencyParameters*> CurrencySpawnerContext::tokenTypes() const {
    std::vector<Economy::CurrencyParameters*> tokens;
    for (const auto& [id, kind] : Economy::CurrencyParameters::allCurrencies())
        if (dynamic_cast<Economy::TokenParameters*>(kind.get())) tokens.push_back(kind.get());
    return tokens;
}

Economy::CurrencyParameters* CurrencySpawnerContext::selectedRunnerTokenCurrency() const {
    auto& characters = _services.characters;
    // GetSelected returns a reference and cannot express "nobody", so an empty character list is
    // turned into null before it is called.
    if (!characters || characters->GetCharacters().empty()) return nullptr;
    return CharacterTokens::TokenCurrencyOf(&characters->GetSelected());
}

// A dynamic_cast of null gives null, so a null currency falls through every test to Other. This is
// no exact inverse of CurrencyFor: a token with variant TokenPack yields OtherToken, and
// CurrencyFor of OtherToken yields null.
CurrencySpawnKind CurrencySpawnerContext::KindOf(const Economy::CurrencyParameters* currency) const {
    if (dynamic_cast<const Economy::CoinParameters*>(currency)) return CurrencySpawnKind::Coin;
    if (dynamic_cast<const Economy::CoinBagParameters*>(currency)) return CurrencySpawnKind::CoinBag;
    if (dynamic_cast<const Economy::HammerParameters*>(currency)) return CurrencySpawnKind::Hammer;
    if (const auto* token = dynamic_cast<const Economy::TokenParameters*>(currency)) {
        switch (token->variant) {
        case Economy::TokenVariants::Red:
            return CurrencySpawnKind::RedToken;
        case Economy::TokenVariants::Green:
            return CurrencySpawnKind::GreenToken;
        case Economy::TokenVariants::Blue:
            return CurrencySpawnKind::BlueToken;
        case Economy::TokenVariants::Yellow:
            return CurrencySpawnKind::YellowToken;
        case Economy::TokenVariants::Purple:
            return CurrencySpawnKind::PurpleToken;
        case Economy::TokenVariants::TokenPack:
            break;
        }
        return CurrencySpawnKind::OtherToken;
    }
    return CurrencySpawnKind::Other;
}

std::string CurrencySpawnerContext::NameOf(const Economy::CurrencyParameters* currency) const {
    return currency ? currency->ToString() : std::string();
}

// Only a currency that also implements IConditionalLoot can refuse. Null passes as allowed, so a
// true answer does not prove there is a currency.
bool CurrencySpawnerContext::AllowedToPayout(const Economy::CurrencyParameters* currency) const {
    const auto* conditional = dynamic_cast<const Economy::IConditionalLoot*>(currency);
    return !conditional || conditional->allowedToPayout();
}

// Starts from the budget's defaults and overwrites only what the present services can supply, so a
// missing save, wallet, run or delivery leaves its own fields untouched.
Interactables::HammerBudget CurrencySpawnerContext::hammerBudget() const {
    Interactables::HammerBudget budget;
    Economy::CurrencyParameters* hammers = CurrencyFor(CurrencySpawnMode::Hammer);
    if (auto& save = _services.saveGame) {
        // An entry without a value counts as not opened: true, unset, false, true gives 2 opened
        // crates.
        for (const auto& opened : save->droneDelivery().openedDroneDeliveries())
            if (opened.value_or(false)) ++budget.openedCrates;
        budget.dailySecondsInRun = save->stats().dailySecondsInRun();
    }
    if (_services.wallet && hammers) budget.walletHammers = _services.wallet->GetCurrencyAmount(*hammers);
    // Run data can be null even with a game controller; run hammers and seconds in the level then
    // keep their defaults.
    if (IRunData* run = _services.game ? _services.game->runData() : nullptr) {
        if (hammers) budget.runHammers = run->GetEventVariableForCurrency(*hammers).value();
        budget.secondsSpentInLevel = run->secondsSpentInLevel().value();
    }
    if (auto& delivery = _services.droneDelivery) {
        budget.maxHammerSpawnsAtOneTime = delivery->maxHammerSpawnsAtOneTime();
        budget.crateCount = delivery->crateCount();
    }
    return budget;
}

float CurrencySpawnerContext::GetRequiredRunTimeForHammerSpawn(int currentHammerCount) const {
    return _services.droneDelivery ? _services.droneDelivery->GetRequiredRunTimeForHammerSpawn(currentHammerCount)
                                   : 0.0f;
}

float CurrencySpawnerContext::laneChangeSpeedForPickups() const {
    const auto* movement = _services.gameData ? _services.gameData->characterMovementData() : nullptr;
    // Without movement data the fallback is 10, not the 0 that the speed getters below use.
    return movement ? movement->laneChangeSpeedForPickups : 10.0f;
}

Interactables::PickupJump CurrencySpawnerContext::normalJump() const {
    const auto* movement = _services.gameData ? _services.gameData->characterMovementData() : nullptr;
    if (!movement) return {};
    const auto& jump = movement->normalJump;
    // The values are matched by position, so their order must follow PickupJump's: jump speed,
    // gravity, duration.
    return {jump.jumpSpeed, jump.gravityAcceleration, jump.duration};
}

float CurrencySpawnerContext::minSpeed() const { return _services.gameSpeed ? _services.gameSpeed->minSpeed() : 0.0f; }

float CurrencySpawnerContext::gameSpeed() const {
    return _services.gameSpeed ? _services.gameSpeed->gameSpeed() : 0.0f;
}

float CurrencySpawnerContext::runningSpeed() const {
    return _services.gameSpeed ? _services.gameSpeed->runningSpeed() : 0.0f;
}

Engine::EventView<> CurrencySpawnerContext::selectedCharacterChanged() { return _characterChanges.view(); }

Engine::EventView<float> CurrencySpawnerContext::onRunningSpeedChanged() {
    // Nothing publishes _noSpeedChanges; it gives callers a valid event to subscribe to when there
    // is no speed provider.
    return _services.gameSpeed ? _services.gameSpeed->onRunningSpeedChanged() : _noSpeedChanges.view();
}

} // namespace Vellgate::Run
