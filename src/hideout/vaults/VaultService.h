#pragma once
// The player's vaults: how many of each kind are owned, the one vault being
// hacked open (the active vault) and how far its hacking has come, and the
// vault-hacking assignment ("VaultService") whose slots hold robots.
//
// Hacking is never ticked: ProcessActiveVault adds, at the time provider's
// UTC now, the packets hacked since the state's updatedTime at
// totalRoomHackingPower (the room's base power at its current level + the
// assigned robots' strength) × OffscreenHackingFactor packets a second.
// Every assignment change, the load of the assignees and the application's
// resume bring the vault up to date first, so the time before a change is
// booked at the power before it. A clock that went back adds nothing.
// onVaultHackingFinished is raised once, by the update that completes the
// vault (a finished vault is not updated again).
//
// Times: timeRemaining = the packets left at the total power, minus the
// time since the last update (ready at 0 or less); TimeToUnlock = the whole
// vault at the room's base power alone. A power of 0 makes no progress:
// both read TimeSpan::MaxValue, never ready.
//
// Opening (OpenAndClearVault) rolls the kind's loot and checks it before
// anything changes, then reports the opening, clears the active vault,
// pays each loot ("VaultService"; a payout that fails is logged and the
// rest are paid), frees the robots, publishes a new calculation and raises
// onOpenedVault. The clear and the payouts are in memory until the save
// game's next save, so the file holds either both or neither. The service
// asks the save game to write only for a video's extra reward
// (PayAdExtraLoot).
//
// Fails (each changing nothing): a null save, parameter provider, time
// provider or room is an ArgumentNullError naming it; ActivateVault of a
// kind not owned ("No owned vaults of type: {kind}") or while one is
// active ("A vault is already active."), a kind without parameters, an
// opening without an active vault ("No Vault active to open") or with an
// empty roll ("Opened vault ({kind}), but loot was empty, loot table is
// not configured correctly.") are InvalidOperationErrors; a slot outside
// the available ones is an ArgumentOutOfRangeError for "slotIndex". A
// hacking step without an active vault logs "No Vault active to hack". A
// saved active vault whose kind has no parameters is logged and kept as
// saved (not hacked, not openable) rather than failing the start-up.

#include "analytics/IVaultAnalytics.h"
#include "crew/abilities/VaultAbilityCalculation.h"
#include "economy/Loot.h"
#include "engine/base/DateTime.h"
#include "engine/base/Event.h"
#include "engine/base/Subscription.h"
#include "hideout/IVaultOpeningAssignee.h"
#include "hideout/assignments/IAssignmentOf.h"
#include "hideout/upgrades/IVault.h"
#include "hideout/upgrades/IVaultService.h"
#include "hideout/upgrades/VaultState.h"

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Engine {
template <class T>
class TypeBuilder;
}
namespace Vellgate::Crew {
class IBonusEffectService;
}
namespace Vellgate::Online {
class IDateTimeProvider;
}
namespace Vellgate::Persistence::Save {
class ISaveGame;
}
namespace Vellgate::Hideout {
class VaultRoom;
namespace Assignments {
class AssignmentService;
}
namespace Upgrades {
class IHideoutVaultSaveData;
class IVaultParameterProvider;
} // namespace Upgrades
} // namespace Vellgate::Hideout

namespace Vellgate::Hideout::Vaults {

class VaultParameters;
class VaultService;

// A vault of one kind over a state: the active one, or a detached one
// (not stored) that reads the full vault's time.
class Vault final : public Upgrades::IVault {
public:
    Vault(VaultService& service, const VaultParameters& parameters, const Upgrades::VaultState& state);

    const Upgrades::VaultState& vaultState() const { return _state; }
    void setVaultState(const Upgrades::VaultState& state);
    Upgrades::VaultType type() const override;
    const VaultParameters& parameters() const { return *_parameters; }
    Engine::TimeSpan timeRemaining() const override;
    Engine::TimeSpan TimeToUnlock() const;
    double packetsLeftToOpen() const override;
    double startingPackets() const;
    // Rolls one reward of the kind and pays it ("VaultService").
    Economy::Loot RollSingleLoot();

private:
    VaultService* _service;
    const VaultParameters* _parameters;
    Upgrades::VaultState _state;
};

class VaultService final : public Upgrades::IVaultService, public Assignments::IAssignmentOf<IVaultOpeningAssignee> {
public:
    static constexpr float OffscreenHackingFactor = 2.5f;
    static constexpr const char* PayoutSource = "VaultService";

