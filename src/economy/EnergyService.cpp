/*
 * Runs the player's energy: the balance lives in the wallet, while the end of the current cycle
 * and the capacity boosts live in the save. Initialize grants the first full balance, then CatchUp
 * pays for cycles that ended while no routine was waiting. After that a routine waits for the
 * stored end time, pays one cycle and starts the next until the maximum is reached. Reading the
 * maximum can itself change the save and the balance, because expired boosts are dropped there.
 */
#include "economy/EnergyService.h"

#include "core/app/RoutineUtil.h"
#include "core/logging/Log.h"
#include "economy/CurrencyData.h"
#include "economy/EnergyCurrencyParameters.h"
#include "economy/EnergyData.h"
#include "economy/RequiredArgument.h"
#include "economy/Wallet.h"
#include "engine/base/Errors.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/routines/Routine.h"
#include "online/IDateTimeProvider.h"
#include "persistence/save/ChangeableEnergySaveData.h"
#include "persistence/save/ISaveGame.h"
#include "shop/IAdSystem.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Vellgate::Economy {

EnergyService::EnergyService(std::shared_ptr<EnergyData> data, std::shared_ptr<CurrencyData> currencyData,
                             std::shared_ptr<Wallet> wallet,
                             std::shared_ptr<Online::IDateTimeProvider> dateTimeProvider,
                             std::shared_ptr<Persistence::Save::ISaveGame> saveGame,
                             std::shared_ptr<Shop::IAdSystem> adSystem)
    : _wallet(Required(std::move(wallet), "wallet")), _data(Required(std::move(data), "data")),
      _dateTimeProvider(Required(std::move(dateTimeProvider), "dateTimeProvider")),
      _saveGame(Required(std::move(saveGame), "saveGame")), _adSystem(Required(std::move(adSystem), "adSystem")),
      _log(Core::Logging::Log::Create("EnergyService")) {
    _energyCurrencyParameters = Required(std::move(currencyData), "currencyData")->energyParameters();
    if (!_energyCurrencyParameters) throw Engine::ArgumentNullError("currencyData.energyParameters");
    // Fixed at construction: a later change to _costPerRun does not reach TryConsumeEnergy.
    _runPrice = CurrencyItem(_energyCurrencyParameters, _data->_costPerRun);
}

// The routine uses this object, so it must not outlive it. The stored end time stays in the save,
// and the next CatchUp counts from it.
EnergyService::~EnergyService() { StopRegeneration(); }

Persistence::Save::ChangeableEnergySaveData& EnergyService::save() const { return _saveGame->energySaveData(); }

Engine::DateTime EnergyService::UtcNow() const { return _dateTimeProvider->utcNow(); }

Engine::TimeSpan EnergyService::Cycle() const { return Engine::TimeSpan::FromMinutes(_data->_regenerateTime); }

int EnergyService::energyAmount() const { return _wallet->GetCurrencyAmount(*_energyCurrencyParameters); }

// Adds the live boosts to the base maximum. A boost still counts at its exact end time and is
// dropped after it. Expired ids are collected first, since erasing inside the loop would break the
// iteration.
int EnergyService::maxEnergyAmount() {
    auto& boosts = save().energyCapacityBoosts();
    const Engine::DateTime now = UtcNow();
    int sum = 0;
    std::vector<std::string> expired;
    for (const auto& [id, info] : boosts) {
        if (info.endTime() && now > *info.endTime()) expired.push_back(id);
        else sum += info.extraCapacityAmount();
    }
    for (const auto& id : expired)
        boosts.erase(id);
    const int maximum = _data->_maxAmount + sum;
    // Only an expiry cuts the balance: with a base of 5 and a lost boost of 3, a balance of 8
    // becomes 5. The inner max keeps clamp's upper bound from falling below 0, which clamp does
    // not allow.
    if (!expired.empty()) SetBalanceSilently(std::clamp(energyAmount(), 0, std::max(0, maximum)));
    return maximum;
}

std::optional<Engine::DateTime> EnergyService::regenerationEndTime() const { return save().regenerateEndTime(); }

// Negative once the end has passed and the routine has not yet resumed to pay.
Engine::TimeSpan EnergyService::regenerationTimeRemaining() const {
    const auto end = save().regenerateEndTime();
    if (!end) return Engine::TimeSpan::Zero;
    return *end - UtcNow();
}

void EnergyService::SetBalanceSilently(int value) {
    _wallet->SetCurrencyAmount(CurrencyItem(_energyCurrencyParameters, value));
}

void EnergyService::Earn(const char* source, int amount) {
    _wallet->Earn(source, {CurrencyItem(_energyCurrencyParameters, amount)});
}

// The first run fills the balance to the maximum, so CatchUp then finds nothing to pay.
void EnergyService::Initialize() {
    if (!save().isFirstTimePayoutDone()) {
        save().setIsFirstTimePayoutDone(true);
        StopRegeneration();
        save().setRegenerateEndTime(std::nullopt);
        SetBalanceSilently(maxEnergyAmount());
    }
    CatchUp();
}

