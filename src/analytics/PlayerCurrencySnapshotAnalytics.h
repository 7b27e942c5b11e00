#pragma once
// The balance snapshot: "PlayerCurrencyState" with "Trigger" (the
// trigger's name), "Coins", "Chips", "Tokens", "BotBlueprints",
// "RoomBlueprints", "PowerupBlueprints" (the lists ";"-joined in their data
// order), "CraftingTokens", "StoryProgress" (the journey's total score)
// and "EnergyLeft" ("amount;max"), untimed, to the event and attribution
// SDKs.
//
// The wallet, the snapshot data, the journey and the energy sit above this
// module: the composition root hands over one function that reads the
// balances at the moment of the snapshot. Without it every balance is 0.
// Each trigger is also kept by name in call order (loggedTriggers()).

#include "analytics/AnalyticsLogger.h"
#include "economy/records/IPlayerCurrencySnapshotAnalytics.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Analytics {

// The balances one snapshot reports.
struct PlayerCurrencyBalances {
    int coins = 0;
    int chips = 0;
    std::vector<int> tokens;
    std::vector<int> botBlueprints;
    std::vector<int> roomBlueprints;
    std::vector<int> powerupBlueprints;
    int craftingTokens = 0;
    std::uint64_t storyProgress = 0;
    int energy = 0;
    int maxEnergy = 0;
};

class PlayerCurrencySnapshotAnalytics final : public AnalyticsLogger, public Economy::IPlayerCurrencySnapshotAnalytics {
public:
    static constexpr const char* EventIDPlayerCurrencyState = "PlayerCurrencyState";

    PlayerCurrencySnapshotAnalytics();
    explicit PlayerCurrencySnapshotAnalytics(std::function<PlayerCurrencyBalances()> balances);

    void LogSnapshot(Economy::PlayerCurrencySnapshotTrigger trigger) override;
    const std::vector<std::string>& loggedTriggers() const { return _loggedTriggers; }

    static void Reflect(Engine::TypeBuilder<PlayerCurrencySnapshotAnalytics>& t);

private:
    std::function<PlayerCurrencyBalances()> _balances;
    std::vector<std::string> _loggedTriggers;
};

} // namespace Vellgate::Analytics
