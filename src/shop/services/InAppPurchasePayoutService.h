#pragma once
// Pays a purchased catalogue item and presents it. Every reward is paid at
// once, in order, with the purchase's source; one that throws is logged and
// the others are still paid. A restored purchase gets the restore message
// (the item's name and "PurchaseRestoredTitle") instead of a celebration.
// An active one joins the celebration queue (in memory only), which is
// played when the top view (the current popup, else the current screen)
// allows purchase celebrations (`allowInAppPayout`): at each payout and at
// each popup shown, popup closed and screen change. A pass takes items from
// the front: each one with `showCelebration` has its celebration popup
// shown on the next frame, in queue order; the first one without ends the
// pass (it leaves the queue uncelebrated) and the items behind it wait for
// the next event or payout. Without a UI system nothing is celebrated.
//
// A celebration's payload: the item as inAppPayout, its overrideFlow as
// the flow forced on every entry, one entry per reward naming the item.
//
// Main thread only.

#include "engine/base/Subscription.h"
#include "onboarding/PresentationObject.h"
#include "onboarding/celebrations/CelebrationPopup.h"

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
template <class T>
class TypeBuilder;
}
namespace Vellgate::Localization {
class IStrings;
}
namespace Vellgate::UI::Core {
class IUISystem;
}

namespace Vellgate::Shop::Services {

class InAppItem;

class InAppPurchasePayoutService {
public:
    struct Dependencies {
        // May be null: nothing is celebrated.
        std::shared_ptr<UI::Core::IUISystem> ui;
        std::shared_ptr<Localization::IStrings> strings;
        // The message slide-in (title, message); may be empty.
        std::function<void(const std::string& title, const std::string& message)> showMessage;
        // Opens the celebration popup; may be empty.
        std::function<void(Onboarding::CelebrationPopup::Payload)> showCelebration;
        // Runs an action on the next frame; empty: the main-thread timer's.
        std::function<void(std::function<void()>)> nextFrame;
    };

    explicit InAppPurchasePayoutService(Dependencies dependencies);
    ~InAppPurchasePayoutService();
    InAppPurchasePayoutService(const InAppPurchasePayoutService&) = delete;
    InAppPurchasePayoutService& operator=(const InAppPurchasePayoutService&) = delete;

    void Payout(InAppItem& item, std::string_view source, bool isRestore);
    void PayoutQueueIfAllowed();
    void PayoutQueue();
    // Purchased items whose celebration has not been scheduled yet.
    const std::deque<InAppItem*>& queuedInAppItems() const { return _queuedInAppItems; }

    static void Reflect(Engine::TypeBuilder<InAppPurchasePayoutService>& t);

private:
    Dependencies _d;
    std::deque<InAppItem*> _queuedInAppItems;
    std::vector<Engine::Subscription> _viewEvents;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace Vellgate::Shop::Services