void EnergyService::CatchUp() {
    // Read before the balance, because this call may lower it.
    const int maximum = maxEnergyAmount();
    const int balance = energyAmount();
    if (balance >= maximum) {
        if (save().regenerateEndTime()) save().setRegenerateEndTime(std::nullopt);
        return;
    }
    if (!save().regenerateEndTime()) {
        StartRegeneration();
        return;
    }
    const Engine::DateTime now = UtcNow();
    Engine::DateTime end = *save().regenerateEndTime();
    // A stored end further away than one cycle comes from a clock that was
    // ahead when it was stored; waiting for it would stall regeneration.
    if (end > now + Cycle()) {
        end = now + Cycle();
        save().setRegenerateEndTime(end);
    }
    const float elapsed = static_cast<float>((now - end).totalMinutes());
    // Counts whole cycles after the stored end; the cycle that finished at that end is added
    // below. With 10-minute cycles and an end 25 minutes ago, full is 2 and cycles is 3, and the
    // new end is 30 minutes after the old one, 5 minutes from now. An end still ahead gives 0
    // cycles and stays.
    const int full = std::max(0, static_cast<int>(std::floor(elapsed / static_cast<float>(_data->_regenerateTime))));
    const int cycles = now >= end ? full + 1 : full;
    Earn(Source, std::max(0, std::min(maximum - balance, cycles * _data->_energyGainedPerRegenerateCycle)));
    if (energyAmount() < maxEnergyAmount()) {
        save().setRegenerateEndTime(end + Engine::TimeSpan::FromTicks(Cycle().ticks() * cycles));
        _regenerateEnergyRoutine = Core::App::RoutineUtil::StartRoutine(RegenerateEnergy());
    }
}

void EnergyService::StartRegeneration() {
    if (_regenerateEnergyRoutine) return;
    // Stored before the routine starts, because the routine reads it to know how long to wait.
    save().setRegenerateEndTime(UtcNow() + Cycle());
    _regenerateEnergyRoutine = Core::App::RoutineUtil::StartRoutine(RegenerateEnergy());
}

void EnergyService::StopRegeneration() {
    if (!_regenerateEnergyRoutine) return;
    Core::App::RoutineUtil::StopRoutine(_regenerateEnergyRoutine);
    // Clearing the handle lets StartRegeneration work again, as it returns early while one is set.
    // The saved end time is left to the caller.
    _regenerateEnergyRoutine = Engine::RoutineHandle();
}

Engine::Routine EnergyService::RegenerateEnergy() {
    // Reads the save on each resume, so a changed end time takes effect during the wait.
    while (save().regenerateEndTime() && *save().regenerateEndTime() > UtcNow())
        co_yield nullptr;
    Earn(Source, _data->_energyGainedPerRegenerateCycle);
    // Must come before StartRegeneration, which would otherwise take this finishing routine for a
    // running one and start nothing.
    _regenerateEnergyRoutine = Engine::RoutineHandle();
    if (energyAmount() < maxEnergyAmount()) StartRegeneration();
}

bool EnergyService::TryConsumeEnergy() {
    const bool spent = _wallet->TrySpend(Source, StartRunPurchaseName, {_runPrice});
    // Runs after a refused spend too. A cycle already under way keeps its end time, so spending
    // again does not restart the wait.
    if (energyAmount() < maxEnergyAmount() && !_regenerateEnergyRoutine) StartRegeneration();
    return spent;
}

void EnergyService::FillEnergy() {
    StopRegeneration();
    save().setRegenerateEndTime(std::nullopt);
    // A balance above the maximum is kept: 7 of 5 earns 0.
    Earn(Source, std::max(0, maxEnergyAmount() - energyAmount()));
}

bool EnergyService::TryBuyEnergy() {
    const CurrencyItem& price = _data->_energyBuyCost;
    const CurrencyItem& gain = _data->_energyGainedForPurchase;
    // Checked before the spend: a broken gain item would otherwise take the
    // price and then fail to pay.
    if (!price.type() || price.count() < 0 || !gain.type() || gain.count() <= 0) {
        _log->Error("Cannot buy energy: price " + price.ToString() + " or energy " + gain.ToString() +
                    " is not set up");
        return false;
    }
    if (!_wallet->TrySpend(Source, PurchaseEnergyName, {price})) return false;
    _wallet->Earn(Source, {gain});
    return true;
}

