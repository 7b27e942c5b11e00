/*
 * Looks up a robot's level in the save on each request and works out stars, power, abilities and
 * price from it, so no second copy of the level can go stale. A purchase runs from the price
 * through the wallet to the stored level, and only then to the snapshot and the event. What is
 * kept between calls is the upgradeable state last seen and the flag derived from it. The shared
 * providers must be set through InitializeType before a robot is asked for its assignment or a
 * purchase.
 */
#include "crew/robots/RobotData.h"

#include "core/injection/LazyService.h"
#include "core/logging/Log.h"
#include "crew/RobotEvolutions.h"
#include "crew/RobotLeveledUpEventArgs.h"
#include "crew/RobotParameters.h"
#include "crew/robots/IRobotEventInvoker.h"
#include "crew/robots/RobotPresentation.h"
#include "economy/CoinParameters.h"
#include "economy/RobotBlueprintParameters.h"
#include "economy/records/IPlayerCurrencySnapshotAnalytics.h"
#include "economy/records/IWallet.h"
#include "engine/base/Errors.h"
#include "engine/base/TextFormat.h"
#include "hideout/RobotRoom.h"
#include "hideout/assignments/AssignmentService.h"
#include "persistence/save/ChangeableRobotSaveData.h"
#include "persistence/save/ChangeableVaultsSaveData.h"
#include "persistence/save/ISaveGame.h"

#include <algorithm>
#include <cmath>

