#pragma once
// The distance milestones of the normal run, one service for the
// application's life. The first milestone is at firstMilestoneDistance, the
// next at milestoneInterval, then every interval on (500, 1000, 2000, ...).
// A milestone is passed when the run's totalDistance exceeds it, at most one
// per distance change: its decided reward is paid, milestoneReached is
// raised (with the reward or none), the next milestone comes and the
// selected character's milestoneRewardsReceived count goes up by one.
//
// Rewards are decided ahead, when a milestone chunk is built for them
// (GetLootForNextMilestoneAfter): the tutorial rewards first, by the
// player's lifetime count; then, with the vault room unlocked, a roll of its
// milestone table that refuses the once-per-run entries already handed out
// this run; with it locked, the onboarding vault once per run after the
// hideout onboarding, else a roll of the basic table. A vault may be raised
// one tier by the milestone vault-upgrade bonus (never past Tier6).
//
// Paying: an in-run currency reward is (1 + coin-bag bonus) x (coin
// multiplier x amount), rounded half to even, and is shown as increased by
// a bonus when that bonus is above 0; every reward goes through one in-run
// payout feedback headed "MilestoneIngameFeedbackTitle", whose payout step
// (credited to the run's payout ledger, so it runs once, when the HUD
// brings the reward home or when the run settles) adds in-run currency to
// the run's level and pays anything else with the source
// "MilestoneManager". A once-per-run entry paid this run is refused
// for the rest of the run, also after the run is resumed.
//
// PrepareRun starts each run afresh: rewards decided for an earlier run and
// its distance subscription go, so a run given up without EndRun leaves
// nothing behind. A resumed run goes on from its record's next milestone
// (never below the first) and its paid once-per-run entries.
//
// Fails: a vault upgrade of a type other than Tier1..Tier6 throws
// ArgumentOutOfRangeError("vaultType", ...); a roll of the vault room's
// table that passes nothing falls back to the basic reward with the error
// "Failed to find a reward that passed our milestone reward filter. Using
// <kind> instead."; rewards of the vault room's table that are not in-run
// kinds, or have no in-run model, are logged at construction.

#include "economy/BudgetedLootTableEntry.h"
#include "economy/Loot.h"
#include "engine/base/Event.h"
#include "engine/base/Subscription.h"
#include "hideout/upgrades/VaultType.h"
#include "level/IMilestoneManager.h"
#include "localization/StringID.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Vellgate::Core::Logging {
class Log;
}

namespace Vellgate::Crew {
class IBonusEffectService;
class ICharacterDataService;
} // namespace Vellgate::Crew

namespace Vellgate::Hideout::Upgrades {
class IVaultParameterProvider;
class IVaultRoom;
} // namespace Vellgate::Hideout::Upgrades

namespace Vellgate::Interactables {
class PowerupHandler;
}

namespace Vellgate::Persistence::Save {
class ISaveGame;
}

namespace Vellgate::UI::Core {
class IUISystem;
}

namespace Vellgate::Run::Milestones {

class MilestoneData;

class MilestoneManager final : public Vellgate::Level::IMilestoneManager {
public:
    static constexpr const char* FeedbackTitle = Localization::StringID::MilestoneIngameFeedbackTitle;
    static constexpr const char* PayoutSource = "MilestoneManager";

    struct MilestoneLoot {
        // Set when the reward came from a once-per-run entry.
        const Economy::BudgetedLootTableEntry* oncePerRun = nullptr;
        std::shared_ptr<const Economy::Loot> loot;
    };

    MilestoneManager(std::shared_ptr<UI::Core::IUISystem> uiSystem, std::shared_ptr<const MilestoneData> milestoneData,
                     std::shared_ptr<Interactables::PowerupHandler> powerupHandler,
                     std::shared_ptr<Hideout::Upgrades::IVaultRoom> vaultRoom,
                     std::shared_ptr<Persistence::Save::ISaveGame> saveGame,
                     std::shared_ptr<Crew::ICharacterDataService> characterDataService,
                     std::shared_ptr<Crew::IBonusEffectService> bonusEffectService,
                     std::shared_ptr<Hideout::Upgrades::IVaultParameterProvider> vaultParameterProvider);
    ~MilestoneManager() override;

