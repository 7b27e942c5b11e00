/*
 * Keeps the daily crate grid in step with the saved record, and opens crates against hammers from
 * the wallet. The record is the source of truth; _currentLootTable is a resolved copy that must be
 * rebuilt whenever the record's grid is replaced. Ticks, index queries and the onboarding step
 * lead to VerifyLootTable, which decides whether a new grid is due. Index queries go through
 * VerifyCrateIndex first, so a grid may be replaced before the query is answered.
 */
#include "liveops/services/progression/DroneDeliveryManager.h"

#include "analytics/IDailyMenuAnalytics.h"
#include "core/logging/Log.h"
#include "core/timing/StaticUpdater.h"
#include "core/util/IsolatedRandomStream.h"
#include "core/util/LocalDay.h"
#include "economy/CurrencyLootParameters.h"
#include "economy/CurrencyParameters.h"
#include "economy/FixedAmountLootTable.h"
#include "economy/LootParameters.h"
#include "economy/RequiredArgument.h"
#include "economy/UnlockableLootParameters.h"
#include "economy/Wallet.h"
#include "engine/base/Errors.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneManager.h"
#include "liveops/services/progression/DroneDeliveryData.h"
#include "onboarding/OnboardingSaveKey.h"
#include "online/IDateTimeProvider.h"
#include "persistence/save/ChangeableDroneDeliverySaveData.h"
#include "persistence/save/ISaveGame.h"
#include "ui/menu/BreadcrumbAsset.h"

#include <fmt/format.h>

