#pragma once
// What the powerup kinds see of the current run
// (Interactables::IPowerupRun), answered from the game controller's current
// run, the game speed, the micro missions and the feature-unlock report.
// Coins the powerups credit wait in the current run's payout ledger and are
// added to its coins when they run.

#include "interactables/IPowerupRun.h"

#include <functional>
#include <memory>

namespace Vellgate::Analytics {
class IFeatureUnlockAnalytics;
}

namespace Vellgate::Economy {
class CurrencyData;
class IMicroMissions;
} // namespace Vellgate::Economy

namespace Vellgate::Run {

class IGameController;

namespace Level {
class IGameSpeedProvider;
}

class PowerupRunContext final : public Interactables::IPowerupRun {
public:
    struct Services {
        std::shared_ptr<IGameController> game;
        std::shared_ptr<Level::IGameSpeedProvider> gameSpeed;
        std::shared_ptr<Economy::IMicroMissions> microMissions;
        std::shared_ptr<Analytics::IFeatureUnlockAnalytics> featureUnlockAnalytics;
        const Economy::CurrencyData* currencyData = nullptr;
        std::function<bool()> highQualityGraphics;
    };

    explicit PowerupRunContext(Services services) : _services(std::move(services)) {}

    void IncreaseScoreBoost(float amount) override;
    void DecreaseScoreBoost(float amount) override;
    float preOverrideGameSpeed() const override;
    float gameSpeed() const override;
    void OverrideGameSpeed(float speed, float transitionTime) override;
    void OverrideGameSpeedContinuously(float speed) override;
    void EndGameSpeedOverride(float transitionTime) override;
    bool isRunnerGrounded() const override;
    bool isTutorialLevel() const override;
    bool isNormalRunMode() const override;
    bool runQuit() const override;
    int totalDistance() const override;
    bool areMicroMissionsUnlocked() const override;
    bool highQualityGraphics() const override;
    void LogFeatureUnlock(std::string_view analyticsName) override;
    std::function<void()> CreditCoins(std::function<int()> amountDue) override;

private:
    Services _services;
};

} // namespace Vellgate::Run
