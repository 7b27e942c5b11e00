/*
 * Changes balances in the save inventory and tells analytics and listeners about it. Earn and
 * TrySpend share one path: validate the list, report it to analytics, write and publish item by
 * item, then close with onChanged. Their range and affordability checks work on totals per kind,
 * while the writes go by single items, so events follow the order of the caller's list. The
 * setters and EarnUnderStoredId write straight to the inventory and publish nothing.
 */
#include "economy/Wallet.h"

#include "analytics/ISoftCurrencyAnalytics.h"
#include "core/logging/Log.h"
#include "economy/CurrencyParameters.h"
#include "engine/base/Errors.h"
#include "engine/reflect/TypeBuilder.h"
#include "persistence/save/ISaveGame.h"
#include "persistence/save/Inventory.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace Vellgate::Economy {

namespace {

const std::shared_ptr<Core::Logging::Log>& ClassLog() {
    static const std::shared_ptr<Core::Logging::Log> log = Core::Logging::Log::Create("Wallet");
    return log;
}

// Held as long long so that sums of counts can be compared with the int limits before they are
// narrowed.
constexpr long long IntMin = std::numeric_limits<int>::min();
constexpr long long IntMax = std::numeric_limits<int>::max();

struct KindTotal {
    CurrencyParameters* kind;
    long long total;
};

// Has to run before TotalsByKind and the loops of Earn and CanSpend, which use an item's kind
// without testing it for null.
void RequireKinds(std::span<const CurrencyItem> currency) {
    for (const CurrencyItem& item : currency)
        if (!item.type()) throw Engine::ArgumentError("The currency item has no currency kind.", "type");
}

// Sums per kind in first-seen order (few kinds per list: a linear scan).
std::vector<KindTotal> TotalsByKind(std::span<const CurrencyItem> currency) {
    std::vector<KindTotal> totals;
    for (const CurrencyItem& item : currency) {
        // Kinds are matched by pointer, not by identifier: [coins 60, gems 5, coins 40] gives
        // coins 100, then gems 5.
        auto it = std::find_if(totals.begin(), totals.end(), [&](const KindTotal& t) { return t.kind == item.type(); });
        if (it == totals.end()) totals.push_back({item.type(), item.count()});
        else it->total += item.count();
    }
    return totals;
}

std::string ListText(std::span<const CurrencyItem> currency) {
    std::string text;
    for (const CurrencyItem& item : currency) {
        if (!text.empty()) text += ",";
        text += item.ToString();
    }
    return text;
}

} // namespace

Wallet::Wallet(std::shared_ptr<Persistence::Save::ISaveGame> save,
               std::shared_ptr<Analytics::ISoftCurrencyAnalytics> analytics)
    : _save(std::move(save)), _analytics(std::move(analytics)), _onChanged(ClassLog(), "onChanged"),
      _onCurrencyGained(ClassLog(), "onCurrencyGained"), _onCurrencySpent(ClassLog(), "onCurrencySpent") {
    // Tests the members, because the parameters have already been moved from and would be null
    // here.
    if (!_save) throw Engine::ArgumentNullError("save");
    if (!_analytics) throw Engine::ArgumentNullError("analytics");
}

void Wallet::Earn(std::string_view source, std::span<const CurrencyItem> currency) {
    RequireKinds(currency);
    Persistence::Save::Inventory& inventory = _save->inventory();
    // A payout is never dropped: what would take a balance past the 32-bit
    // range is credited up to the limit and the rest is logged, so a run's
    // coins reach the wallet even beside a balance near the top.
    std::vector<CurrencyItem> clamped;
    // Looks for kinds whose new balance would leave the int range and cuts their items down in
    // list order. With a balance of 2147483597 and items of 30 and 40, the first is credited in
    // full and reaches 2147483627; the second is cut to 20 and reaches 2147483647, leaving 20 to
    // be logged.
    for (const KindTotal& t : TotalsByKind(currency)) {
        const long long before = inventory.GetCurrencyCount(t.kind->serializableId());
        const long long after = before + t.total;
        if (after >= IntMin && after <= IntMax) continue;
        // Copied once, at the first kind that leaves the range; further such kinds edit the same
        // copy, so earlier cuts are kept.
        if (clamped.empty()) clamped.assign(currency.begin(), currency.end());
        const long long limit = after > IntMax ? IntMax : IntMin;
        long long balance = before;
        for (CurrencyItem& item : clamped) {
            if (item.type() != t.kind) continue;
            const long long next = std::clamp(balance + item.count(), IntMin, IntMax);
            // The balance is already within range, so clamping can only shrink the step: the
            // difference is no larger in size than the item's own count and fits an int.
            item = CurrencyItem(item.type(), static_cast<int>(next - balance));
            balance = next;
        }
        ClassLog()->Error("Earn from " + std::string(source) + " of " + ListText(currency) + " stops " +
                          t.kind->serializableId() + " at " + std::to_string(limit) + ": " +
                          std::to_string(after - limit) + " beyond the 32-bit range not credited");
    }
    // A view either of the caller's list or of the local copy, which therefore has to live until
    // the end of the method.
    const std::span<const CurrencyItem> credited = clamped.empty() ? currency : std::span<const CurrencyItem>(clamped);
    _analytics->SoftCurrencyEarned(source, credited);
    for (const CurrencyItem& item : credited) {
        const std::string& id = item.type()->serializableId();
        // The balance is read again for each item, so a kind listed twice adds up: from 0, items
        // of 60 and 60 give 60, then 120.
        inventory.SetCurrencyCount(id, inventory.GetCurrencyCount(id) + item.count());
        _onCurrencyGained.Publish(*item.type(), item.count());
    }
    // Also reached with an empty list, which still produces the analytics report and this event.
    _onChanged.Publish(std::string(source));
}