namespace Vellgate::LiveOps::Progression {

namespace {

const Core::Logging::Log& ManagerLog() {
    static const std::shared_ptr<Core::Logging::Log> log = Core::Logging::Log::Create("DroneDeliveryManager");
    return *log;
}

} // namespace

DroneDeliveryManager::DroneDeliveryManager(std::shared_ptr<DroneDeliveryData> data,
                                           std::shared_ptr<Persistence::Save::ISaveGame> saveGame,
                                           std::shared_ptr<Economy::Wallet> wallet,
                                           std::shared_ptr<Online::IDateTimeProvider> dateTimeProvider,
                                           std::shared_ptr<Analytics::IDailyMenuAnalytics> dailyMenuAnalytics)
    : _data(Economy::Required(std::move(data), "data")), _saveGame(Economy::Required(std::move(saveGame), "saveGame")),
      _wallet(Economy::Required(std::move(wallet), "wallet")),
      _dateTimeProvider(Economy::Required(std::move(dateTimeProvider), "dateTimeProvider")),
      _analytics(Economy::Required(std::move(dailyMenuAnalytics), "dailyMenuAnalytics")) {
    if (droneDeliveryUnlocked()) VerifyLootTable();
    else if (_data->requiredOnboarding)
        _unlockSubscription = _data->requiredOnboarding->onCompleted().Subscribe([this] { VerifyLootTable(); });
    // Read after the verification above, because a new grid empties the hammers and the remembered
    // count has to start from what is left.
    _lastHammerCount = HammerCount();
    _newHammersSeen = _lastHammerCount == 0;
    _walletSubscription = _wallet->onChanged().Subscribe([this](const std::string&) { OnWalletChanged(); });
    // Registration comes last, when the members DoUpdate relies on are set.
    if (Engine::SceneManager::active()) Core::Timing::StaticUpdater::instance().RegisterForUpdate(this);
}

DroneDeliveryManager::~DroneDeliveryManager() {
    // Uses existing() and checks for null, so destruction also works when there is no updater to
    // deregister from.
    if (Core::Timing::StaticUpdater* updater = Core::Timing::StaticUpdater::existing()) updater->DeregisterUpdate(this);
}

Persistence::Save::ChangeableDroneDeliverySaveData& DroneDeliveryManager::save() const {
    return _saveGame->droneDelivery();
}

int DroneDeliveryManager::crateCount() const { return _data->crateCount(); }
int DroneDeliveryManager::gridWidth() const { return _data->width; }
int DroneDeliveryManager::gridHeight() const { return _data->height; }
int DroneDeliveryManager::maxHammerSpawnsAtOneTime() const { return _data->maxHammerSpawnsAtOneTime; }

bool DroneDeliveryManager::droneDeliveryUnlocked() const {
    return _data->requiredOnboarding && _data->requiredOnboarding->completed();
}

bool DroneDeliveryManager::droneDeliveryComplete() const {
    if (!droneDeliveryUnlocked()) return false;
    auto& opened = save().openedDroneDeliveries();
    // A flag without a value counts as closed. With no flags at all the loop finds nothing closed
    // and the result is true.
    for (const auto& flag : opened)
        if (!flag.value_or(false)) return false;
    return true;
}

// Each hammer n adds requiredRunTimeIncrease plus n times requiredRunTimeIncreasePerHammer. With
// the default data, count 0 needs 30, count 1 needs 30 + 34 = 64 and count 2 needs 64 + 38 = 102.
// A negative count gives 0.
float DroneDeliveryManager::GetRequiredRunTimeForHammerSpawn(int currentHammerCount) const {
    if (currentHammerCount < 0) return 0.0f;
    // Summed from R(0) upward in single precision, in the order the
    // recurrence adds its terms.
    float required = _data->minimumRequiredRunTimeForHammerSpawn;
    for (int n = 1; n <= currentHammerCount; ++n)
        required += _data->requiredRunTimeIncrease + _data->requiredRunTimeIncreasePerHammer * static_cast<float>(n);
    return required;
}

Economy::LootParameters* DroneDeliveryManager::requiredUnlock() const { return _data->requiredUnlock; }

bool DroneDeliveryManager::droneDeliveryTabSeenAfterUnlock() const { return save().droneDeliveryTabSeenAfterUnlock(); }

void DroneDeliveryManager::setDroneDeliveryTabSeenAfterUnlock(bool value) {
    save().setDroneDeliveryTabSeenAfterUnlock(value);
}

bool DroneDeliveryManager::crateShufflingSeenForCurrentLoot() const {
    return save().crateShufflingSeenForCurrentLoot();
}

void DroneDeliveryManager::setCrateShufflingSeenForCurrentLoot(bool value) {
    save().setCrateShufflingSeenForCurrentLoot(value);
}

Engine::DateTime DroneDeliveryManager::expireTime() const { return save().droneDeliveryExpireTime(); }

int DroneDeliveryManager::HammerCount() const {
    Economy::CurrencyParameters* hammers = _data->hammerCurrency ? _data->hammerCurrency->currencyType() : nullptr;
    return hammers ? _wallet->GetCurrencyAmount(*hammers) : 0;
}

// Tests only the expiry on each tick; a grid whose size no longer fits is noticed by the other
// callers of VerifyLootTable.
void DroneDeliveryManager::DoUpdate(float) {
    if (droneDeliveryUnlocked() &&
        Core::Util::LocalDay::HasPassed(save().droneDeliveryExpireTime(), _dateTimeProvider->now()))
        VerifyLootTable();
}

// Returns true only when a new grid was rolled. The clock is read once, so the expiry test, the
// random seed and the next expiry all rest on the same moment.
bool DroneDeliveryManager::VerifyLootTable() {
    const Engine::DateTime now = _dateTimeProvider->now();
    if (!droneDeliveryUnlocked()) {
        GetCurrentLootTable();
        return false;
    }
    auto& record = save();
    const bool expired = Core::Util::LocalDay::HasPassed(record.droneDeliveryExpireTime(), now);
    // A saved grid of 9 crates no longer fits once the data says 4 x 3, so it is replaced even
    // before its expiry.
    const bool fits = static_cast<int>(record.droneDeliveryLootTable().size()) == crateCount();
    if (!expired && fits) {
        GetCurrentLootTable();
        return false;
    }
    // MinValue or an empty table means there is no earlier grid to report. The report has to go
    // out before SetLootTable and the emptying of the wallet, as it reads the old flags, loot and
    // hammer count.
    if (record.droneDeliveryExpireTime() != Engine::DateTime::MinValue && !record.droneDeliveryLootTable().empty())
        SendReport();
    const Engine::DateTime expiry = Core::Util::LocalDay::NextMidnight(now);
    std::vector<Persistence::Save::RewardItem> items;
    {
        // The seed comes from the current time, and the block ends the stream right after the
        // roll, before the record is changed.
        const Core::Util::IsolatedRandomStream stream(now.ticks());
        items = _data->GenerateLootTable();
    }
    record.SetLootTable(std::move(items), expiry);
    // Rebuilt explicitly, because GetCurrentLootTable compares sizes only: a new 9-crate grid
    // would pass for the old one and its stale rewards would be shown and paid.
    RegenerateCurrentLootTable();
    Economy::CurrencyParameters* hammers = _data->hammerCurrency ? _data->hammerCurrency->currencyType() : nullptr;
    if (hammers) _wallet->EmptyWalletOfCurrency(*hammers);
    record.setCrateShufflingSeenForCurrentLoot(false);
    return true;
}

void DroneDeliveryManager::SendReport() {
    // After a start with an already expired grid nothing has been resolved yet, so the old record
    // is resolved here first.
    if (!_currentBuilt) RegenerateCurrentLootTable();
    std::vector<bool> opened;
    for (const auto& flag : save().openedDroneDeliveries())
        opened.push_back(flag.value_or(false));
    std::vector<std::optional<std::string>> loot;
    // Empty crates are reported as nullopt instead of being skipped, so that positions in both
    // lists refer to the same crates.
    for (const auto& crate : _currentLootTable)
        loot.push_back(crate ? std::optional<std::string>(crate->ToString()) : std::nullopt);
    _analytics->LogDroneDeliveryReport(opened, loot, HammerCount());
}

// Returns a reference to the member, which the next regeneration refills. While the feature is
// locked the table is handed out as it is, without a rebuild.
const std::vector<std::optional<Economy::Loot>>& DroneDeliveryManager::GetCurrentLootTable() {
    if (!droneDeliveryUnlocked()) return _currentLootTable;
    if (_currentBuilt && _currentLootTable.size() == save().droneDeliveryLootTable().size()) return _currentLootTable;
    RegenerateCurrentLootTable();
    return _currentLootTable;
}

// Built once from the reward table and then kept, so later changes to the table's entries are not
// picked up. The flag, not the map's size, marks it as built, so a table without entries is not
// scanned again. If two entries share an id, the later one wins.
const std::map<std::string, Economy::LootParameters*>& DroneDeliveryManager::lootParamLookup() {
    if (!_lookupBuilt) {
        _lookupBuilt = true;
        if (_data->rewardTable)
            for (const auto& entry : _data->rewardTable->entries())
                if (auto* kind = entry.lootParameters()) _lootParamLookup[kind->serializableId()] = kind;
    }
    return _lootParamLookup;
}

// Keeps one entry per stored item, so indexes match the record. An item with count 3 and fallback
// amount 50 becomes 3 of its kind if the id is known, else 50 of the fallback reward; a count
// below 1 stays empty.
void DroneDeliveryManager::RegenerateCurrentLootTable() {
    const auto& lookup = lootParamLookup();
    _currentLootTable.clear();
    for (const auto& item : save().droneDeliveryLootTable()) {
        std::optional<Economy::Loot> crate;
        if (item.rewardCount >= 1) {
            const auto found = lookup.find(item.rewardID);
            if (found != lookup.end()) crate.emplace(found->second, item.rewardCount);
            else if (_data->fallBackReward && item.fallBackRewardAmount >= 1)
                crate.emplace(_data->fallBackReward, item.fallBackRewardAmount);
            else
                ManagerLog().Error(fmt::format("Crate {0} ({1}) has no fallback reward to pay; it stays empty",
                                               _currentLootTable.size(), item.rewardID));
        }
        _currentLootTable.push_back(std::move(crate));
    }
    _currentBuilt = true;
}

// Verifies the grid before testing the range, so the index is judged against the grid now in
// force. The second bound protects the direct indexing into the opened flags by the callers.
bool DroneDeliveryManager::VerifyCrateIndex(int index) {
    if (!droneDeliveryUnlocked()) return false;
    VerifyLootTable();
    return index >= 0 && index < crateCount() &&
           static_cast<std::size_t>(index) < save().openedDroneDeliveries().size();
}

// An empty crate and an invalid index both give nullopt. A crate that is already open still shows
// its loot.
std::optional<Economy::Loot> DroneDeliveryManager::GetLootAt(int index) {
    if (!VerifyCrateIndex(index)) return std::nullopt;
    const auto& table = GetCurrentLootTable();
    return static_cast<std::size_t>(index) < table.size() ? table[static_cast<std::size_t>(index)] : std::nullopt;
}

bool DroneDeliveryManager::IsCrateOpen(int index) {
    // The order matters: the flag is read only after the check has passed, from the record as it
    // stands after a possible new grid.
    return VerifyCrateIndex(index) && save().openedDroneDeliveries()[static_cast<std::size_t>(index)].value_or(false);
}

// If the check rolls a new grid, the hammers are emptied with it, so the spend below works on the
// new day's balance.
std::optional<Economy::Loot> DroneDeliveryManager::OpenCrate(int index) {
    if (!VerifyCrateIndex(index)) return std::nullopt;
    const auto crate = static_cast<std::size_t>(index);
    if (save().openedDroneDeliveries()[crate].value_or(false)) return std::nullopt;
    Economy::CurrencyParameters* hammers = _data->hammerCurrency ? _data->hammerCurrency->currencyType() : nullptr;
    if (!hammers) return std::nullopt;
    const auto& table = GetCurrentLootTable();
    // Held by value, so the payout keeps this reward even if a listener called during the spend or
    // the event causes the table to be rebuilt.
    const std::optional<Economy::Loot> loot = crate < table.size() ? table[crate] : std::nullopt;
    // A reward that cannot be paid throws here, before the hammer is spent.
    if (loot) loot->CheckPayout();
    if (!_wallet->TrySpend(Source, PurchaseName, {Economy::CurrencyItem(hammers, 1)})) return std::nullopt;
    // The hammer is spent: from here the crate is open, so no later call
    // pays it again.
    save().openedDroneDeliveries()[crate] = true;
    // Raised after the flag is set and before the payout: a listener that asks IsCrateOpen sees
    // the crate open, while its reward is not yet paid.
    _crateOpened.Publish();
    // An empty crate has still cost its hammer. The return value is the same as for a refusal; the
    // event and the open flag tell the two apart.
    if (!loot) return std::nullopt;
    return loot->Payout(Source);
}

// Runs for changes of any currency, so it compares hammer counts instead of trusting the event.
// Going from 2 to 3 marks new hammers; going from 3 to 2 only updates the remembered count.
void DroneDeliveryManager::OnWalletChanged() {
    const int count = HammerCount();
    if (count > _lastHammerCount) {
        _newHammersSeen = false;
        if (_data->newHammersBreadcrumb) _data->newHammersBreadcrumb->setEnabled(true);
    }
    _lastHammerCount = count;
}

void DroneDeliveryManager::Reflect(Engine::TypeBuilder<DroneDeliveryManager>& t) {
    // The names stand in the order of the constructor's parameters and must be kept in step with
    // it.
    t.Name("DroneDeliveryManager")
        .Implements<IDroneDeliveryManager>()
        .Constructor<std::shared_ptr<DroneDeliveryData>, std::shared_ptr<Persistence::Save::ISaveGame>,
                     std::shared_ptr<Economy::Wallet>, std::shared_ptr<Online::IDateTimeProvider>,
                     std::shared_ptr<Analytics::IDailyMenuAnalytics>>(
            {"data", "saveGame", "wallet", "dateTimeProvider", "dailyMenuAnalytics"});
}

} // namespace Vellgate::LiveOps::Progression