namespace Vellgate::Crew::Robots {

namespace {

struct RobotTypeServices {
    Core::Injection::LazyService<Economy::IWallet> wallet;
    Core::Injection::LazyService<Hideout::Assignments::AssignmentService> assignments;
    // A plain provider, unlike its neighbours, so a change to the room's multiplier counts from
    // the next price on.
    Engine::Provider<Hideout::RobotRoom> robotRoom;
    Core::Injection::LazyService<Economy::IPlayerCurrencySnapshotAnalytics> currencySnapshots;
};

RobotTypeServices& RobotServices() {
    static RobotTypeServices services;
    return services;
}

const Core::Logging::Log& RobotLog() {
    static const std::shared_ptr<Core::Logging::Log> log = Core::Logging::Log::Create("RobotData");
    return *log;
}

// A missing provider or a provider that yields no room both mean the unchanged price, a multiplier
// of 1.
float CoinPriceMultiplier() {
    const std::shared_ptr<Hideout::RobotRoom> room = RobotServices().robotRoom ? RobotServices().robotRoom() : nullptr;
    return room ? room->coinPriceMultiplier() : 1.0f;
}

} // namespace

RobotData::RobotData(const RobotParameters* parameters, Persistence::Save::ISaveGame* save,
                     IRobotEventInvoker* robotEventInvoker)
    : _parameters(parameters), _save(save), _robotEventInvoker(robotEventInvoker) {
    // These checks come before the presentation is built and before id() is used, as both
    // dereference the parameters.
    if (!_save) throw Engine::ArgumentNullError("save");
    if (!_parameters) throw Engine::ArgumentNullError("parameters");
    if (!_robotEventInvoker) throw Engine::ArgumentNullError("robotEventInvoker");
    _presentation = std::make_unique<RobotPresentation>(*_parameters);
    const Persistence::Save::RobotState* state = robotState();
    if (!state) return;
    const RobotEvolutions* table = _parameters->levelsInfo();
    const int saved = state->level();
    if (table && table->LevelExists(Evolution, saved)) return;
    // Without a table there is no maximum to check against, so a saved level of 1 or more is kept
    // as it is.
    if (!table && saved >= 1) return;
    RobotLog().Error("The saved state for " + id() + " is invalid");
    if (saved < 1) {
        RobotLog().Error("Level <= 0. Resetting.");
        RemoveState();
    } else {
        // Its powers could not be read at all above the table.
        StoreState(state->With(maxLevel()));
    }
}

const std::string& RobotData::id() const { return _parameters->id(); }

// Points into the save's own map, so the result must not be kept across RemoveState.
const Persistence::Save::RobotState* RobotData::robotState() const {
    const auto& states = _save->robots().robots();
    if (!states) return nullptr;
    const auto found = states->find(id());
    return found == states->end() ? nullptr : &found->second;
}

void RobotData::StoreState(const Persistence::Save::RobotState& state) {
    auto& states = _save->robots().robots();
    if (!states) states.emplace();
    states->insert_or_assign(id(), state);
}

// An emptied map is dropped altogether, which returns the record to the form it has before the
// first robot.
void RobotData::RemoveState() {
    auto& states = _save->robots().robots();
    if (!states) return;
    states->erase(id());
    if (states->empty()) states.reset();
}

// No value means no saved state; level() folds that case into 0, which isUnlocked reads as locked.
std::optional<int> RobotData::robotLevel() const {
    const Persistence::Save::RobotState* state = robotState();
    return state ? std::optional<int>(state->level()) : std::nullopt;
}

int RobotData::level() const { return robotLevel().value_or(0); }

bool RobotData::isUnlocked() const { return level() > 0; }

Hideout::Assignments::IAssignment* RobotData::currentAssignment() const {
    Hideout::Assignments::IAssignment* assignment = nullptr;
    RobotServices().assignments.Get("Robots have no assignment service yet.").TryGetAssignment(*this, assignment);
    return assignment;
}

bool RobotData::isAssignable() const { return isUnlocked() && currentAssignment() == nullptr; }

// A missing or empty table gives 0, so a robot at level 0 or above has no next level and nextLevel
// returns before it dereferences the table.
int RobotData::maxLevel() const {
    const RobotEvolutions* table = _parameters->levelsInfo();
    return table && table->count() > 0 ? table->GetMaxLevel(Evolution) : 0;
}

const RobotEvolutionLevel* RobotData::nextLevel() const {
    const int current = level();
    if (current >= maxLevel()) return nullptr;
    return &_parameters->levelsInfo()->GetLevel(Evolution, current + 1);
}

int RobotData::missionPowerProvided() const {
    if (!robotState()) return 0;
    const RobotEvolutions* table = _parameters->levelsInfo();
    return table ? table->GetLevel(Evolution, level())._missionPower : 0;
}

const Abilities::EffectiveAbility* RobotData::ability() const { return _parameters->GetEffectiveAbility(stars()); }

// Capped at the last star: with a maximum level of 30, level 12 (one star) gives the ability of
// star 2, while level 30 gives star 3 again.
const Abilities::EffectiveAbility* RobotData::nextAbility() const {
    return _parameters->GetEffectiveAbility(std::min(stars() + 1, maxStars()));
}

const Hideout::ColorAffinity* RobotData::colorAffinity() const { return _parameters->colorAffinity(); }

std::optional<std::vector<Economy::CurrencyItem>> RobotData::GetCostToLevelUp() const {
    const RobotEvolutionLevel* next = nextLevel();
    if (!next) return std::nullopt;
    Economy::CurrencyParameters* own = _parameters->blueprintType();
    const float multiplier = CoinPriceMultiplier();
    // One item per currency: a level naming the generic blueprints and the
    // robot's own must be checked and spent as their sum.
    std::vector<Economy::CurrencyItem> price;
    for (const Economy::CurrencyItem& item : next->levelUpPrice()) {
        Economy::CurrencyParameters* type = item.type();
        int count = item.count();
        // A blueprint item of any robot type is charged as this robot's own; if the parameters
        // name no own type, the item keeps its type.
        if (dynamic_cast<Economy::RobotBlueprintParameters*>(type)) {
            if (own) type = own;
        } else if (dynamic_cast<Economy::CoinParameters*>(type)) {
            // Rounded up for each item before equal currencies are summed: at a multiplier of 0.5,
            // one item of 25 coins costs 13, and two such items cost 26, not 25.
            count = static_cast<int>(std::ceil(multiplier * static_cast<float>(count)));
        }
        const auto same = std::find_if(price.begin(), price.end(),
                                       [type](const Economy::CurrencyItem& other) { return other.type() == type; });
        if (same == price.end()) price.emplace_back(type, count);
        else *same = Economy::CurrencyItem(type, same->count() + count);
    }
    return price;
}

// Being on an assignment makes this false whatever the wallet holds, and the wallet is asked only
// when there is a price.
bool RobotData::canLevelUp() const {
    if (!isAssignable()) return false;
    const auto price = GetCostToLevelUp();
    return price && RobotServices().wallet.Get("Robots have no wallet yet.").CanSpend(*price);
}

// The price is handed back even when the assignment or the wallet refuses the purchase, so the
// caller can show it; it is empty only when there is no next level.
bool RobotData::TryLevelUp(std::optional<std::vector<Economy::CurrencyItem>>& costToLevelUp) {
    costToLevelUp = GetCostToLevelUp();
    if (!costToLevelUp) return false;
    if (currentAssignment()) return false;
    const int newLevel = level() + 1;
    const std::string purchaseName = Engine::Format("{0} Level {1}", id(), newLevel);
    // The spend comes before the store, so a refused payment leaves the level untouched.
    if (!RobotServices().wallet.Get("Robots have no wallet yet.").TrySpend(WalletSource, purchaseName, *costToLevelUp))
        return false;
    StoreState(Persistence::Save::RobotState(newLevel));
    // Records the new state without raising the flag: a robot that can afford yet another level
    // right after a purchase is not announced as newly upgradeable.
    _canUpgrade = UpgradeableNow();
    RobotServices()
        .currencySnapshots.Get("Robots have no currency snapshots yet.")
        .LogSnapshot(Economy::PlayerCurrencySnapshotTrigger::RobotLeveledUp);
    // Raised last, so listeners that read the robot through the arguments find the new level
    // already stored.
    _robotEventInvoker->InvokeRobotLeveledUp(RobotLeveledUpEventArgs{this});
    return true;
}

// A robot that has a state is left alone, so a repeated unlock neither resets its level nor raises
// the event again.
void RobotData::Unlock() {
    if (robotState()) return;
    const auto& states = _save->robots().robots();
    // Must be tested before StoreState, which adds this robot to the map and would make the first
    // unlock look like a later one.
    if (!states || states->empty()) _save->vaults().setFirstRobotUnlockUnseen(true);
    StoreState(Persistence::Save::RobotState(1));
    _robotEventInvoker->OnRobotUnlocked(*this);
}

// Reading has a side effect: the flag is refreshed first, so the answer reflects the wallet and
// the assignment of this moment.
bool RobotData::newlyUpgradeable() {
    RefreshNewlyUpgradable();
    return _newlyUpgradeable;
}

// Works on the change between two checks. An affordable robot sent on an assignment loses the flag
// at the next check, and gains it again at the first check after its return if it can still pay.
void RobotData::RefreshNewlyUpgradable() {
    const std::optional<bool> before = _canUpgrade;
    const bool now = UpgradeableNow();
    _canUpgrade = now;
    if (_newlyUpgradeable) {
        if (!now) _newlyUpgradeable = false;
    } else if (now && !before.value_or(false)) {
        _newlyUpgradeable = true;
    }
}

// Stores the present state as already known, so the flag comes back only after a check has found
// the robot not upgradeable in between.
void RobotData::WasSeen() {
    _canUpgrade = UpgradeableNow();
    _newlyUpgradeable = false;
}

void RobotData::InitializeType(Engine::Provider<Economy::IWallet> wallet,
                               Engine::Provider<Hideout::Assignments::AssignmentService> assignments,
                               Engine::Provider<Hideout::RobotRoom> robotRoom,
                               Engine::Provider<Economy::IPlayerCurrencySnapshotAnalytics> currencySnapshots) {
    // Replaces the whole struct, so nothing set by an earlier call stays in use.
    RobotServices() = RobotTypeServices{{std::move(wallet), nullptr},
                                        {std::move(assignments), nullptr},
                                        std::move(robotRoom),
                                        {std::move(currencySnapshots), nullptr}};
}

// Defined here because the unique_ptr needs the complete RobotPresentation to delete it, and the
// header only declares that class.
RobotData::~RobotData() = default;

UI::Presentation::IAssigneePresentation* RobotData::presentation() const { return _presentation.get(); }

void RobotData::ResetTypeForTests() { RobotServices() = RobotTypeServices{}; }

} // namespace Vellgate::Crew::Robots
