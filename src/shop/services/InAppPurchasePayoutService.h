#pragma once
// Pays a purchased catalogue item and presents it. Every reward is paid at
// once, in order, with the purchase's source; one that throws is logged and
// the others are still paid. A restored purchase gets the restore message
// (the item's name and "PurchaseRestoredTitle") instead of a celebration;
// an active one joins the celebration queue, in memory only.
//
// Main thread only.

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Engine {
template <class T>
class TypeBuilder;
}
namespace Vellgate::Localization {
class IStrings;
}

namespace Vellgate::Shop::Services {

class InAppItem;

class InAppPurchasePayoutService {
public:
    // showMessage(title, message): the message slide-in; may be empty.
    using ShowMessage = std::function<void(const std::string& title, const std::string& message)>;

    InAppPurchasePayoutService(std::shared_ptr<Localization::IStrings> strings, ShowMessage showMessage);

    void Payout(InAppItem& item, std::string_view source, bool isRestore);
    // Purchased items whose celebration has not been scheduled yet.
    const std::deque<InAppItem*>& queuedInAppItems() const { return _queuedInAppItems; }

    static void Reflect(Engine::TypeBuilder<InAppPurchasePayoutService>& t);

private:
    std::shared_ptr<Localization::IStrings> _strings;
    ShowMessage _showMessage;
    std::deque<InAppItem*> _queuedInAppItems;
};

} // namespace Vellgate::Shop::Services
