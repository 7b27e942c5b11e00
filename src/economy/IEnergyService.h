#pragma once
// The energy a run costs, its maximum and regeneration, buying it, energy
// for a rewarded video and timed capacity boosts. Times are UTC except
// GetFullEnergyEndTime, which is the device's local time.
//
// TryConsumeEnergy spends the price of one run, or nothing and answers
// false when there is not enough. Reading maxEnergyAmount drops expired
// capacity boosts and may lower the balance to the new maximum.

#include "economy/records/CurrencyItem.h"
#include "economy/records/IEnergyAmounts.h"
#include "engine/base/DateTime.h"
#include "engine/base/Event.h"
#include "engine/base/TimeSpan.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Vellgate::Economy {

class IEnergyService : public IEnergyAmounts {
public:
    virtual std::optional<Engine::DateTime> regenerationEndTime() const = 0;
    virtual Engine::TimeSpan regenerationTimeRemaining() const = 0;
    virtual bool TryConsumeEnergy() = 0;
    virtual void FillEnergy() = 0;
    virtual void Initialize() = 0;
    virtual bool TryBuyEnergy() = 0;
    virtual void TryWatchAdForEnergy(std::function<void(bool)> onFinished) = 0;
    virtual int amountOfEnergyGainedForAd() const = 0;
    virtual CurrencyItem energyCost() const = 0;
    virtual CurrencyItem priceIncreaseForChallengeAttemptWithEnergy() const = 0;
    // What TryConsumeEnergy spends: the energy one run costs.
    virtual CurrencyItem runPrice() const = 0;
    virtual int amountOfEnergyGainedForPurchase() const = 0;
    virtual Engine::DateTime GetFullEnergyEndTime() = 0;
    virtual void AddEnergyCapacityBoost(const std::string& boostID, int amount,
                                        std::optional<Engine::DateTime> endTime) = 0;
    virtual bool TryGetEnergyCapacityBoost(const std::string& boostID, int& amount,
                                           std::optional<Engine::DateTime>& endTime) const = 0;
    virtual bool RemoveEnergyCapacityBoost(const std::string& boostID) = 0;
};

} // namespace Vellgate::Economy
