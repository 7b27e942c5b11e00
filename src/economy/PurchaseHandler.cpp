/*
 * Sells the powerup upgrade tiers and records what the player owns. The constructor registers the
 * tiers by id and, if that went without errors, removes owned ids that the catalogue no longer
 * knows. A purchase passes CanAttemptBuy, then pays from the wallet, then adds the item to the
 * save's inventory, and after that tells the caller and the subscribers. The set of ids in
 * progress keeps a purchase from starting again while its own callbacks run.
 */
#include "economy/PurchaseHandler.h"

#include "core/logging/Log.h"
#include "economy/CurrencyData.h"
#include "economy/CurrencyParameters.h"
#include "economy/PurchaseData.h"
#include "economy/Wallet.h"
#include "economy/records/Purchaseable.h"
#include "engine/base/Errors.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/reflect/TypeRegistry.h"
#include "persistence/save/ISaveGame.h"
#include "persistence/save/Inventory.h"

#include <algorithm>
#include <cctype>
#include <typeindex>

namespace Vellgate::Economy {

namespace {

const Core::Logging::Log& ClassLog() {
    static const std::shared_ptr<Core::Logging::Log> log = Core::Logging::Log::Create("PurchaseHandler");
    return *log;
}

// Returns pointers into the given vector, not copies. The tier lists must not grow, shrink or be
// replaced once registered, or the catalogue's pointers dangle.
template <class Tier>
std::vector<Purchaseable*> Items(std::vector<Tier>& tiers) {
    std::vector<Purchaseable*> items;
    for (Tier& tier : tiers)
        items.push_back(&tier);
    return items;
}

// An empty id counts as unset too, because all_of is true for an empty range. The character is
// taken as unsigned char since isspace is undefined for negative values.
bool IsUnset(const std::string& id) {
    return id == Purchaseable::NotSetId ||
           std::all_of(id.begin(), id.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

// Falls back to the implementation's own type name when the class is not in the registry, so the
// log line still names something.
std::string FullClassName(const Purchaseable& item) {
    const Engine::TypeInfo* info = Engine::TypeRegistry::Default().Find(std::type_index(typeid(item)));
    return info ? info->fullName() : typeid(item).name();
}

// Releases the in-flight mark however the purchase ends.
struct InFlight {
    // A reference to the handler's set, so the mark must not outlive the handler; the id is a copy
    // of its own.
    std::set<std::string>& ids;
    std::string id;
    ~InFlight() { ids.erase(id); }
};

} // namespace

// The currency data is accepted but not used; the parameter matches the constructor signature
// given in Reflect.
PurchaseHandler::PurchaseHandler(std::shared_ptr<PurchaseData> data, std::shared_ptr<Wallet> wallet,
                                 std::shared_ptr<Persistence::Save::ISaveGame> save, std::shared_ptr<CurrencyData>)
    : _data(std::move(data)), _wallet(std::move(wallet)), _save(std::move(save)) {
    if (!_data) throw Engine::ArgumentNullError("data");
    if (!_wallet) throw Engine::ArgumentNullError("wallet");
    if (!_save) throw Engine::ArgumentNullError("save");
    // A reference is needed here, because the catalogue stores addresses of tiers inside this
    // data. The handler's shared ownership of _data keeps them alive.
    auto& u = _data->_upgrades;
    Register(Items(u.coinMagnet.duration.tiers));
    Register(Items(u.coinMultiplier.duration.tiers));
    Register(Items(u.doubleJump.duration.tiers));
    Register(Items(u.scoreBoost.power.tiers));
    Register(Items(u.scoreBoost.duration.tiers));
    Register(Items(u.shield.duration.tiers));
    Register(Items(u.droneRide.duration.tiers));
    Register(Items(u.droneRide.allowedHits.tiers));
    Register(Items(u.speedSuit.duration.tiers));
    Register(Items(u.slowFall.duration.tiers));
    Register(Items(u.powerGloves.duration.tiers));
    // An item whose registration failed is absent from the catalogue and would look stale.
    // Skipping the removal then keeps a set-up mistake from deleting what the player owns.
    if (_registrationFailed)
        ClassLog().Error("The catalogue set-up has errors; owned items without a catalogue entry are kept.");
    else RemoveStaleOwnership();
}

void PurchaseHandler::Register(const std::vector<Purchaseable*>& items) {
    for (Purchaseable* item : items)
        Register(*item);
}

// A refused item is logged and sets _registrationFailed, and the loop over the others goes on, so
// one start reports all the mistakes.
void PurchaseHandler::Register(Purchaseable& item) {
    const std::string id = item.id();
    if (IsUnset(id)) {
        std::string prices;
        for (const CurrencyItem& price : item.price()) {
            if (!prices.empty()) prices += ",";
            prices += price.ToString();
        }
        ClassLog().Error("Purchaseable id is not set for '" + FullClassName(item) + "', with price: " + prices);
        _registrationFailed = true;
        return;
    }
    // The first item with an id stays registered; a later one with the same id is left out.
    if (_idToPurchaseables.contains(id)) {
        ClassLog().Error("Purchaseable with id '" + id + "' has already been registered, check setup!");
        _registrationFailed = true;
        return;
    }
    _idToPurchaseables.insert_or_assign(id, &item);
}

void PurchaseHandler::RemoveStaleOwnership() {
    Persistence::Save::Inventory& inventory = _save->inventory();
    // The ids are collected first and removed afterwards, so the inventory is not changed while it
    // is being iterated.
    std::vector<std::string> stale;
    for (const auto& [id, count] : inventory.GetOwnedItemsEnumerator())
        if (!_idToPurchaseables.contains(id)) stale.push_back(id);
    for (const std::string& id : stale)
        inventory.RemoveItem(id);
}

bool PurchaseHandler::IsOwned(const IOwnedItem& item) const { return IsOwned(item.id()); }

bool PurchaseHandler::IsOwned(std::string_view id) const { return _save->inventory().HasItem(id); }

// Says whether the item may be bought, leaving the price to HasCurrencyFor. If tier 2 requires
// tier 1, it is refused until tier 1 is owned. An unregistered item or requirement is logged as an
// error, whereas an item already owned, a purchase in progress or a requirement not yet owned just
// gives false.
bool PurchaseHandler::CanAttemptBuy(const Purchaseable& item) const {
    const std::string id = item.id();
    if (!_idToPurchaseables.contains(id)) {
        ClassLog().Error("Attempted to buy item with id \"" + id +
                         "\" that was not registered as a purchaseable - did you remember to register it in "
                         "PurchaseHandler.Init?");
        return false;
    }
    if (IsOwned(id) || _purchasing.contains(id)) return false;
    for (const std::string& required : item.requiredIds()) {
        if (!_idToPurchaseables.contains(required)) {
            ClassLog().Error("Item '" + id + "' requires '" + required + "', which is not a registered purchaseable");
            return false;
        }
        if (!IsOwned(required)) return false;
    }
    return true;
}

bool PurchaseHandler::HasCurrencyFor(const Purchaseable& item) const { return _wallet->CanSpend(item.price()); }

// One of the three callbacks is called per attempt. An empty failed is allowed; the other two are
// called without a test, so callers must supply them.
void PurchaseHandler::Purchase(Purchaseable& item, std::string_view source,
                               const std::function<void(Purchaseable&)>& succeeded, const std::function<void()>& failed,
                               const std::function<void(Purchaseable&)>& notEnoughCurrency) {
    const std::string id = item.id();
    if (!CanAttemptBuy(item)) {
        ClassLog().Error("Failed to purchase item " + id +
                         ": attempting to purchase non-consumable multiple times, or an item which has other "
                         "required items");
        if (failed) failed();
        return;
    }
    // The mark is set before the wallet is touched and is released when the method is left, by
    // return or by exception. A callback that tries to buy the same item again is therefore
    // refused.
    _purchasing.insert(id);
    InFlight mark{_purchasing, id};
    if (!_wallet->TrySpend(source, id, item.price())) {
        notEnoughCurrency(item);
        return;
    }
    // Ownership is recorded after the payment and before the callbacks, so IsOwned already gives
    // true inside succeeded and for the subscribers, which are told last.
    _save->inventory().AddItem(id, 1);
    succeeded(item);
    _onItemPurchased.Publish(item);
}

void PurchaseHandler::Reflect(Engine::TypeBuilder<PurchaseHandler>& t) {
    // The names stand in the order of the constructor's parameters, so both lists have to change
    // together.
    t.Name("PurchaseHandler")
        .Constructor<std::shared_ptr<PurchaseData>, std::shared_ptr<Wallet>,
                     std::shared_ptr<Persistence::Save::ISaveGame>, std::shared_ptr<CurrencyData>>(
            {"data", "wallet", "saveGame", "currencyData"});
}

} // namespace Vellgate::Economy
