/*
 * Runs missions from slot to payout. Missions sit in the provider's slots; a start puts one on
 * _activeMissions, the tick moves it to _coolDownMissions when its time is up, a claim pays and
 * starts the cooldown, and a later tick removes it and refills the slot. The slots hold shared
 * pointers while the assignment service is handed raw ones, so RemoveMission must run while its
 * caller still holds the mission. CalculateAssignment feeds price, start and claim alike, from the
 * pending crew before the start and the assigned crew after it.
 */
#include "hideout/missions/MissionService.h"

#include "analytics/IMissionAnalytics.h"
#include "analytics/MissionReport.h"
#include "core/logging/Log.h"
#include "core/timing/StaticUpdater.h"
#include "core/util/NumberExtensions.h"
#include "core/values/BreadcrumbOverride.h"
#include "crew/IBonusEffectService.h"
#include "crew/MissionRewardBonusEffect.h"
#include "economy/RequiredArgument.h"
#include "economy/Wallet.h"
#include "engine/base/Errors.h"
#include "engine/base/TextFormat.h"
#include "engine/reflect/TypeBuilder.h"
#include "hideout/MissionRoom.h"
#include "hideout/MissionRoomUpgrade.h"
#include "hideout/assignments/AssignmentService.h"
#include "hideout/missions/HideoutMissionProvider.h"
#include "hideout/missions/IMissionGenerator.h"
#include "hideout/missions/MissionAssignment.h"
#include "online/IDateTimeProvider.h"
#include "persistence/save/ChangeableTimestampData.h"
#include "persistence/save/ISaveGame.h"

#include <algorithm>

