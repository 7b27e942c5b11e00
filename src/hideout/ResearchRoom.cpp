/*
 * Runs the research slots from start to claim. Each AssignmentInfo joins a slot's data, its
 * character and its saved state, and works out times and prices on demand from these and the
 * room's level. TryStart books the character, pays and saves; TryFinish and TryToPurchaseFinish
 * both go through PrepareClaim, which may throw but changes nothing in the room, and then
 * CompleteClaim, which clears and pays. The room's _researching flag is set by a start or by a
 * research found at construction, and DoUpdate drops it once that research has ended.
 */
#include "hideout/ResearchRoom.h"

#include "core/timing/StaticUpdater.h"
#include "economy/records/IWallet.h"
#include "engine/base/Errors.h"
#include "engine/reflect/TypeBuilder.h"
#include "hideout/IHideoutResearchSaveData.h"
#include "hideout/assignments/AssignmentService.h"

#include <algorithm>
#include <cmath>

namespace Vellgate::Hideout {

// Reads the room's services, so the room must have taken them over before it makes its slots.
ResearchRoom::AssignmentInfo::AssignmentInfo(ResearchRoom& room, const ResearchAssignmentData& data)
    : _room(&room), _data(&data), _assignment(data, room._services.save),
      _assignee(room._services.findCharacter ? room._services.findCharacter(data.requiredCharacter()) : nullptr) {}

int ResearchRoom::AssignmentInfo::Stars() const {
    const IResearchAssignee* character = assignee();
    return character ? character->stars() : 0;
}

// Stars count from 1 and entries from 0: with three entries, 0 or 1 star gives entry 0 and 5 stars
// give entry 2. At least one entry is required, since with none the clamp's upper bound would be
// -1, below its lower one.
const ResearchAssignmentLevel& ResearchRoom::AssignmentInfo::LevelEntry() const {
    const int last = static_cast<int>(_data->levels().size()) - 1;
    return _data->levels()[static_cast<std::size_t>(std::clamp(Stars() - 1, 0, last))];
}

// Says nothing about the price, so TryStart can still fail on the wallet when this is true.
bool ResearchRoom::AssignmentInfo::canStart() const {
    IResearchAssignee* character = assignee();
    return !isStarted() && character &&
           _room->Assignments().CanAssignTo<IResearchAssignee>(*character,
                                                               const_cast<ResearchAssignment&>(_assignment));
}

// For example, 2 hours at a multiplier of 0.75 make 1.5 hours, or 5,400,000 ms.
Engine::TimeSpan ResearchRoom::AssignmentInfo::totalTime() const {
    const float hours = LevelEntry().researchHours() * _room->_currentResearchTimeMultiplier;
    return Engine::TimeSpan::FromMilliseconds(std::round(static_cast<double>(hours) * 3'600'000.0));
}

Engine::TimeSpan ResearchRoom::AssignmentInfo::timeLeft() const {
    const Engine::TimeSpan left = signedTimeLeft();
    return left < Engine::TimeSpan::Zero ? Engine::TimeSpan::Zero : left;
}

Engine::TimeSpan ResearchRoom::AssignmentInfo::signedTimeLeft() const {
    const Upgrades::ResearchAssignmentState* state = _assignment.state();
    // A slot with no research reports its full time as still to go.
    if (!state) return totalTime();
    return state->startTime() + totalTime() - _room->Now();
}

// Returns a reference into the slot's data, so the list is not a copy to keep beyond it.
const std::vector<Economy::CurrencyItem>& ResearchRoom::AssignmentInfo::researchCost() const {
    return _room->isOnboardingCompleted() ? LevelEntry().researchCost() : _data->onboardingPrice();
}

Economy::CurrencyItem ResearchRoom::AssignmentInfo::costToFinishResearch() const {
    const ResearchRoomData& data = _room->data();
    const float daysLeft = static_cast<float>(timeLeft().totalDays());
    // With a minimum of 10 and 50 per day, 6 hours left cost 12.5, rounded up to 13, while 1 hour
    // left costs the minimum of 10. An ended research has 0 days left and also costs the minimum.
    const float price =
        std::max(static_cast<float>(data.costToFinishResearchMinimum()), data.costToFinishResearchPerDay() * daysLeft);
    return Economy::CurrencyItem(data.finishResearchCurrency(), static_cast<int>(std::ceil(price)));
}

bool ResearchRoom::AssignmentInfo::TryStart() {
    std::shared_ptr<Economy::IWallet> wallet = _room->_services.wallet ? _room->_services.wallet() : nullptr;
    IResearchAssignee* character = assignee();
    if (isStarted() || !wallet || !character || !wallet->CanSpend(researchCost())) return false;
    Assignments::AssignmentService& assignments = _room->Assignments();
    // The character is booked before the money is taken, so a refused booking costs nothing.
    if (!assignments.TryAssign<IResearchAssignee>(*character, _assignment, -1)) return false;
    // The wallet can still refuse after CanSpend agreed; the booking is then undone so the
    // character is not held by a research that never began.
    if (!wallet->TrySpend(Source, "StartResearch", researchCost())) {
        assignments.TryUnassign<IResearchAssignee>(*character, &_assignment);
        return false;
    }
    // Read once, so that the saved start and end lie exactly one total time apart.
    const Engine::DateTime now = _room->Now();
    // The star count is saved along with the times because PrepareClaim picks the level entry from
    // it.
    _assignment.setState(Upgrades::ResearchAssignmentState(character->stars(), now, now + totalTime()));
    _room->NewResearchStarted();
    return true;
}

bool ResearchRoom::AssignmentInfo::TryToPurchaseFinish(std::optional<ResearchReward>& reward,
                                                       std::function<void()> dismissAction) {
    // Cleared first, so that a failed call never leaves an earlier reward in the caller's
    // variable.
    reward.reset();
    std::shared_ptr<Economy::IWallet> wallet = _room->_services.wallet ? _room->_services.wallet() : nullptr;
    if (!isStarted() || !wallet) return false;
    // Rolled and checked before the spend: a claim that cannot pay never costs the price.
    Claim claim = PrepareClaim();
    // The price is worked out from the time left at this moment. A refusal drops the prepared
    // claim, and the next attempt rolls again.
    if (!wallet->TrySpend(Source, "FinishResearch", std::vector<Economy::CurrencyItem>{costToFinishResearch()}))
        return false;
    reward = CompleteClaim(claim, std::move(dismissAction));
    return true;
}

bool ResearchRoom::AssignmentInfo::TryFinish(std::optional<ResearchReward>& reward, bool checkTimeLeft,
                                             std::function<void()> dismissAction) {
    reward.reset();
    if (!isStarted()) return false;
    // Comparing with exactly zero is enough because timeLeft never goes below it.
    if (checkTimeLeft && timeLeft() != Engine::TimeSpan::Zero) return false;
    Claim claim = PrepareClaim();
    reward = CompleteClaim(claim, std::move(dismissAction));
    return true;
}

// Needs a started slot, since the saved state is read without a null check; both callers test
// isStarted first.
ResearchRoom::AssignmentInfo::Claim ResearchRoom::AssignmentInfo::PrepareClaim() const {
    Claim claim;
    claim.rewards = _room->Rewards();
    IResearchRewards& rewards = *claim.rewards;
    // The level entry of the stars the research was saved with, not the current ones.
    const std::vector<ResearchAssignmentLevel>& levels = _data->levels();
    // Held inside the list at both ends: with three entries, a saved 5 gives entry 2 and a saved 0
    // gives entry 0.
    const int entryIndex = std::max(std::min(_assignment.state()->level(), static_cast<int>(levels.size())) - 1, 0);
    const ResearchAssignmentLevel& entry = levels[static_cast<std::size_t>(entryIndex)];
    claim.name = "Research '" + _data->id() + "' (level entry " + std::to_string(entryIndex) + ")";
    const IResearchAssignee* character = assignee();
    const std::optional<ResearchReward> robot =
        character ? rewards.RollRobot(*character, entry.maxStars()) : std::nullopt;
    // The bonus range follows the room's level at the time of the claim, not at the start of the
    // research.
    const ResearchRoomUpgrade& upgrade = _room->upgrades()[static_cast<std::size_t>(_room->_level)];
    const int bonusAmount = rewards.RollBonus(upgrade.minBonusBlueprint(), upgrade.maxBonusBlueprint());
    // An alternative reward of the blueprint kind absorbs the bonus: 10 with a bonus of 3 becomes
    // one reward of 13. In other cases a bonus of 1 or more stays a reward of its own, and a bonus
    // of 0 is left out.
    claim.primary = robot ? *robot : entry.alternativeReward();
    if (!robot && claim.primary.parameters() && claim.primary.parameters() == _data->bonusBlueprintType())
        claim.primary._amount += std::max(bonusAmount, 0);
    else if (bonusAmount >= 1) claim.bonus = ResearchReward{_data->bonusBlueprintType(), bonusAmount};
    if (!claim.primary.parameters() || claim.primary.amount() < 1)
        throw Engine::InvalidDataError(claim.name + ": its reward has no kind or an amount below 1");
    if (claim.bonus && !claim.bonus->parameters())
        throw Engine::InvalidDataError(claim.name + ": its bonus blueprints have no kind");
    // Both rewards are checked while the research is still saved, so a failure here leaves it to
    // be claimed later.
    rewards.CheckPayout(claim.primary);
    if (claim.bonus) rewards.CheckPayout(*claim.bonus);
    return claim;
}

ResearchReward ResearchRoom::AssignmentInfo::CompleteClaim(Claim& claim, std::function<void()> dismissAction) {
    // The clear, the character's return and the payouts reach the save together.
    _assignment.setState(std::nullopt);
    // Comes after the clear because the assignment's CanUnassign answers no while a research is
    // saved.
    _room->Assignments().UnassignAllAssignees<IResearchAssignee>(_assignment);
    for (const ResearchReward* paid : {&claim.primary, claim.bonus ? &*claim.bonus : nullptr}) {
        if (!paid) continue;
        // Each reward has its own try: the research is already cleared, so one failure must not
        // stop the other payout or the event.
        try {
            claim.rewards->Payout(*paid, Source);
        } catch (const std::exception& e) {
            _room->log().Error(claim.name + " could not pay " + std::to_string(paid->amount()) +
                               " of a reward: " + e.what());
        }
    }
    ResearchAssignmentClaimedEventArgs claimed{claim.primary.parameters(), claim.primary.amount()};
    if (claim.bonus) {
        claimed.bonusLoot = claim.bonus->parameters();
        claimed.bonusAmount = claim.bonus->amount();
    }
    // Raised after the clear and the payouts, so a listener that looks at the slot finds it free.
    _room->_assignmentClaimed.Publish(claimed);
    claim.rewards->Celebrate(claim.primary, claim.bonus, std::move(dismissAction));
    return claim.primary;
}

void ResearchRoom::AssignmentInfo::RefreshState(double percentageCompleted) {
    if (!isStarted()) return;
    const Engine::TimeSpan total = totalTime();
    const Engine::TimeSpan done =
        Engine::TimeSpan::FromMilliseconds(std::round(total.totalMilliseconds() * percentageCompleted));
    // Moves the start back by the part already done: a quarter of 8 hours puts it 2 hours before
    // now, leaving 6.
    const Engine::DateTime start = _room->Now() - done;
    _assignment.setState(Upgrades::ResearchAssignmentState(Stars(), start, start + total));
}

ResearchRoom::ResearchRoom(std::shared_ptr<RoomService> roomService, const ResearchRoomData* data, Services services)
    : HideoutRoomOf(std::move(roomService), data, "ResearchRoom"), _services(std::move(services)) {
    // A room without slots never reads the save or the clock and may be built without them.
    if (!this->data().assignments().empty()) {
        if (!_services.save) throw Engine::ArgumentNullError("save");
        if (!_services.utcNow) throw Engine::ArgumentNullError("dateTimeProvider");
    }
    Core::Timing::StaticUpdater::instance().RegisterForUpdate(this);
    for (const ResearchAssignmentData* assignment : this->data().assignments())
        if (assignment) _slots.push_back(std::make_unique<AssignmentInfo>(*this, *assignment));
    Load();
    if (AssignmentInfo* active = GetActiveResearch()) {
        // Set even when the research has already ended, so that the first DoUpdate notices the end
        // and handles the badge.
        _researching = true;
        const double total = active->totalTime().totalMilliseconds();
        // For a research of 8 hours begun 10 hours ago, the time left is 0 and the fraction 1, so
        // its start moves to 8 hours before now. The test on the total keeps the division from
        // having a zero divisor.
        if (total > 0.0) active->RefreshState(1.0 - active->timeLeft().totalMilliseconds() / total);
        else log().Error("The running research '" + active->data().id() + "' has no research time; left as saved");
    }
}

ResearchRoom::~ResearchRoom() {
    // Uses existing() with a null check, so a room destroyed when there is no updater has nothing
    // to deregister from.
    if (Core::Timing::StaticUpdater* updater = Core::Timing::StaticUpdater::existing()) updater->DeregisterUpdate(this);
}

// Asks the provider on each call and throws when it has no service, so callers can use the
// reference without a check.
Assignments::AssignmentService& ResearchRoom::Assignments() const {
    std::shared_ptr<Assignments::AssignmentService> service = _services.assignments ? _services.assignments() : nullptr;
    if (!service) throw Engine::InvalidOperationError("The research room has no assignment service.");
    return *service;
}

// Returns shared ownership, which the claim holds so that the same rewards object serves from the
// roll to the celebration.
std::shared_ptr<IResearchRewards> ResearchRoom::Rewards() const {
    std::shared_ptr<IResearchRewards> rewards = _services.rewards ? _services.rewards() : nullptr;
    if (!rewards) throw Engine::InvalidOperationError("The research room has no rewards to pay a research with.");
    return rewards;
}

// The pointers belong to the room's slots, which are made only in the constructor, and stay valid
// as long as the room does.
std::vector<ResearchAssignment*> ResearchRoom::GetAssignments() const {
    std::vector<ResearchAssignment*> assignments;
    for (const auto& slot : _slots)
        assignments.push_back(&slot->assignment());
    return assignments;
}

ResearchRoom::AssignmentInfo* ResearchRoom::GetActiveResearch() const {
    for (const auto& slot : _slots)
        if (slot->isStarted()) return slot.get();
    return nullptr;
}

const RoomEffectsStateKey* ResearchRoom::GetCurrentState() const {
    // The lock is tested first, so a locked room shows no working or finished state even with a
    // research saved.
    if (!isUnlocked()) return LockedOrDefaultState();
    if (const AssignmentInfo* active = GetActiveResearch())
        return active->timeLeft() <= Engine::TimeSpan::Zero ? data().finishedKey() : data().workingKey();
    return LockedOrDefaultState();
}

void ResearchRoom::ApplyLevel(int level) {
    // A refused level leaves the old level and multiplier in place. PrepareClaim uses _level as an
    // index without a further check, so only a checked value may be stored.
    if (!CheckLevel(level)) return;
    _level = level;
    _currentResearchTimeMultiplier = upgrades()[static_cast<std::size_t>(level)].researchTimeMultiplier();
}

void ResearchRoom::DoUpdate(float) {
    if (!_researching) return;
    const AssignmentInfo* active = GetActiveResearch();
    if (active && active->timeLeft() > Engine::TimeSpan::Zero) return;
    // Dropped before the badge is set, so each end is handled once, until NewResearchStarted
    // raises the flag again. If the research was claimed before this frame, no slot is active and
    // the badge is left alone.
    _researching = false;
    if (active && data().claimResearchBreadcrumb()) data().claimResearchBreadcrumb()->setEnabled(true);
}

void ResearchRoom::Reflect(Engine::TypeBuilder<ResearchRoom>& t) {
    t.Name("ResearchRoom").Implements<Economy::IUnlock>().Implements<IResearchRoom>();
}

} // namespace Vellgate::Hideout
