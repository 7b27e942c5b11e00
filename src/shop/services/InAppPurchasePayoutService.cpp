/*
 * Pays rewards immediately and defers their celebration until the view on top allows it. Payout
 * pays, then either shows the restore message or queues the item, and tries the queue in both
 * cases; the UI events try it again later. PayoutQueue turns queued items into popup payloads for
 * the next frame. Queue and payloads hold plain pointers to the items, so the catalogue must
 * outlive them.
 */
#include "shop/services/InAppPurchasePayoutService.h"

#include "core/logging/Log.h"
#include "core/timing/Timer.h"
#include "engine/reflect/TypeBuilder.h"
#include "localization/IStrings.h"
#include "localization/StringID.h"
#include "shop/services/InAppItem.h"
#include "ui/core/IUISystem.h"
#include "ui/core/View.h"

#include <exception>

namespace Vellgate::Shop::Services {

namespace {

const Core::Logging::Log& PayoutLog() {
    static const std::shared_ptr<Core::Logging::Log> log = Core::Logging::Log::Create("InAppPurchasePayoutService");
    return *log;
}

} // namespace

InAppPurchasePayoutService::InAppPurchasePayoutService(Dependencies dependencies) : _d(std::move(dependencies)) {
    // Filled in here so that PayoutQueue can call nextFrame without testing it.
    if (!_d.nextFrame)
        _d.nextFrame = [](std::function<void()> action) { Core::Timing::Timer::ExecuteNextFrame(std::move(action)); };
    if (!_d.ui) return;
    // The view passed in is ignored; the handler asks the UI afresh which view is on top.
    auto changed = [this](UI::Core::View*) { PayoutQueueIfAllowed(); };
    _viewEvents.push_back(_d.ui->popupShown().Subscribe(changed));
    _viewEvents.push_back(_d.ui->popupClosed().Subscribe(changed));
    _viewEvents.push_back(_d.ui->screenChanged().Subscribe(changed));
}

InAppPurchasePayoutService::~InAppPurchasePayoutService() { *_alive = false; }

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
        // Showing the message needs strings to be set; without showMessage they are not read.
        if (_d.showMessage)
            _d.showMessage(item.ItemName(*_d.strings),
                           _d.strings->Get(Localization::StringID::PurchaseRestoredTitle).value_or(std::string()));
    } else {
        _queuedInAppItems.push_back(&item);
    }
    // Runs after a restore as well, so items queued by earlier purchases get another chance.
    PayoutQueueIfAllowed();
}

void InAppPurchasePayoutService::PayoutQueueIfAllowed() {
    if (!_d.ui) return;
    // An open popup decides alone: if it forbids celebrations, the queue waits even when the
    // screen beneath would allow them.
    UI::Core::View* top = _d.ui->currentPopup() != nullptr ? _d.ui->currentPopup() : _d.ui->currentScreen();
    if (top != nullptr && top->allowInAppPayout()) PayoutQueue();
}

void InAppPurchasePayoutService::PayoutQueue() {
    while (!_queuedInAppItems.empty()) {
        InAppItem* item = _queuedInAppItems.front();
        _queuedInAppItems.pop_front();
        // With A, B and C queued and only B without a celebration, A is scheduled, B is dropped
        // and C stays queued for the next pass.
        if (!item->showCelebration) return;
        Onboarding::CelebrationPopup::Payload payload;
        payload.forceFlow = item->overrideFlow;
        payload.inAppPayout = item;
        for (const Economy::Loot& reward : item->loot) {
            // Each entry gets its own copy of the reward, so the payload does not depend on the
            // item's loot vector.
            auto entry =
                std::make_shared<Onboarding::PresentationObject>(std::make_shared<const Economy::Loot>(reward));
            entry->inAppPayout = item;
            payload.loot.push_back(std::move(entry));
        }
        // Captures copies and a weak pointer instead of this, because the action may run after the
        // service is gone; the pointer has then expired and nothing is shown. The lambda is
        // mutable so that it can move its payload out.
        _d.nextFrame([alive = std::weak_ptr<bool>(_alive), show = _d.showCelebration, payload]() mutable {
            if (!alive.expired() && show) show(std::move(payload));
        });
    }
}

void InAppPurchasePayoutService::Reflect(Engine::TypeBuilder<InAppPurchasePayoutService>& t) {
    t.Name("InAppPurchasePayoutService");
}

} // namespace Vellgate::Shop::Services
