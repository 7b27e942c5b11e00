#pragma once
// The one place where currency balances are read and changed. It keeps no
// balances of its own: each is the save inventory's entry under the kind's
// stored identifier (missing reads as 0).
//
// Earn, in order: one analytics report for the whole list, then per item
// the balance change followed by onCurrencyGained(kind, count), then
// onChanged(source) once. TrySpend, in order: the whole price is checked
// (CanSpend); refused, nothing is reported or changed; otherwise one
// analytics report, per item the change followed by onCurrencySpent(item),
// then onChanged(source) once. A listener that throws is logged and the
// sequence goes on. SetCurrencyAmount and EmptyWalletOfCurrency write
// silently (no analytics, no events).
//
// Affordability looks at the list as a whole: counts are summed per kind
// before the comparison, so [coins 60, coins 60] is not affordable with
// 100; an empty list is; zero counts are allowed.
//
// Fails: an item without a kind throws ArgumentError ("type") from CanSpend,
// TrySpend and Earn before anything changes. A negative count in a price,
// or a sum beyond the 32-bit range, is logged as an error and the whole
// spend is refused: CanSpend and TrySpend answer false. An earn that would
// take a balance beyond the 32-bit range is credited up to the limit (the
// analytics report and the events carry what was credited) and the rest
// is logged as an error naming the kind: a payout is never dropped whole.

#include "economy/IsolatedEvent.h"
#include "economy/records/CurrencyItem.h"
#include "economy/records/IWallet.h"

#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Analytics {
class ISoftCurrencyAnalytics;
}
namespace Vellgate::Persistence::Save {
class ISaveGame;
}

namespace Vellgate::Economy {

class CurrencyParameters;

class Wallet final : public IWallet {
public:
    Wallet(std::shared_ptr<Persistence::Save::ISaveGame> save,
           std::shared_ptr<Analytics::ISoftCurrencyAnalytics> analytics);

    IsolatedEventView<const std::string&> onChanged() { return _onChanged.view(); }
    IsolatedEventView<CurrencyParameters&, int> onCurrencyGained() { return _onCurrencyGained.view(); }
    IsolatedEventView<const CurrencyItem&> onCurrencySpent() { return _onCurrencySpent.view(); }

    void Earn(std::string_view source, std::span<const CurrencyItem> currency);
    void Earn(std::string_view source, std::initializer_list<CurrencyItem> currency) {
        Earn(source, std::span<const CurrencyItem>(currency.begin(), currency.size()));
    }
    bool TrySpend(std::string_view source, std::string_view purchaseName,
                  std::span<const CurrencyItem> currency) override;
    bool TrySpend(std::string_view source, std::string_view purchaseName,
                  std::initializer_list<CurrencyItem> currency) {
        return TrySpend(source, purchaseName, std::span<const CurrencyItem>(currency.begin(), currency.size()));
    }

    bool CanSpend(const CurrencyItem& currency) const { return CanSpend(std::span<const CurrencyItem>(&currency, 1)); }
    bool CanSpend(std::span<const CurrencyItem> currency) const override;

    // A payout kept under a stored identifier that names no loaded kind (a
    // kind renamed in the data): credited to the balance under that
    // identifier (up to the 32-bit limit, as Earn), logged as a warning with
    // the identifier and amount; no analytics and no events, which need a
    // kind. Nothing for an amount of 0 or less.
    void EarnUnderStoredId(std::string_view source, const std::string& storedId, int amount);
    int GetCurrencyAmount(CurrencyParameters& currencyType) const override;
    void SetCurrencyAmount(const CurrencyItem& currency);
    void EmptyWalletOfCurrency(CurrencyParameters& currencyType);
#ifdef VG_DEVELOPMENT_BUILD
    // Every registered kind's balance becomes 0, silently.
    void Debug_SpendAllCurrency();
#endif

    static void Reflect(Engine::TypeBuilder<Wallet>& t);

private:
    std::shared_ptr<Persistence::Save::ISaveGame> _save;
    std::shared_ptr<Analytics::ISoftCurrencyAnalytics> _analytics;
    IsolatedEvent<const std::string&> _onChanged;
    IsolatedEvent<CurrencyParameters&, int> _onCurrencyGained;
    IsolatedEvent<const CurrencyItem&> _onCurrencySpent;
};

} // namespace Vellgate::Economy
