#pragma once
// The price of a room upgrade, as designer data gives it inside each level
// record: the currency list and the purchase name the wallet reports. It is
// met while the wallet can pay the whole list; paying it spends the list
// with the room's class name as the source. The wallet comes through
// InitializeType and is resolved on first use.
//
// Fails: asked before InitializeType, InvalidOperationError.

#include "economy/records/CurrencyItem.h"
#include "economy/records/IWallet.h"
#include "engine/reflect/Provider.h"
#include "hideout/IUpgradeRequirement.h"

#include <string>
#include <vector>

namespace Vellgate::Hideout {

class CurrencyUpgradeRequirement final : public IUpgradeRequirement {
public:
    std::vector<Economy::CurrencyItem> _price;
    std::string _purchaseName;

    const std::vector<Economy::CurrencyItem>& price() const { return _price; }
    const std::string& purchaseName() const { return _purchaseName; }
    bool MeetsRequirement() const override;
    bool OnUpgraded(const HideoutRoom& room) const override;

    static void InitializeType(Engine::Provider<Economy::IWallet> wallet);
    static void ResetTypeForTests();

    template <class Builder>
    static void Reflect(Builder& t) {
        t.Name("CurrencyUpgradeRequirement")
            .Field("_price", &CurrencyUpgradeRequirement::_price)
            .Field("_purchaseName", &CurrencyUpgradeRequirement::_purchaseName)
            .Method("InitializeType", &CurrencyUpgradeRequirement::InitializeType);
    }
};

} // namespace Vellgate::Hideout