void EnergyService::TryWatchAdForEnergy(std::function<void(bool)> onFinished) {
    struct Token {
        bool used = false;
    };
    auto token = std::make_shared<Token>();
    // The callback may outlive the service, so it checks this weak pointer before touching any
    // member, and it holds its own copy of the log for the warnings.
    std::weak_ptr<Alive> alive = _alive;
    auto log = _log;
    const std::thread::id mainThread = _mainThread;
    _adSystem->TryPlayVideo(AdSource, [this, token, alive, log, mainThread, onFinished](bool watched) {
        // Comes first, so the unguarded token is read and written on the main thread only. An
        // answer dropped here does not use up the token, and a later one on the main thread still
        // counts. Dropped answers do not call onFinished.
        if (std::this_thread::get_id() != mainThread) {
            log->Error("Ignored a rewarded-video answer delivered off the main thread");
            return;
        }
        if (token->used) {
            log->Warning("Ignored a repeated rewarded-video answer");
            return;
        }
        token->used = true;
        if (alive.expired()) {
            log->Warning("Ignored a rewarded-video answer that arrived after the energy service was gone");
            return;
        }
        OnVideoAnswered(watched, onFinished);
    });
}

void EnergyService::OnVideoAnswered(bool watched, const std::function<void(bool)>& onFinished) {
    // Paid before the callback, so onFinished already sees the new balance.
    if (watched) _wallet->Earn(AdSource, {_data->_energyGainedForAd});
    if (onFinished) onFinished(watched);
}

int EnergyService::amountOfEnergyGainedForAd() const { return _data->_energyGainedForAd.count(); }

CurrencyItem EnergyService::energyCost() const { return _data->_energyBuyCost; }

CurrencyItem EnergyService::priceIncreaseForChallengeAttemptWithEnergy() const {
    return _data->_priceIncreaseForChallengeAttemptWithEnergy;
}

int EnergyService::amountOfEnergyGainedForPurchase() const { return _data->_energyGainedForPurchase.count(); }

// Estimates when energy is full, in local time, or returns the provider's now() if it is full or
// no cycle is stored. The stored end pays the first cycle, so only the rest is added: 3 missing at
// 1 per 10-minute cycle gives 2 more cycles, 20 minutes after that end. At 2 per cycle it is (3 -
// 1) / 2 = 1 more.
Engine::DateTime EnergyService::GetFullEnergyEndTime() {
    const int maximum = maxEnergyAmount();
    const int balance = energyAmount();
    const auto end = save().regenerateEndTime();
    if (balance < maximum && end) {
        const int missing = maximum - balance;
        const Engine::DateTime local = end->ToLocalTime();
        if (missing == 1) return local;
        const int cycles =
            _data->_energyGainedPerRegenerateCycle > 0 ? (missing - 1) / _data->_energyGainedPerRegenerateCycle : 0;
        return local + Engine::TimeSpan::FromTicks(Cycle().ticks() * cycles);
    }
    return _dateTimeProvider->now();
}

void EnergyService::AddEnergyCapacityBoost(const std::string& boostID, int amount,
                                           std::optional<Engine::DateTime> endTime) {
    auto& boosts = save().energyCapacityBoosts();
    auto found = boosts.find(boostID);
    if (found != boosts.end()) {
        const int old = found->second.extraCapacityAmount();
        // Replaced before the balance is adjusted, so maxEnergyAmount below already counts the new
        // amount. Going from 2 to 5 earns 3; going from 5 to 2 earns nothing and cuts the balance
        // to the new maximum.
        found->second = EnergyCapacityInfo(endTime, amount);
        if (amount - old < 1) SetBalanceSilently(std::clamp(energyAmount(), 0, std::max(0, maxEnergyAmount())));
        else Earn(EnergyCapacitySource, amount - old);
    } else {
        boosts.insert_or_assign(boostID, EnergyCapacityInfo(endTime, amount));
        Earn(EnergyCapacitySource, amount);
    }
    // Published last, so subscribers see both the stored boost and the adjusted balance.
    _capacityChanged.Publish();
}

bool EnergyService::TryGetEnergyCapacityBoost(const std::string& boostID, int& amount,
                                              std::optional<Engine::DateTime>& endTime) const {
    auto& boosts = save().energyCapacityBoosts();
    auto found = boosts.find(boostID);
    if (found == boosts.end()) {
        amount = 0;
        endTime = std::nullopt;
        return false;
    }
    amount = found->second.extraCapacityAmount();
    endTime = found->second.endTime();
    return true;
}

// Erasing by key returns the number removed, so an unknown id gives false.
bool EnergyService::RemoveEnergyCapacityBoost(const std::string& boostID) {
    return save().energyCapacityBoosts().erase(boostID) > 0;
}

// The names must stay in the order of the constructor's parameter types, since the two lists are
// matched only by position.
void EnergyService::Reflect(Engine::TypeBuilder<EnergyService>& t) {
    t.Name("EnergyService")
        .Implements<IEnergyService>()
        .Constructor<std::shared_ptr<EnergyData>, std::shared_ptr<CurrencyData>, std::shared_ptr<Wallet>,
                     std::shared_ptr<Online::IDateTimeProvider>, std::shared_ptr<Persistence::Save::ISaveGame>,
                     std::shared_ptr<Shop::IAdSystem>>(
            {"data", "currencyData", "wallet", "dateTimeProvider", "saveGame", "adSystem"});
}

} // namespace Vellgate::Economy
