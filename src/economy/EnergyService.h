#pragma once
// The energy service: energy is the currency list's energy kind, its
// balance lives in the wallet; this adds the maximum (base plus capacity
// boosts), regeneration of a fixed amount per cycle while below the
// maximum (also across the time the game was closed, from the stored end
// of the running cycle), the first-launch fill, buying, energy for a
// rewarded video and the boosts. All times come from the trusted
// (network-anchored) clock in UTC, so moving the device clock pays nothing.
//
// Regeneration runs as one routine on the global runner, stepped once per
// frame; no routine runs at or above the maximum. Nothing caps the balance
// from above except the expiry and lowering of boosts: purchases, videos
// and a cycle completing after a purchase may leave it above the maximum.
// Clamps write the balance silently (no wallet events, no analytics).
//
// A rewarded video pays at most once per request: each TryWatchAdForEnergy
// hands the ad system a one-shot answer. The first answer on the main
// thread is taken; a repeat, an answer after the service is gone, or one
// from another thread is logged and ignored.
//
// Fails: TryBuyEnergy with a price or a gain item without a kind (or a
// negative price, or a gain of 0 or less) logs an error and spends nothing.

#include "economy/IEnergyService.h"
#include "economy/records/CurrencyItem.h"
#include "engine/routines/RoutineHandle.h"

#include <memory>
#include <thread>

namespace Engine {
class Routine;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Core::Logging {
class Log;
}
namespace Vellgate::Online {
class IDateTimeProvider;
}
namespace Vellgate::Persistence::Save {
class ChangeableEnergySaveData;
class ISaveGame;
} // namespace Vellgate::Persistence::Save
namespace Vellgate::Shop {
class IAdSystem;
}

namespace Vellgate::Economy {

class CurrencyData;
class EnergyCurrencyParameters;
class EnergyData;
class Wallet;

class EnergyService final : public IEnergyService {
public:
    static constexpr const char* Source = "EnergyService";
    static constexpr const char* StartRunPurchaseName = "StartRun";
    static constexpr const char* PurchaseEnergyName = "EnergyPurchase";
    static constexpr const char* AdSource = "EnergyServiceAdForEnergy";
    static constexpr const char* EnergyCapacitySource = "EnergyServiceEnergyCapacity";

    // Fails: a null argument, or a currency list without an energy kind, is ArgumentNullError.
    EnergyService(std::shared_ptr<EnergyData> data, std::shared_ptr<CurrencyData> currencyData,
                  std::shared_ptr<Wallet> wallet, std::shared_ptr<Online::IDateTimeProvider> dateTimeProvider,
                  std::shared_ptr<Persistence::Save::ISaveGame> saveGame, std::shared_ptr<Shop::IAdSystem> adSystem);
    ~EnergyService() override;
    EnergyService(const EnergyService&) = delete;
    EnergyService& operator=(const EnergyService&) = delete;

    int energyAmount() const override;
    int maxEnergyAmount() override;
    std::optional<Engine::DateTime> regenerationEndTime() const override;
    Engine::TimeSpan regenerationTimeRemaining() const override;
    bool TryConsumeEnergy() override;
    void FillEnergy() override;
    void Initialize() override;
    bool TryBuyEnergy() override;
    void TryWatchAdForEnergy(std::function<void(bool)> onFinished) override;
    int amountOfEnergyGainedForAd() const override;
    CurrencyItem energyCost() const override;
    CurrencyItem priceIncreaseForChallengeAttemptWithEnergy() const override;
    CurrencyItem runPrice() const override { return _runPrice; }
    int amountOfEnergyGainedForPurchase() const override;
    Engine::DateTime GetFullEnergyEndTime() override;
    void AddEnergyCapacityBoost(const std::string& boostID, int amount,
                                std::optional<Engine::DateTime> endTime) override;
    bool TryGetEnergyCapacityBoost(const std::string& boostID, int& amount,
                                   std::optional<Engine::DateTime>& endTime) const override;
    bool RemoveEnergyCapacityBoost(const std::string& boostID) override;
    Engine::EventView<> capacityChanged() override { return _capacityChanged.view(); }

    bool isRegenerating() const { return static_cast<bool>(_regenerateEnergyRoutine); }

    static void Reflect(Engine::TypeBuilder<EnergyService>& t);

private:
    struct Alive {};

    Persistence::Save::ChangeableEnergySaveData& save() const;
    Engine::DateTime UtcNow() const;
    Engine::TimeSpan Cycle() const;
    void SetBalanceSilently(int value);
    void Earn(const char* source, int amount);
    void CatchUp();
    void StartRegeneration();
    void StopRegeneration();
    Engine::Routine RegenerateEnergy();
    void OnVideoAnswered(bool watched, const std::function<void(bool)>& onFinished);

    EnergyCurrencyParameters* _energyCurrencyParameters = nullptr;
    std::shared_ptr<Wallet> _wallet;
    std::shared_ptr<EnergyData> _data;
    std::shared_ptr<Online::IDateTimeProvider> _dateTimeProvider;
    std::shared_ptr<Persistence::Save::ISaveGame> _saveGame;
    std::shared_ptr<Shop::IAdSystem> _adSystem;
    CurrencyItem _runPrice;
    Engine::RoutineHandle _regenerateEnergyRoutine;
    std::shared_ptr<Core::Logging::Log> _log;
    Engine::Event<> _capacityChanged;
    std::shared_ptr<Alive> _alive = std::make_shared<Alive>();
    std::thread::id _mainThread = std::this_thread::get_id();
};

} // namespace Vellgate::Economy
