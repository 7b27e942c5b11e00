/*
 * Carries a vault from being owned, through being hacked, to being opened and paid out. The save
 * data is the lasting record; the current vault object mirrors the active state and is updated
 * together with it. No timer runs here: elapsed time is turned into packets when
 * ProcessActiveVault is called, as on app resume or a change of robots. Time must therefore be
 * settled before the hacking power changes, and Recalculate must follow a change of robots. Events
 * are published after the state they announce is in place.
 */
#include "hideout/vaults/VaultService.h"

#include "core/app/ApplicationState.h"
#include "core/injection/LazyService.h"
#include "core/logging/Log.h"
#include "crew/IBonusEffectService.h"
#include "engine/base/Errors.h"
#include "engine/base/TextFormat.h"
#include "engine/reflect/TypeBuilder.h"
#include "hideout/VaultRoom.h"
#include "hideout/assignments/AssignmentService.h"
#include "hideout/upgrades/IHideoutVaultSaveData.h"
#include "hideout/upgrades/IVaultParameterProvider.h"
#include "hideout/vaults/VaultKinds.h"
#include "hideout/vaults/VaultParameters.h"
#include "online/IDateTimeProvider.h"
#include "persistence/save/ChangeableVaultsSaveData.h"
#include "persistence/save/ISaveGame.h"

#include <algorithm>

