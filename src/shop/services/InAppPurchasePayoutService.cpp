#include "shop/services/InAppPurchasePayoutService.h"

#include "core/logging/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "localization/IStrings.h"
#include "localization/StringID.h"
#include "shop/services/InAppItem.h"

#include <exception>

namespace Vellgate::Shop::Services {

namespace {

const Core::Logging::Log& PayoutLog() {
    static const std::shared_ptr<Core::Logging::Log> log = Core::Logging::Log::Create("InAppPurchasePayoutService");
    return *log;
}

} // namespace

InAppPurchasePayoutService::InAppPurchasePayoutService(std::shared_ptr<Localization::IStrings> strings,
                                                       ShowMessage showMessage)
    : _strings(std::move(strings)), _showMessage(std::move(showMessage)) {}

void InAppPurchasePayoutService::Payout(InAppItem& item, std::string_view source, bool isRestore) {
    // A reward that fails is the designer's fault, not the player's: the
    // others are still paid, and the purchase is still recorded and saved.
    for (const Economy::Loot& reward : item.loot) {
        try {
            (void)reward.Payout(source);
        } catch (const std::exception& e) {
            PayoutLog().Error("Payout of a reward of " + item.productId + " failed: " + e.what());
        }
    }
    if (isRestore) {
        if (_showMessage)
            _showMessage(item.ItemName(*_strings),
                         _strings->Get(Localization::StringID::PurchaseRestoredTitle).value_or(std::string()));
        return;
    }
    _queuedInAppItems.push_back(&item);
}

void InAppPurchasePayoutService::Reflect(Engine::TypeBuilder<InAppPurchasePayoutService>& t) {
    t.Name("InAppPurchasePayoutService");
}

} // namespace Vellgate::Shop::Services