bool Wallet::CanSpend(std::span<const CurrencyItem> currency) const {
    RequireKinds(currency);
    for (const CurrencyItem& item : currency) {
        // Tested per item, since a sum would hide it: [coins 50, coins -20] totals 30 and would
        // pass as a price of 30.
        if (item.count() < 0) {
            ClassLog()->Error("Price " + ListText(currency) + " refused: it holds a negative count");
            return false;
        }
    }
    const Persistence::Save::Inventory& inventory = _save->inventory();
    for (const KindTotal& t : TotalsByKind(currency)) {
        // Kept apart from the balance test so that an impossible price is logged as an error,
        // while a plain shortage below is refused without a log entry.
        if (t.total > IntMax) {
            ClassLog()->Error("Price " + ListText(currency) + " refused: its sum is beyond the 32-bit range");
            return false;
        }
        // A balance equal to the total is enough; the purchase then leaves 0.
        if (inventory.GetCurrencyCount(t.kind->serializableId()) < t.total) return false;
    }
    return true;
}

bool Wallet::TrySpend(std::string_view source, std::string_view purchaseName, std::span<const CurrencyItem> currency) {
    // Checking the whole list before the first write is what prevents a price from being taken in
    // part when a later kind falls short.
    if (!CanSpend(currency)) return false;
    _analytics->SoftCurrencySpend(source, purchaseName, currency);
    Persistence::Save::Inventory& inventory = _save->inventory();
    for (const CurrencyItem& item : currency) {
        const std::string& id = item.type()->serializableId();
        inventory.SetCurrencyCount(id, inventory.GetCurrencyCount(id) - item.count());
        _onCurrencySpent.Publish(item);
    }
    _onChanged.Publish(std::string(source));
    return true;
}

void Wallet::EarnUnderStoredId(std::string_view source, const std::string& storedId, int amount) {
    if (amount <= 0) return;
    Persistence::Save::Inventory& inventory = _save->inventory();
    // Widened before the addition so the sum cannot overflow an int: 2147483640 plus 20 is
    // 2147483660, stored as 2147483647. No lower limit is needed because the amount is positive
    // here.
    const long long after = std::min(IntMax, static_cast<long long>(inventory.GetCurrencyCount(storedId)) + amount);
    inventory.SetCurrencyCount(storedId, static_cast<int>(after));
    ClassLog()->Warning("Earn from " + std::string(source) + " of " + std::to_string(amount) +
                        " under the stored id '" + storedId +
                        "', which names no loaded currency kind: credited under its id");
}

int Wallet::GetCurrencyAmount(CurrencyParameters& currencyType) const {
    return _save->inventory().GetCurrencyCount(currencyType.serializableId());
}

void Wallet::SetCurrencyAmount(const CurrencyItem& currency) {
    if (!currency.type()) throw Engine::ArgumentError("The currency item has no currency kind.", "type");
    _save->inventory().SetCurrencyCount(currency.type()->serializableId(), currency.count());
}

void Wallet::EmptyWalletOfCurrency(CurrencyParameters& currencyType) {
    _save->inventory().SetCurrencyCount(currencyType.serializableId(), 0);
}

#ifdef VG_DEVELOPMENT_BUILD
void Wallet::Debug_SpendAllCurrency() {
    // Walks the registered kinds, not the inventory, so a balance kept under an identifier without
    // a registered kind is left alone.
    for (const auto& [id, kind] : CurrencyParameters::allCurrencies())
        _save->inventory().SetCurrencyCount(id, 0);
}
#endif

void Wallet::Reflect(Engine::TypeBuilder<Wallet>& t) {
    t.Name("Wallet")
        .Implements<IWallet>()
        .Constructor<std::shared_ptr<Persistence::Save::ISaveGame>, std::shared_ptr<Analytics::ISoftCurrencyAnalytics>>(
            {"save", "analytics"});
}

} // namespace Vellgate::Economy
