#pragma once
// The drone delivery: each local day a grid of crates with rewards, opened
// one hammer each (IDroneDeliveryManager). Bound to its own type (and the
// interface), made on first use over DroneDeliveryData, the save game's
// droneDelivery record, the wallet, the trusted clock and the daily menu's
// analytics; it ticks on the central updater for the application's life.
//
// Unlocked exactly when the data's requiredOnboarding step is completed;
// until then nothing is rolled, and the step's completion rolls the first
// grid at once. A grid expires at the local midnight after it was made
// (stored as that wall-clock value marked UTC, compared with the clock's
// local now by wall-clock value, see Core::Util::LocalDay): the first tick
// or index query after it, or a grid size that no longer matches the
// stored crates, logs "DroneDeliveryReport" of the old grid (not for the
// very first grid), rolls a new one with every crate closed, empties the
// hammers (silently: no wallet event, so the remembered count lags until
// the next wallet change) and clears the shuffle-seen flag. At exactly
// the expiry the old grid still holds.
//
// OpenCrate(i) opens a closed crate of an unlocked feature: it spends one
// hammer first (source "DroneDeliveryManager", purchase "CrateOpening")
// and only then marks the crate open, so a refused spend changes nothing;
// it raises onCrateOpened and pays the crate's reward with source
// "DroneDeliveryManager". An open, unknown or empty crate pays nothing.
// A stored kind that left the reward table pays fallBackReward x the
// item's fallBackRewardAmount. Changes reach the file with the game's
// next regular save.
//
// newHammersSeen starts true exactly when the wallet holds no hammers; a
// wallet change that raises the hammer count clears it and switches the
// newHammersBreadcrumb on.
//
// Fails: a missing dependency is ArgumentNullError naming it.

#include "core/timing/IUpdate.h"
#include "economy/Loot.h"
#include "liveops/progression/IDroneDeliveryManager.h"

#include <map>
#include <memory>
#include <string>

namespace Engine {
template <class T>
class TypeBuilder;
}
namespace Vellgate::Analytics {
class IDailyMenuAnalytics;
}
namespace Vellgate::Economy {
class Wallet;
}
namespace Vellgate::Online {
class IDateTimeProvider;
}
namespace Vellgate::Persistence::Save {
class ChangeableDroneDeliverySaveData;
class ISaveGame;
} // namespace Vellgate::Persistence::Save

namespace Vellgate::LiveOps::Progression {

class DroneDeliveryData;

class DroneDeliveryManager final : public IDroneDeliveryManager, public Core::Timing::IUpdate {
public:
    static constexpr const char* Source = "DroneDeliveryManager";
    static constexpr const char* PurchaseName = "CrateOpening";

    DroneDeliveryManager(std::shared_ptr<DroneDeliveryData> data,
                         std::shared_ptr<Persistence::Save::ISaveGame> saveGame,
                         std::shared_ptr<Economy::Wallet> wallet,
                         std::shared_ptr<Online::IDateTimeProvider> dateTimeProvider,
                         std::shared_ptr<Analytics::IDailyMenuAnalytics> dailyMenuAnalytics);
    ~DroneDeliveryManager() override;

    int crateCount() const override;
    int gridWidth() const override;
    int gridHeight() const override;
    int maxHammerSpawnsAtOneTime() const override;
    bool droneDeliveryUnlocked() const override;
    bool droneDeliveryComplete() const override;
    bool newHammersSeen() const override { return _newHammersSeen; }
    float GetRequiredRunTimeForHammerSpawn(int currentHammerCount) const override;
    Economy::LootParameters* requiredUnlock() const override;
    bool droneDeliveryTabSeenAfterUnlock() const override;
    void setDroneDeliveryTabSeenAfterUnlock(bool value) override;
    bool crateShufflingSeenForCurrentLoot() const override;
    void setCrateShufflingSeenForCurrentLoot(bool value) override;
    Engine::DateTime expireTime() const override;
    const std::vector<std::optional<Economy::Loot>>& currentLootTable() const override { return _currentLootTable; }

    bool VerifyLootTable() override;
    std::optional<Economy::Loot> GetLootAt(int index) override;
    bool IsCrateOpen(int index) override;
    std::optional<Economy::Loot> OpenCrate(int index) override;
    void SetNewHammersSeen() override { _newHammersSeen = true; }
    Engine::EventView<> onCrateOpened() override { return _crateOpened.view(); }

    void DoUpdate(float deltaTime) override;

    static void Reflect(Engine::TypeBuilder<DroneDeliveryManager>& t);

private:
    Persistence::Save::ChangeableDroneDeliverySaveData& save() const;
    bool VerifyCrateIndex(int index);
    int HammerCount() const;
    void OnWalletChanged();
    void SendReport();
    const std::vector<std::optional<Economy::Loot>>& GetCurrentLootTable();
    void RegenerateCurrentLootTable();
    const std::map<std::string, Economy::LootParameters*>& lootParamLookup();

    std::shared_ptr<DroneDeliveryData> _data;
    std::shared_ptr<Persistence::Save::ISaveGame> _saveGame;
    std::shared_ptr<Economy::Wallet> _wallet;
    std::shared_ptr<Online::IDateTimeProvider> _dateTimeProvider;
    std::shared_ptr<Analytics::IDailyMenuAnalytics> _analytics;
    std::vector<std::optional<Economy::Loot>> _currentLootTable;
    bool _currentBuilt = false;
    std::map<std::string, Economy::LootParameters*> _lootParamLookup;
    bool _lookupBuilt = false;
    bool _newHammersSeen = false;
    int _lastHammerCount = 0;
    Engine::Event<> _crateOpened;
    Engine::Subscription _unlockSubscription;
    Engine::Subscription _walletSubscription;
};

} // namespace Vellgate::LiveOps::Progression