    VaultService(std::shared_ptr<Persistence::Save::ISaveGame> save,
                 std::shared_ptr<Upgrades::IVaultParameterProvider> parameterProvider,
                 std::shared_ptr<Online::IDateTimeProvider> dateTimeProvider, std::shared_ptr<VaultRoom> vaultRoom,
                 std::shared_ptr<Analytics::IVaultAnalytics> analytics,
                 std::shared_ptr<Crew::IBonusEffectService> bonusEffectService);
    ~VaultService() override;
    VaultService(const VaultService&) = delete;
    VaultService& operator=(const VaultService&) = delete;

    int totalRoomHackingPower() const;
    const Crew::Abilities::VaultAbilityCalculation& latestCalculation() const;
    Engine::EventView<> onCalculationChanged() { return _calculationChanged.view(); }
    std::span<IVaultOpeningAssignee* const> currentVaultRoomAssignees() const { return _assignees; }
    int currentAssigneeCount() const;
    bool hasPickedUpFirstVault() const;
    bool hasBoughtAdditionalSlot() const;
    int availableAssigneeSlots() const;
    bool IsVaultActive() const;
    bool IsVaultReadyToOpen() const override;
    bool HasAnyVault() const;
    // Some robot the assignment service knows could be sent to hack now
    // (false without an assignment service).
    bool hasAssignableRobots() const;
    bool HasOwnedVault(Upgrades::VaultType type) const;
    int GetVaultCount(Upgrades::VaultType type) const override;

    bool TryAssignToVaultSystem(IVaultOpeningAssignee& assignee, int slotIndex);
    void AddPurchasedVault(Upgrades::VaultType type, std::string_view source,
                           std::span<const Upgrades::VaultType> otherOptions, Upgrades::VaultPriceType priceType,
                           const Analytics::CurrencyAnalyticsItem* price);
    void AddVault(Upgrades::VaultType type, std::string_view source) override;
    void ClearAllVaults();
    void ActivateVault(Upgrades::VaultType type);
    std::vector<Economy::Loot> OpenAndClearVault();
    Vault* CurrentActiveVault() const override { return _currentVault.get(); }
    std::unique_ptr<Vault> GetDetachedVault(Upgrades::VaultType type);
    // The extra reward a watched video adds to an opened vault: one loot
    // rolled from a fresh vault of the kind, paid ("VaultService") and
    // written to the save at once, because the video cannot be watched
    // again after a kill. Fails like GetDetachedVault and RollSingleLoot,
    // before anything is paid.
    Economy::Loot PayAdExtraLoot(Upgrades::VaultType type);
    void HackActiveVault(double amountHacked);
    Vault* ProcessActiveVault() override;

    Engine::EventView<> onActivatedVault() override { return _activated.view(); }
    Engine::EventView<> onOpenedVault() override { return _opened.view(); }
    Engine::EventView<> onVaultHackingFinished() { return _hackingFinished.view(); }

    const std::string& assignmentId() const override { return _assignmentId; }
    bool Loaded(std::span<IVaultOpeningAssignee* const> assignees) override;
    bool CanAssign(IVaultOpeningAssignee&) override { return true; }
    bool CanUnassign(IVaultOpeningAssignee& assignee) override;
    void Assigned(IVaultOpeningAssignee& assignee) override;
    void Unassigned(IVaultOpeningAssignee& assignee) override;

    // The assignment service, reached on first use (it is built after this
    // service, which it registers).
    static void InitializeType(Engine::Provider<Assignments::AssignmentService> assignmentService);
    static void ResetTypeForTests();
    static void Reflect(Engine::TypeBuilder<VaultService>& t);

private:
    friend class Vault;

    Upgrades::IHideoutVaultSaveData& save() const;
    const VaultParameters& ParametersOf(Upgrades::VaultType type) const;
    void Recalculate();
    void HackActiveVaultInternal(Engine::DateTime time, double amountHacked);
    Engine::TimeSpan EstimatedTimeToUnlock(const Upgrades::VaultState& state) const;
    Engine::TimeSpan BaseTimeToUnlock(const Upgrades::VaultState& state) const;

    std::shared_ptr<Persistence::Save::ISaveGame> _save;
    std::shared_ptr<Upgrades::IVaultParameterProvider> _parameterProvider;
    std::shared_ptr<Online::IDateTimeProvider> _dateTimeProvider;
    std::shared_ptr<VaultRoom> _vaultRoom;
    std::shared_ptr<Analytics::IVaultAnalytics> _analytics;
    std::shared_ptr<Crew::IBonusEffectService> _bonusEffectService;
    std::unique_ptr<Vault> _currentVault;
    std::optional<Crew::Abilities::VaultAbilityCalculation> _latestCalculation;
    const std::string _assignmentId = "VaultService";
    std::vector<IVaultOpeningAssignee*> _assignees;
    Engine::Subscription _resumed;
    Engine::Event<> _activated;
    Engine::Event<> _opened;
    Engine::Event<> _hackingFinished;
    Engine::Event<> _calculationChanged;
};

} // namespace Vellgate::Hideout::Vaults
