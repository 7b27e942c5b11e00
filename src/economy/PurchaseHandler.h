#pragma once
// Sells catalogue items that are bought once and then owned (the tiers of
// the powerup upgrades). The catalogue is registered once, in the
// constructor, from the purchase data's eleven tier lists in a fixed order;
// ownership is the inventory's owned-item count (> 0).
//
// Registration logs, at error level, an id registered twice (the first item
// keeps it) and an item whose id is not set (skipped). Only when it logged
// nothing are owned ids that no catalogue item has removed from the save,
// so a broken or partial catalogue never costs the player what they own.
//
// TryPurchase, in order: CanAttemptBuy refused -> logged error, failed();
// the wallet cannot pay -> notEnoughCurrency(item) only; otherwise one
// owned count is added, succeeded(item), then onItemPurchased(item). An
// item is refused while its own purchase is under way (a wallet listener
// buying it again pays nothing), so one tier is paid at most once.
//
// Fails: buying an unregistered item, or one whose required id is not
// registered, is logged and refused (never a lookup error).

#include "engine/base/Event.h"
#include "engine/base/OrderedMap.h"

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Persistence::Save {
class ISaveGame;
}

namespace Vellgate::Economy {

class CurrencyData;
class IOwnedItem;
class Purchaseable;
class PurchaseData;
class Wallet;

class PurchaseHandler {
public:
    PurchaseHandler(std::shared_ptr<PurchaseData> data, std::shared_ptr<Wallet> wallet,
                    std::shared_ptr<Persistence::Save::ISaveGame> save, std::shared_ptr<CurrencyData> currencyData);

    Engine::EventView<Purchaseable&> onItemPurchased() { return _onItemPurchased.view(); }

    bool IsOwned(const IOwnedItem& item) const;
    bool IsOwned(std::string_view id) const;
    bool CanAttemptBuy(const Purchaseable& item) const;
    bool HasCurrencyFor(const Purchaseable& item) const;

    // Any callback may be empty.
    template <class T>
    void TryPurchase(T& item, std::string_view source, std::function<void(T&)> succeeded, std::function<void()> failed,
                     std::function<void(T&)> notEnoughCurrency) {
        Purchase(
            item, source,
            [&](Purchaseable&) {
                if (succeeded) succeeded(item);
            },
            failed,
            [&](Purchaseable&) {
                if (notEnoughCurrency) notEnoughCurrency(item);
            });
    }

    // The registered catalogue, in registration order.
    const Engine::OrderedMap<std::string, Purchaseable*>& registeredItems() const { return _idToPurchaseables; }

    static void Reflect(Engine::TypeBuilder<PurchaseHandler>& t);

private:
    void Register(const std::vector<Purchaseable*>& items);
    void Register(Purchaseable& item);
    void RemoveStaleOwnership();
    void Purchase(Purchaseable& item, std::string_view source, const std::function<void(Purchaseable&)>& succeeded,
                  const std::function<void()>& failed, const std::function<void(Purchaseable&)>& notEnoughCurrency);

    std::shared_ptr<PurchaseData> _data;
    std::shared_ptr<Wallet> _wallet;
    std::shared_ptr<Persistence::Save::ISaveGame> _save;
    Engine::OrderedMap<std::string, Purchaseable*> _idToPurchaseables;
    std::set<std::string> _purchasing;
    bool _registrationFailed = false;
    Engine::Event<Purchaseable&> _onItemPurchased;
};

} // namespace Vellgate::Economy
