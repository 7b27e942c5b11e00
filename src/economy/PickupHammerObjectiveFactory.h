#pragma once
// "Pick up hammers": one per wallet change that raised the hammer balance,
// however many hammers it added; changes from the drone-delivery tab
// ("DroneDeliveryTab") and changes that lower the balance only move the
// comparison base. The kind has no analytics id of its own, so the daily
// report lists it as "PickupHammer" followed by the required count, as the
// other kinds do.
//
// Fails: a goal made over another factory is InvalidCastError.

#include "economy/CountingObjective.h"
#include "economy/DailyGoalsObjectiveFactory.h"
#include "engine/reflect/Provider.h"

namespace Vellgate::Economy {

class CurrencyParameters;
class Wallet;

class PickupHammerObjectiveFactory final : public DailyGoalsObjectiveFactory {
public:
    static constexpr const char* MissionAnalyticsId = "PickupHammer{0}";
    static constexpr const char* IgnoredSource = "DroneDeliveryTab";

    CurrencyParameters* _hammerCurrencyParameters = nullptr;

    class PickupHammerObjective final : public CountingObjective {
    public:
        PickupHammerObjective(DailyGoalsObjectiveFactory& factory, DailyGoalsProgress& progress);

    private:
        void OnWalletChanged(const std::string& source);
        int _lastCount = 0;
        CurrencyParameters* _hammerCurrencyParameters = nullptr;
    };

    std::string missionAnalyticsId() const override { return AnalyticsId(MissionAnalyticsId); }

    static void InitializeType(Engine::Provider<Wallet> walletResolver);
    static void ResetTypeForTests();
    static void Reflect(Engine::TypeBuilder<PickupHammerObjectiveFactory>& t);

protected:
    std::shared_ptr<DailyGoalsObjective> CreateObjective(DailyGoalsProgress& progress) override {
        return std::make_shared<PickupHammerObjective>(*this, progress);
    }
};

} // namespace Vellgate::Economy
