/*
 * Keeps real-money purchases as entries from transaction id to product id in the record behind
 * _data. Lookups by product scan the stored values, since the map is keyed by transaction.
 */
#include "persistence/save/InAppSave.h"

#include "engine/base/Errors.h"

#include <utility>
#include <vector>

namespace Vellgate::Persistence::Save {

void InAppSave::AddTransactionToHistory(std::string_view transactionId, std::string_view productId) {
    // An id that is already present keeps its stored product, and the call ends in the throw
    // below.
    auto [it, inserted] = _data->purchaseHistory.try_emplace(std::string(transactionId), std::string(productId));
    if (!inserted) throw Engine::ArgumentError("An item with the same key has already been added.", "key");
}

bool InAppSave::DoesProductExistInHistory(std::string_view productId) const {
    for (const auto& [transaction, product] : _data->purchaseHistory)
        if (product == productId) return true;
    return false;
}

std::string InAppSave::GetPurchaseHistoryAggregated() const {
    // A vector searched linearly keeps first-seen order: products a, b, a give "a(2);b(1);", and
    // an empty history gives an empty string.
    std::vector<std::pair<std::string, int>> counts;
    for (const auto& [transaction, product] : _data->purchaseHistory) {
        auto it = counts.begin();
        while (it != counts.end() && it->first != product)
            ++it;
        if (it == counts.end()) counts.emplace_back(product, 1);
        else ++it->second;
    }
    std::string text;
    for (const auto& [product, count] : counts)
        text += product + "(" + std::to_string(count) + ");";
    return text;
}

} // namespace Vellgate::Persistence::Save