namespace Vellgate::Hideout::Vaults {

using Upgrades::VaultState;
using Upgrades::VaultType;

namespace {

const Core::Logging::Log& ClassLog() {
    static const std::shared_ptr<Core::Logging::Log> log = Core::Logging::Log::Create("VaultService");
    return *log;
}

Core::Injection::LazyService<Assignments::AssignmentService>& Assignments() {
    static Core::Injection::LazyService<Assignments::AssignmentService> service;
    return service;
}

// Seconds for the packets at the power; MaxValue at a power of 0 or less.
Engine::TimeSpan SecondsAt(double packets, int power) {
    // The time falls as the power rises: twice the power halves it. The test below also keeps the
    // division from meeting a rate of 0.
    const float rate = static_cast<float>(power) * VaultService::OffscreenHackingFactor;
    if (!(rate > 0.0f)) return Engine::TimeSpan::MaxValue;
    return Engine::TimeSpan::FromSeconds(packets / static_cast<double>(rate));
}

} // namespace

// The vault object.

Vault::Vault(VaultService& service, const VaultParameters& parameters, const VaultState& state)
    : _service(&service), _parameters(&parameters), _state(state) {}

// Changes this object's copy alone; HackActiveVaultInternal writes the save next to it.
void Vault::setVaultState(const VaultState& state) { _state = state; }
VaultType Vault::type() const { return _parameters->type(); }
// Counts the robots' strength and the time since the last update, so the answer shrinks between
// calls even though the state stays the same.
Engine::TimeSpan Vault::timeRemaining() const { return _service->EstimatedTimeToUnlock(_state); }
Engine::TimeSpan Vault::TimeToUnlock() const { return _service->BaseTimeToUnlock(_state); }
// Counts from the last settled state, so time that ProcessActiveVault has not yet processed is
// missing from it.
double Vault::packetsLeftToOpen() const { return _state.totalPackets() - _state.packetsOpened(); }
double Vault::startingPackets() const { return _state.totalPackets(); }

// The loot is already paid when it is returned, so a caller must not pay it again. The vault's
// packets and the owned counts stay as they were.
Economy::Loot Vault::RollSingleLoot() {
    Economy::Loot loot = _parameters->RollSingleLoot();
    loot.Payout(VaultService::PayoutSource);
    return loot;
}

// The service.

VaultService::VaultService(std::shared_ptr<Persistence::Save::ISaveGame> save,
                           std::shared_ptr<Upgrades::IVaultParameterProvider> parameterProvider,
                           std::shared_ptr<Online::IDateTimeProvider> dateTimeProvider,
                           std::shared_ptr<VaultRoom> vaultRoom, std::shared_ptr<Analytics::IVaultAnalytics> analytics,
                           std::shared_ptr<Crew::IBonusEffectService> bonusEffectService)
    : _save(std::move(save)), _parameterProvider(std::move(parameterProvider)),
      _dateTimeProvider(std::move(dateTimeProvider)), _vaultRoom(std::move(vaultRoom)),
      _analytics(std::move(analytics)), _bonusEffectService(std::move(bonusEffectService)) {
    // The analytics and the bonus-effect service are not checked here because both may be null;
    // their uses test for it.
    if (!_save) throw Engine::ArgumentNullError("save");
    if (!_parameterProvider) throw Engine::ArgumentNullError("parameterProvider");
    if (!_dateTimeProvider) throw Engine::ArgumentNullError("dateTimeProvider");
    if (!_vaultRoom) throw Engine::ArgumentNullError("vaultRoom");
    Upgrades::IHideoutVaultSaveData& vaults = this->save();
    // TryAssignToVaultSystem writes into this map without testing that it exists.
    if (!vaults.assigneeSlotIndeces()) vaults.setAssigneeSlotIndeces(Engine::OrderedMap<std::string, int>{});
    // One place more than the room's maximum, for the slot that can be bought: a maximum of 3
    // gives 4 places. A negative maximum counts as 0 and leaves one.
    _assignees.assign(static_cast<std::size_t>(std::max(0, _vaultRoom->maxAssigneeSlots()) + 1), nullptr);
    if (const std::optional<VaultState>& active = vaults.activeVault()) {
        // A saved kind the content no longer has is kept as saved, not hacked.
        if (const VaultParameters* parameters = _parameterProvider->GetVaultParameters(active->type()))
            _currentVault = std::make_unique<Vault>(*this, *parameters, *active);
        else
            ClassLog().Error("The saved active vault (" + Upgrades::ToString(active->type()) +
                             ") has no vault parameters; it is kept as saved.");
    }
    // The handler holds a plain pointer to this service, so the subscription must not outlive it.
    _resumed = Core::App::ApplicationState::resumed().Subscribe([this] { ProcessActiveVault(); });
    // Until a calculation exists, asking for the total hacking power raises an error.
    Recalculate();
}

VaultService::~VaultService() = default;

Upgrades::IHideoutVaultSaveData& VaultService::save() const { return _save->vaults(); }

const VaultParameters& VaultService::ParametersOf(VaultType type) const {
    const VaultParameters* parameters = _parameterProvider->GetVaultParameters(type);
    if (!parameters)
        throw Engine::InvalidOperationError("No vault parameters for vault type: " + Upgrades::ToString(type));
    return *parameters;
}

// The room's own power plus the robots' strength as of the last Recalculate; a robot's later
// changes do not show until it runs again.
int VaultService::totalRoomHackingPower() const {
    if (!_latestCalculation) throw Engine::InvalidOperationError("Cannot get room power before it is loaded");
    return _vaultRoom->roomHackingPower() + _latestCalculation->totalStrength();
}

const Crew::Abilities::VaultAbilityCalculation& VaultService::latestCalculation() const {
    if (!_latestCalculation) throw Engine::InvalidOperationError("Cannot get room power before it is loaded");
    return *_latestCalculation;
}

int VaultService::currentAssigneeCount() const {
    return static_cast<int>(std::count_if(_assignees.begin(), _assignees.end(), [](auto* a) { return a; }));
}

bool VaultService::hasPickedUpFirstVault() const { return save().hasPickedUpFirstVault(); }
bool VaultService::hasBoughtAdditionalSlot() const { return save().hasBoughtAdditionalSlot(); }

int VaultService::availableAssigneeSlots() const {
    return _vaultRoom->assigneeSlotsAvailable() + (hasBoughtAdditionalSlot() ? 1 : 0);
}

// Asks the save and not the current vault object, so a saved vault whose kind has no parameters
// still counts as active and blocks ActivateVault.
bool VaultService::IsVaultActive() const { return save().activeVault().has_value(); }

// Can be true before the packets are settled: once enough time has passed the estimate reaches 0
// or less, though the saved packet count is still short.
bool VaultService::IsVaultReadyToOpen() const {
    const std::optional<VaultState>& active = save().activeVault();
    return active && EstimatedTimeToUnlock(*active).totalSeconds() <= 0.0;
}

bool VaultService::hasAssignableRobots() const {
    Assignments::AssignmentService* assignments = Assignments().TryGet();
    if (!assignments) return false;
    for (const IVaultOpeningAssignee* robot : assignments->GetAssignees<IVaultOpeningAssignee>())
        if (robot->isAssignable()) return true;
    return false;
}

bool VaultService::HasAnyVault() const {
    const auto& owned = save().ownedVaults();
    if (!owned) return false;
    // Testing the map for emptiness would not do, since a kind whose last vault was activated
    // stays in it with a count of 0.
    int total = 0;
    for (const auto& [type, count] : *owned)
        total += count;
    return total > 0;
}

// Stays true after the last vault of the kind is used or the counts are cleared, because nothing
// here takes a kind out of this set.
bool VaultService::HasOwnedVault(VaultType type) const {
    const auto& kinds = save().previouslyOwnedVaults();
    return kinds && kinds->contains(type);
}

int VaultService::GetVaultCount(VaultType type) const {
    const auto& owned = save().ownedVaults();
    if (!owned) return 0;
    auto found = owned->find(type);
    return found == owned->end() ? 0 : found->second;
}

bool VaultService::TryAssignToVaultSystem(IVaultOpeningAssignee& assignee, int slotIndex) {
    // The bought slot is included: with 2 slots from the room and one bought, 0 to 2 are accepted.
    if (slotIndex < 0 || slotIndex >= availableAssigneeSlots()) throw Engine::ArgumentOutOfRangeError("slotIndex");
    save().assigneeSlotIndeces()->insert_or_assign(assignee.assigneeId(), slotIndex);
    return Assignments()
        .Get("VaultService has no assignment service yet.")
        .TryAssign<IVaultOpeningAssignee>(assignee, *this, slotIndex);
}

void VaultService::AddPurchasedVault(VaultType type, std::string_view source, std::span<const VaultType> otherOptions,
                                     Upgrades::VaultPriceType priceType,
                                     const Analytics::CurrencyAnalyticsItem* price) {
    // A purchase is logged twice on purpose of kind: here with its price and options, then in
    // AddVault as an added vault with its source.
    if (_analytics) _analytics->LogVaultPurchased(type, otherOptions, priceType, price);
    AddVault(type, source);
}

void VaultService::AddVault(VaultType type, std::string_view source) {
    // Both collections may be absent in a save, so they are created before the code below reads
    // through them.
    if (!save().ownedVaults()) save().setOwnedVaults(Engine::OrderedMap<VaultType, int>{});
    if (!save().previouslyOwnedVaults()) save().setPreviouslyOwnedVaults(Engine::OrderedSet<VaultType>{});
    save().previouslyOwnedVaults()->insert(type);
    auto& owned = *save().ownedVaults();
    // The old count is read before the insert; a kind not yet in the map reads as 0 and becomes 1.
    owned.insert_or_assign(type, GetVaultCount(type) + 1);
    if (_analytics) _analytics->LogVaultAdded(type, source);
    save().setHasPickedUpFirstVault(true);
}

// Resets the counts alone. An active vault, the kinds owned before and the first-pickup mark
// remain.
void VaultService::ClearAllVaults() { save().setOwnedVaults(Engine::OrderedMap<VaultType, int>{}); }

void VaultService::ActivateVault(VaultType type) {
    if (GetVaultCount(type) < 1)
        throw Engine::InvalidOperationError("No owned vaults of type: " + Upgrades::ToString(type));
    if (IsVaultActive()) throw Engine::InvalidOperationError("A vault is already active.");
    // The last step that can refuse for missing data, placed before the count is lowered so that a
    // refused activation costs no vault.
    const VaultParameters& parameters = ParametersOf(type);
    save().ownedVaults()->insert_or_assign(type, GetVaultCount(type) - 1);
    // Stamped with the current time, from which ProcessActiveVault measures the first stretch of
    // hacking.
    const VaultState state(type, parameters.packetsToOpen(), 0, _dateTimeProvider->utcNow());
    save().setActiveVault(state);
    _currentVault = std::make_unique<Vault>(*this, parameters, state);
    Recalculate();
    _activated.Publish();
}

std::vector<Economy::Loot> VaultService::OpenAndClearVault() {
    // The save can hold an active vault without a vault object, when its kind has no parameters,
    // so both are tested. The packets are not: a caller that wants a finished vault asks
    // IsVaultReadyToOpen first.
    if (!_currentVault || !IsVaultActive()) throw Engine::InvalidOperationError("No Vault active to open");
    // Rolled and checked before anything changes: an empty roll leaves the vault active.
    std::vector<Economy::Loot> loot = _currentVault->parameters().RollLoot();
    if (loot.empty())
        throw Engine::InvalidOperationError(
            Engine::Format("Opened vault ({0}), but loot was empty, loot table is not configured correctly.",
                           Upgrades::ToString(_currentVault->type())));
    // The report is filled while the robots are still assigned, because the hacking power it
    // records includes their strength.
    if (_analytics) {
        Analytics::VaultOpenedReport report;
        report.vaultType = _currentVault->type();
        report.vaultRoomLevel = _vaultRoom->currentLevel();
        report.totalRoomHackingPower = totalRoomHackingPower();
        const VaultType highest = GetHighestAwardableVaultType(*_vaultRoom);
        // Position 0 is Tier1, so a highest kind of Tier3 gives three counts. The opened vault is
        // not among them, as ActivateVault already took it off.
        for (int kind = static_cast<int>(VaultType::Tier1); kind <= static_cast<int>(VaultType::Tier6); ++kind) {
            if (kind > static_cast<int>(highest)) break;
            report.vaultCount.push_back(GetVaultCount(static_cast<VaultType>(kind)));
        }
        if (_bonusEffectService) {
            const auto& effects = _bonusEffectService->ActiveBonusEffects();
            report.activeBonusEffects.assign(effects.begin(), effects.end());
        }
        _analytics->LogVaultOpened(report);
    }
    // Kept in a local so its kind can still be named in the log, while code reached from a payout
    // already finds no active vault.
    std::unique_ptr<Vault> opened = std::move(_currentVault);
    save().setActiveVault(std::nullopt);
    for (const Economy::Loot& reward : loot) {
        // A reward that fails is logged and the rest are still paid. The returned list keeps the
        // failed one too.
        try {
            reward.Payout(PayoutSource);
        } catch (const std::exception& e) {
            ClassLog().Error("Vault (" + Upgrades::ToString(opened->type()) + ") could not pay " + reward.ToString() +
                             ": " + e.what());
        }
    }
    // Done after the active vault is cleared, so a call to Unassigned from here finds nothing to
    // hack and opens no packets.
    if (Assignments::AssignmentService* assignments = Assignments().TryGet())
        assignments->UnassignAllAssignees<IVaultOpeningAssignee>(*this);
    Recalculate();
    _opened.Publish();
    return loot;
}

// Builds a vault that is neither saved nor taken from the owned counts. Without an update time,
// its remaining time is the plain estimate with no elapsed time taken off. It points back to this
// service and must not outlive it.
std::unique_ptr<Vault> VaultService::GetDetachedVault(VaultType type) {
    const VaultParameters& parameters = ParametersOf(type);
    return std::make_unique<Vault>(*this, parameters,
                                   VaultState(type, std::max(0, parameters.packetsToOpen()), 0, std::nullopt));
}

Economy::Loot VaultService::PayAdExtraLoot(VaultType type) {
    // RollSingleLoot has already paid the reward, so a failed save below is logged and the loot is
    // still returned.
    Economy::Loot loot = GetDetachedVault(type)->RollSingleLoot();
    if (!_save->Save()) ClassLog().Error("The extra reward " + loot.ToString() + " is paid but not yet saved");
    return loot;
}

void VaultService::HackActiveVault(double amountHacked) {
    // Settles the elapsed time first. The step below stamps the vault with the current time, and
    // unsettled seconds before that stamp would be lost.
    ProcessActiveVault();
    HackActiveVaultInternal(_dateTimeProvider->utcNow(), amountHacked);
}

// Turns the time since the last update into packets and returns the current vault, or null without
// one. A full vault is returned unchanged, so its time is not stamped again.
Vault* VaultService::ProcessActiveVault() {
    const std::optional<VaultState>& active = save().activeVault();
    if (!_currentVault || !active || active->packetsOpened() >= active->totalPackets()) return _currentVault.get();
    const Engine::DateTime now = _dateTimeProvider->utcNow();
    double seconds = 0.0;
    // Without an update time no seconds are counted; the call below then just sets the stamp for
    // the next one.
    if (active->updatedTime()) {
        seconds = (now - *active->updatedTime()).totalSeconds();
        // The old stamp is kept, so hacking counts again once the clock has passed it.
        if (seconds < 0.0) return _currentVault.get(); // the clock went back
    }
    // The inverse of SecondsAt: 60 seconds at a power of 10 open 600 packets times the factor.
    HackActiveVaultInternal(now, seconds * totalRoomHackingPower() * static_cast<double>(OffscreenHackingFactor));
    return _currentVault.get();
}

void VaultService::HackActiveVaultInternal(Engine::DateTime time, double amountHacked) {
    const std::optional<VaultState>& active = save().activeVault();
    if (!active || !_currentVault) {
        ClassLog().Error("No Vault active to hack");
        return;
    }
    // The new state is computed in full before either copy is replaced, since active refers to the
    // state held by the save.
    const VaultState next = active->Update(amountHacked, time);
    _currentVault->setVaultState(next);
    save().setActiveVault(next);
    // Settling time skips a full vault and so does not publish this again, but a further
    // HackActiveVault on a full vault does.
    if (next.packetsOpened() >= next.totalPackets()) _hackingFinished.Publish();
}

Engine::TimeSpan VaultService::EstimatedTimeToUnlock(const VaultState& state) const {
    if (state.packetsOpened() >= state.totalPackets()) return Engine::TimeSpan();
    const Engine::TimeSpan base =
        SecondsAt(std::max(0.0, state.totalPackets() - state.packetsOpened()), totalRoomHackingPower());
    // MaxValue stands for no progress at all; taking elapsed time off it would turn that into an
    // ordinary duration.
    if (base == Engine::TimeSpan::MaxValue || !state.updatedTime()) return base;
    // May be negative: an estimate of 100 seconds last updated 130 seconds ago gives -30, so
    // callers compare with 0 or less.
    return base - (_dateTimeProvider->utcNow() - *state.updatedTime());
}

Engine::TimeSpan VaultService::BaseTimeToUnlock(const VaultState& state) const {
    // Measures the whole vault at the room's own power, leaving out robots and packets already
    // opened.
    return SecondsAt(state.totalPackets(), _vaultRoom->roomHackingPower());
}

void VaultService::Recalculate() {
    // A span of the one pointer type cannot view an array of the other, so the pointers are
    // copied. Free slots go along as null, which keeps the positions equal to the slot numbers.
    std::vector<IAssignee*> assignees(_assignees.begin(), _assignees.end());
    // Empty while the new calculation is built, so asking this service for its total power during
    // that build raises an error.
    _latestCalculation.reset();
    _latestCalculation.emplace(std::span<IAssignee* const>(assignees), this);
    _calculationChanged.Publish();
}

bool VaultService::CanUnassign(IVaultOpeningAssignee& assignee) {
    return std::find(_assignees.begin(), _assignees.end(), &assignee) != _assignees.end();
}

void VaultService::Assigned(IVaultOpeningAssignee& assignee) {
    ProcessActiveVault(); // the time up to now at the old power
    int slot = -1;
    Assignments::AssignmentService* assignments = Assignments().TryGet();
    if (!assignments || !assignments->TryGetAssigneeSlotID(assignee, slot)) return;
    // The slot comes from the assignment service, so it is checked against the places here before
    // it is used as an index.
    if (slot < 0 || slot >= static_cast<int>(_assignees.size())) return;
    _assignees[static_cast<std::size_t>(slot)] = &assignee;
    Recalculate();
}

void VaultService::Unassigned(IVaultOpeningAssignee& assignee) {
    // As in Assigned, the time so far is settled while this robot's strength still counts.
    ProcessActiveVault();
    auto found = std::find(_assignees.begin(), _assignees.end(), &assignee);
    if (found == _assignees.end()) return;
    *found = nullptr;
    Recalculate();
}

bool VaultService::Loaded(std::span<IVaultOpeningAssignee* const> assignees) {
    // From slot 0 upward in the order given; the saved slot indexes are not read.
    std::fill(_assignees.begin(), _assignees.end(), nullptr);
    // Stops at the shorter of the two lists, so robots beyond the last place are left out.
    for (std::size_t i = 0; i < assignees.size() && i < _assignees.size(); ++i)
        _assignees[i] = assignees[i];
    // The reverse of the order in Assigned: the restored robots are counted first, so the time
    // since the last update is settled at their power.
    Recalculate();
    ProcessActiveVault();
    return true;
}

void VaultService::InitializeType(Engine::Provider<Assignments::AssignmentService> assignmentService) {
    // Replaces the holder shared by all instances. Until this runs, robots cannot be found or
    // assigned, and opening a vault skips the unassigning.
    Assignments() = {std::move(assignmentService), nullptr};
}

void VaultService::ResetTypeForTests() { Assignments() = {}; }

void VaultService::Reflect(Engine::TypeBuilder<VaultService>& t) {
    t.Name("VaultService")
        .Implements<Upgrades::IVaultService>()
        .Method("InitializeType", &VaultService::InitializeType);
}

} // namespace Vellgate::Hideout::Vaults
