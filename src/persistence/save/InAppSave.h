#pragma once
// The purchase service's view of the real-money purchase history and
// counts. AddTransactionToHistory throws ArgumentError "An item with the
// same key has already been added." for a transaction id that is present:
// callers test DoesTransactionExistInHistory first, so a purchase is never
// paid out twice.

#include "persistence/ChangeableData.h"
#include "persistence/save/InAppSaveData.h"

#include <string>
#include <string_view>

namespace Vellgate::Persistence::Save {

class InAppSave final : public ChangeableData<InAppSaveData> {
public:
    int restoredPurchaseCount() const { return _data->restoredPurchaseCount; }
    void setRestoredPurchaseCount(int value) { _data->restoredPurchaseCount = value; }
    int consumablePurchaseCount() const { return _data->consumablePurchaseCount; }
    void setConsumablePurchaseCount(int value) { _data->consumablePurchaseCount = value; }
    int nonConsumablePurchaseCount() const { return _data->nonConsumablePurchaseCount; }
    void setNonConsumablePurchaseCount(int value) { _data->nonConsumablePurchaseCount = value; }

    bool DoesTransactionExistInHistory(std::string_view transactionId) const {
        return _data->purchaseHistory.contains(std::string(transactionId));
    }
    void AddTransactionToHistory(std::string_view transactionId, std::string_view productId);
    bool DoesProductExistInHistory(std::string_view productId) const;
    // "<product>(<count>);" per product in the order of its first transaction.
    std::string GetPurchaseHistoryAggregated() const;
};

} // namespace Vellgate::Persistence::Save