    // ---- IMilestoneManager ----
    Engine::EventView<const Vellgate::Level::MilestoneReachedEventArgs&> milestoneReached() override {
        return _milestoneReached.view();
    }
    void PrepareRun(IRun& run) override;
    void EndRun() override;
    Persistence::Save::MilestoneCollection GetCurrentSaveData() const override;
    bool ShouldSpawnMilestoneChunkAt(float unitsToNextMilestone, float maxMilestoneLength) const override;
    float GetMaxChunkLengthBeforeMilestone(float unitsToNextMilestone) const override;
    float GetDistanceToMilestoneFrom(float fromRunDistance) const override;
    Vellgate::Level::MilestoneReward GetLootForNextMilestoneAfter(float afterDistance) override;
    int GetNextMilestonePosition() override;
    void SetFeedbackAnimatorProvider(UI::Run::IMilestoneFeedbackAnimatorProvider* provider) override;
    void RemoveFeedbackAnimatorProvider(UI::Run::IMilestoneFeedbackAnimatorProvider* provider) override;
    UI::Run::IMilestoneFeedbackAnimator* GetFeedbackAnimator() override;

    // The loot decided for a coming milestone, or null.
    std::shared_ptr<const Economy::Loot> DecidedLootFor(int milestone) const;
    int currentCoinMultiplier() const { return _currentCoinMultiplier; }
    int nextMilestone() const { return _nextMilestone; }

#ifdef VG_DEVELOPMENT_BUILD
    // Shows one reward of the vault room's table (first entry, budget 1) in
    // the in-run payout feedback; nothing is paid.
    void DebugMilestone();
#endif

    // The milestone after a milestone at the given distance.
    int NextMilestoneAfter(int milestone) const;
    // The next vault tier (Tier6 stays).
    static Hideout::Upgrades::VaultType UpgradedVaultType(Hideout::Upgrades::VaultType vaultType);

private:
    void OnTotalDistanceChanged(int totalDistance);
    void PayReward(const MilestoneLoot& reward);
    MilestoneLoot ChooseReward();
    void ApplyVaultUpgrade(MilestoneLoot& reward) const;
    void ValidateVaultRoomRewards() const;
    void OnCoinMultiplierStateChanged(bool active);
    Vellgate::Level::MilestoneReward DescribeReward(const std::shared_ptr<const Economy::Loot>& loot) const;
    int TotalRewardsReceived() const;

    static const std::shared_ptr<Core::Logging::Log>& log();

    std::shared_ptr<UI::Core::IUISystem> _uiSystem;
    std::shared_ptr<const MilestoneData> _milestoneData;
    std::shared_ptr<Interactables::PowerupHandler> _powerupHandler;
    std::shared_ptr<Hideout::Upgrades::IVaultRoom> _vaultRoom;
    std::shared_ptr<Persistence::Save::ISaveGame> _saveGame;
    std::shared_ptr<Crew::ICharacterDataService> _characterDataService;
    std::shared_ptr<Crew::IBonusEffectService> _bonusEffectService;
    std::shared_ptr<Hideout::Upgrades::IVaultParameterProvider> _vaultParameterProvider;

    IRun* _currentRun = nullptr;
    int _nextMilestone = 0;
    std::map<int, MilestoneLoot> _nextMilestoneLoots;
    std::optional<std::vector<const Economy::BudgetedLootTableEntry*>> _oncePerRunOnlyReceived;
    std::optional<std::vector<const Economy::BudgetedLootTableEntry*>> _oncePerRunOnlySpawned;
    bool _onboardingVaultSpawned = false;
    int _currentCoinMultiplier = 1;
    Engine::Subscription _distanceSubscription;
    Engine::Subscription _coinMultiplierSubscription;
    Engine::Event<const Vellgate::Level::MilestoneReachedEventArgs&> _milestoneReached;
    UI::Run::IMilestoneFeedbackAnimatorProvider* _feedbackAnimatorProvider = nullptr;
};

} // namespace Vellgate::Run::Milestones