namespace Vellgate::Hideout::Missions {

using Economy::Required;

namespace {

// Created on first use, then shared by later calls.
const Core::Logging::Log& ClassLog() {
    static const std::shared_ptr<Core::Logging::Log> log = Core::Logging::Log::Create("MissionService");
    return *log;
}

// Fails in a row after which a fill gives up.
constexpr int MaxFillFailures = 3;

// Empty slots are left out, so a report's index is not its slot: slots {A, empty, B} give two
// reports.
std::vector<Analytics::MissionReport> Reports(std::span<const std::shared_ptr<MissionAssignment>> missions) {
    std::vector<Analytics::MissionReport> reports;
    for (const auto& mission : missions)
        if (mission) reports.push_back(mission->Report());
    return reports;
}

} // namespace

MissionService::MissionService(
    std::shared_ptr<MissionRoom> missionRoom, std::shared_ptr<HideoutMissionProvider> missionProvider,
    std::shared_ptr<IMissionGenerator> generator, std::shared_ptr<Assignments::AssignmentService> assignmentService,
    Core::Values::BreadcrumbOverride* canStartMissionBreadcrumb,
    Core::Values::BreadcrumbOverride* canClaimMissionBreadcrumb,
    std::shared_ptr<Analytics::IMissionAnalytics> analytics, std::shared_ptr<Economy::Wallet> wallet,
    std::shared_ptr<Persistence::Save::ISaveGame> saveGame, std::shared_ptr<Online::IDateTimeProvider> dateTimeProvider,
    std::shared_ptr<Crew::IBonusEffectService> bonusEffectService)
    : _room(Required(std::move(missionRoom), "missionRoom")),
      _missionProvider(Required(std::move(missionProvider), "missionProvider")),
      _generator(Required(std::move(generator), "generator")),
      _assignmentService(Required(std::move(assignmentService), "assignmentService")),
      _canStartMissionBreadcrumb(canStartMissionBreadcrumb), _canClaimMissionBreadcrumb(canClaimMissionBreadcrumb),
      _analytics(Required(std::move(analytics), "analytics")), _wallet(Required(std::move(wallet), "wallet")),
      _saveGame(Required(std::move(saveGame), "saveGame")),
      _dateTimeProvider(Required(std::move(dateTimeProvider), "dateTimeProvider")),
      _bonusEffectService(std::move(bonusEffectService)) {
    // Both breadcrumbs are raw pointers that the service does not own; they must outlive it,
    // because the tick writes to them.
    if (!_canStartMissionBreadcrumb) throw Engine::ArgumentNullError("canStartMissionBreadcrumb");
    if (!_canClaimMissionBreadcrumb) throw Engine::ArgumentNullError("canClaimMissionBreadcrumb");
    // The seed counter starts low again after a reboot; a new mission must
    // not take the id of one in play.
    _generator->SetRegisteredIds([this](const std::string& id) { return InPlay(id); });
    // The provider subscribed first, so the array has its new length here.
    _slotsChanged = _room->availableMissionSlots().onChanged().Subscribe([this](const int&) { FillCurrentMissions(); });
    Core::Timing::StaticUpdater::instance().RegisterForUpdate(this);
    // Finished and claimed missions from the save join the active list too; the first tick finds
    // their time used up and passes them on.
    for (const auto& mission : _missionProvider->currentMissions())
        if (mission && mission->hasBeenStarted()) _activeMissions.push_back(mission);
    // A refresh ends with a fill of its own, so the separate fill is needed only when no refresh
    // was due.
    if (!TryRefreshMissions()) FillCurrentMissions();
    RefundPurchasedMissionSlots();
}

// The updater was given a raw this, which must not stay registered past destruction. existing()
// may return null, and then there is nothing to leave.
MissionService::~MissionService() {
    if (Core::Timing::StaticUpdater* updater = Core::Timing::StaticUpdater::existing()) updater->DeregisterUpdate(this);
}

std::span<const std::shared_ptr<MissionAssignment>> MissionService::currentMissions() const {
    return _missionProvider->currentMissions();
}

int MissionService::roomSlots() const { return _room->currentRoomSlots(); }

// The cooldown begins with the claim, so being on cooldown is what tells a claimed mission from
// one still waiting to be paid out.
bool MissionService::canClaimMission() const {
    for (const auto& mission : currentMissions())
        if (mission && mission->hasBeenStarted() && mission->timeRemaining() <= Engine::TimeSpan::Zero &&
            !mission->onCooldown())
            return true;
    return false;
}

// The price depends on the crew pending on each mission, so placing or removing crew can change
// the answer without any change in the wallet.
bool MissionService::canStartMission() const {
    for (const auto& mission : currentMissions())
        if (mission && !mission->hasBeenStarted() && _wallet->CanSpend(GetMissionStartPrice(*mission))) return true;
    return false;
}

// Decides which missions a refresh may replace: one with crew assigned, one that was started or
// one on cooldown stays.
bool MissionService::IsIdle(const MissionAssignment& mission) const {
    return !mission.hasBeenStarted() && !mission.onCooldown() && mission.currentAssignees().empty();
}

bool MissionService::hasInactiveMission() const {
    for (const auto& mission : currentMissions())
        if (mission && IsIdle(*mission)) return true;
    return false;
}

// Levels count from 0: level 0 shows one reward, level 2 shows three.
int MissionService::visibleRewardCount() const { return _room->currentLevel() + 1; }

std::optional<Engine::DateTime> MissionService::nextRefreshTime() const {
    return _saveGame->timestamps().nextMissionRefresh();
}

bool MissionService::isOnboardingCompleted() const { return _room->isOnboardingCompleted(); }

// Checks the slots as well as the assignment service, so the id of a slotted mission counts as
// taken even if that mission is not registered.
bool MissionService::InPlay(const std::string& assignmentId) const {
    if (_assignmentService->IsRegistered(assignmentId)) return true;
    for (const auto& mission : currentMissions())
        if (mission && mission->assignmentId() == assignmentId) return true;
    return false;
}

// Without a current upgrade the pool limit is 0. The result may be null, which FillCurrentMissions
// counts as a failure.
std::shared_ptr<MissionAssignment> MissionService::GetRandomMission() {
    const MissionRoomUpgrade* upgrade = _room->currentUpgrade();
    return _generator->GenerateMission(upgrade ? upgrade->maxMissionPool() : 0);
}

// Puts a new mission in each empty slot and leaves occupied ones alone, so it can be called again
// at any time. A failed slot stays empty until a later fill.
void MissionService::FillCurrentMissions() {
    int failures = 0;
    const std::size_t slots = currentMissions().size();
    for (std::size_t i = 0; i < slots; ++i) {
        if (currentMissions()[i]) continue;
        std::shared_ptr<MissionAssignment> mission = GetRandomMission();
        if (mission) {
            mission->CreateSaveData(static_cast<int>(i));
            _missionProvider->SetMission(static_cast<int>(i), mission);
            _assignmentService->Register<IMissionAssignee>(mission.get());
            failures = 0;
            continue;
        }
        // Only failures in a row count, and occupied slots in between do not reset them. Failing
        // on slots 0 and 1 and succeeding on 2 starts the count afresh; failing on 0, 1 and 2 ends
        // the fill with later slots untried.
        if (++failures >= MaxFillFailures) {
            ClassLog().Error("New random mission is broken. Could not find new mission");
            return;
        }
    }
}

// The order matters: the slot may hold the last shared pointer, so it is cleared after the mission
// has been deregistered and its record removed. The caller needs its own shared pointer if it uses
// the mission afterwards.
void MissionService::RemoveMission(MissionAssignment& mission) {
    _assignmentService->Deregister<IMissionAssignee>(&mission);
    mission.RemoveSaveData();
    const auto slots = currentMissions();
    for (std::size_t i = 0; i < slots.size(); ++i)
        if (slots[i].get() == &mission) _missionProvider->SetMission(static_cast<int>(i), nullptr);
}

void MissionService::DoUpdate(float deltaTime) {
    _update -= deltaTime;
    if (_update > 0.0f) return;
    // Set back to the full interval, not topped up, so one frame of 3.5 seconds still gives a
    // single pass.
    _update = UpdateRate;

    // Walks backwards so that erasing an entry does not shift those still to be visited. The local
    // copy keeps the mission alive through the erase and the event.
    for (std::size_t i = _activeMissions.size(); i-- > 0;) {
        std::shared_ptr<MissionAssignment> mission = _activeMissions[i];
        if (mission->timeRemaining() > Engine::TimeSpan::Zero) continue;
        _coolDownMissions.push_back(mission);
        _activeMissions.erase(_activeMissions.begin() + static_cast<std::ptrdiff_t>(i));
        _canClaimMissionBreadcrumb->setEnabled(true);
        _canStartMissionBreadcrumb->setEnabled(true);
        _onMissionStateChanged.Publish(*mission);
    }
    // Follows the loop above so that missions finished in this tick no longer count as active.
    _room->setHasActiveMissions(!_activeMissions.empty());

    // Comes second so that a loaded mission whose cooldown ran out while the game was closed
    // passes through both lists in one tick.
    for (std::size_t i = _coolDownMissions.size(); i-- > 0;) {
        std::shared_ptr<MissionAssignment> mission = _coolDownMissions[i];
        // Unclaimed missions wait here: they are not on cooldown, so they are passed over however
        // long ago they finished.
        if (!mission->onCooldown() || mission->cooldownTimeRemaining() > Engine::TimeSpan::Zero) continue;
        RemoveMission(*mission);
        FillCurrentMissions();
        _coolDownMissions.erase(_coolDownMissions.begin() + static_cast<std::ptrdiff_t>(i));
        _onMissionStateChanged.Publish(*mission);
    }
}

// Returns false before anything is started if the mission has no save record, cannot start or its
// crew cannot be assigned.
bool MissionService::TryStartMission(MissionAssignment& missionAssignment) {
    if (!missionAssignment.hasSaveData() || !missionAssignment.CanStart()) return false;
    // Two parallel lists: assignees[n] goes to slots[n].
    std::vector<IMissionAssignee*> assignees;
    std::vector<int> slots;
    for (const auto& [slot, assignee] : missionAssignment.pendingAssignees()) {
        slots.push_back(slot);
        assignees.push_back(assignee);
    }
    if (!_assignmentService->TryAssign<IMissionAssignee>(std::span<IMissionAssignee* const>(assignees),
                                                         missionAssignment, std::span<const int>(slots)))
        return false;
    // Must precede Start: until then CalculateAssignment reads the pending crew, and Start needs
    // the multipliers that come out of it.
    const Crew::Abilities::MissionAbilityCalculation calculation = CalculateAssignment(missionAssignment);
    missionAssignment.Start(calculation.totalMissionDurationMultiplier(),
                            calculation.totalMissionCooldownDurationMultiplier());
    // Finds the shared pointer that belongs to the reference. Only a mission held in a slot gets
    // onto the active list and is followed by the tick.
    for (const auto& mission : currentMissions())
        if (mission.get() == &missionAssignment) _activeMissions.push_back(mission);
    _analytics->LogMissionStarted(missionAssignment.Report(), calculation.totalStrength());
    _onMissionStarted.Publish(*this, MissionStartedEventArgs(&missionAssignment));
    return true;
}

bool MissionService::TryClaimMission(MissionAssignment& assignment, std::vector<Economy::Loot>& lootPayout) {
    // Cleared before the checks, so a refused claim leaves the caller with an empty list, not with
    // old loot.
    lootPayout.clear();
    if (!assignment.hasSaveData() || !assignment.hasBeenStarted() ||
        assignment.timeRemaining() > Engine::TimeSpan::Zero)
        return false;
    // Paying again during the cooldown would hand out every reward twice.
    if (assignment.onCooldown()) {
        ClassLog().Error("Mission already claimed: " + assignment.assignmentId());
        return false;
    }
    // Worked out before the crew is deregistered below; afterwards the assignment service could no
    // longer supply the crew and the strength would be wrong.
    const int power = CalculateAssignment(assignment).totalStrength();
    _analytics->LogClaimedEvent(assignment.Report(), power);
    for (const MissionLoot& reward : assignment.mission().reward()) {
        // The requirement is inclusive: at strength 50 a reward needing 50 is paid and one needing
        // 51 is skipped. Later rewards are still looked at, so their order does not matter.
        if (reward.powerRequirement() > power) continue;
        if (std::optional<Economy::Loot> paid = reward.loot().Payout(PayoutSource))
            lootPayout.push_back(std::move(*paid));
    }
    _assignmentService->Deregister<IMissionAssignee>(&assignment);
    // Marks the mission as claimed, which makes a second claim fail. The mission keeps its slot
    // until the tick sees the cooldown end.
    assignment.StartCooldown();
    _onMissionClaimed.Publish();
    return true;
}

Crew::Abilities::MissionAbilityCalculation
MissionService::CalculateAssignment(const MissionAssignment& assignment) const {
    // One entry per mission slot, null where nobody stands, so position equals slot id: with 3
    // slots and one assignee on slot 2 the crew is {null, null, assignee}.
    std::vector<IAssignee*> crew(assignment.mission().slots().size(), nullptr);
    if (assignment.hasBeenStarted()) {
        for (IAssignee* assignee : _assignmentService->GetAssignees(assignment)) {
            int slot = -1;
            if (_assignmentService->TryGetAssigneeSlotID(*assignee, slot) && slot >= 0 &&
                slot < static_cast<int>(crew.size())) {
                crew[static_cast<std::size_t>(slot)] = assignee;
            } else {
                ClassLog().Error(Engine::Format("This should not be possible! Assignee '{0}' was assigned to "
                                                "assignment '{1}', but wasn't placed on a slot!",
                                                assignee->assigneeId(), assignment.ToString()));
            }
        }
    } else {
        // Pending crew with a slot id outside the mission's slots is left out without a log entry.
        for (const auto& [slot, assignee] : assignment.pendingAssignees())
            if (slot >= 0 && slot < static_cast<int>(crew.size())) crew[static_cast<std::size_t>(slot)] = assignee;
    }
    return Crew::Abilities::MissionAbilityCalculation(std::span<IAssignee* const>(crew), &assignment,
                                                      assignment.mission().slotColors(), _room->currentUpgrade());
}

// Scales the base price by the crew's cost multiplier and rounds to a whole amount of the same
// currency: 120 at 0.8 costs 96.
Economy::CurrencyItem MissionService::GetMissionStartPrice(const MissionAssignment& assignment) const {
    const Economy::CurrencyItem& base = assignment.mission().basePrice();
    const float price = CalculateAssignment(assignment).totalMissionCostMultiplier() * static_cast<float>(base.count());
    return Economy::CurrencyItem(base.type(), Core::Util::NumberExtensions::RoundToInt(price));
}

void MissionService::RecalculateMissionRewards() {
    // The bonus service is the one shared dependency that may be null; the bonus is then 0 and the
    // target 1.
    const float bonus = _bonusEffectService
                            ? _bonusEffectService->GetAccumulativeEffect<Crew::MissionRewardBonusEffect, float>()
                            : 0.0f;
    const float target = 1.0f + bonus;
    for (const auto& mission : currentMissions()) {
        // Missions already at the target are skipped, which also spares their save records a
        // rewrite. A bonus of 0.25 gives the target 1.25.
        if (!mission || mission->mission().rewardMultiplier() == target) continue;
        mission->mission().RecalculateRewardAmounts(target);
        mission->UpdateSaveDataRewards();
    }
}

void MissionService::UpdateNextMissionRefreshTime() {
    const Engine::DateTime now = _dateTimeProvider->utcNow();
    // The start of the next UTC day, not 24 hours from now: at 23:50 the next refresh is ten
    // minutes away.
    _saveGame->timestamps().setNextMissionRefresh(now.date().AddDays(1));
}

// Sets the time only if none is stored. TryRefreshMissions does nothing without a stored time, so
// this call is what sets the daily refresh going.
void MissionService::TryUpdateNextMissionRefreshTime() {
    if (!_saveGame->timestamps().nextMissionRefresh()) UpdateNextMissionRefreshTime();
}

bool MissionService::TryRefreshMissions() {
    std::optional<Engine::DateTime> next = _saveGame->timestamps().nextMissionRefresh();
    if (!next) return false;
    const Engine::DateTime now = _dateTimeProvider->utcNow();
    // Stored while the device clock ran ahead: waiting for it would hold
    // every refresh back by days.
    if (*next > now.AddDays(1)) {
        UpdateNextMissionRefreshTime();
        next = _saveGame->timestamps().nextMissionRefresh();
    }
    if (now < *next) return false;
    // Several missed days bring one refresh, since the next time is counted from now and not from
    // the stored one.
    RefreshMissions();
    UpdateNextMissionRefreshTime();
    return true;
}

void MissionService::RefreshMissions() {
    for (const auto& mission : currentMissions()) {
        if (!mission || !IsIdle(*mission)) continue;
        // Held by the loop's copy until it moves on.
        const std::shared_ptr<MissionAssignment> leaving = mission;
        RemoveMission(*leaving);
    }
    // Fills slots that were already empty as well as those just cleared.
    FillCurrentMissions();
}

void MissionService::ForceRefreshMissions() {
    // Copies the shared pointers because the refresh overwrites the slots; a span would show the
    // new missions, and the old ones could be gone before they are reported. The daily refresh
    // time is left as it is.
    const std::vector<std::shared_ptr<MissionAssignment>> before(currentMissions().begin(), currentMissions().end());
    RefreshMissions();
    const std::vector<Analytics::MissionReport> previous = Reports(before);
    const std::vector<Analytics::MissionReport> current = Reports(currentMissions());
    _analytics->LogMissionRefresh(previous, current);
}

void MissionService::ForceTutorialMission() {
    if (_generatedTutorial) return;
    const auto slots = currentMissions();
    if (slots.empty()) return;
    const std::shared_ptr<MissionAssignment> current = slots[0];
    // A running or claimable mission would be lost with its crew's work.
    if (current && (current->hasBeenStarted() || current->onCooldown())) return;
    // Generated before the current mission is removed, so a failure leaves slot 0 as it was and,
    // with the flag still unset, a later call can try again.
    std::shared_ptr<MissionAssignment> tutorial = _generator->GenerateTutorialMission();
    if (!tutorial) {
        ClassLog().Error("No tutorial mission could be generated");
        return;
    }
    if (current) RemoveMission(*current);
    tutorial->CreateSaveData(0);
    _missionProvider->SetMission(0, tutorial);
    _assignmentService->Register<IMissionAssignee>(tutorial.get());
    // Kept in memory only, so it holds for the life of this service object.
    _generatedTutorial = true;
}

// Runs at each construction and ends at once when no purchased slots are left.
void MissionService::RefundPurchasedMissionSlots() {
    const int purchased = _room->purchasedSlots();
    if (purchased <= 0) return;
    std::vector<Economy::CurrencyItem> prices;
    std::optional<Economy::CurrencyItem> last;
    for (int i = 0; i < purchased; ++i) {
        std::optional<Economy::CurrencyItem> price = _room->GetPriceForSlot(i);
        if (price) {
            // Remembers the latest known price for slots beyond the list: 4 purchased slots with
            // prices 100 and 200 are refunded as 100, 200, 200, 200.
            last = price;
        } else if (last) {
            ClassLog().Error(
                Engine::Format("No price for purchased mission slot {0}; refunding the last listed price", i));
        }
        if (last) prices.push_back(*last);
    }
    if (!last) {
        ClassLog().Error(Engine::Format("No prices to refund {0} purchased mission slots with", purchased));
        return;
    }
    _wallet->Earn(RefundSource, std::span<const Economy::CurrencyItem>(prices));
    // Clearing the count after the payment keeps the next start from refunding the same slots
    // again. The return above skips this, so an unpaid count survives for a later start.
    _room->ResetPurchasedMissionSlots();
}

// Describes the name and the interface only; no fields are listed.
void MissionService::Reflect(Engine::TypeBuilder<MissionService>& t) {
    t.Name("MissionService").Implements<IMissionService>();
}

} // namespace Vellgate::Hideout::Missions
