/*
 * Shows the bank's amounts and carries a tap on the open button through the store to the payout.
 * UpdateState reads the bank once and hands the same numbers to the slider, the button, the model
 * and the texts. OpenButtonClicked sets _isDuringPurchase from the purchase service's answer; the
 * store events connected in Loaded clear it, and so does a regained focus. The services come from
 * providers shared by the popups of this type, so InitializeType has to run before Loaded, or the
 * store events stay unconnected.
 */
#include "liveops/progressionviews/PiggyBankMainPopup.h"

#include "engine/base/TextFormat.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "liveops/progression/IPiggyBankService.h"
#include "liveops/progressionviews/PiggyBankInfoPopup.h"
#include "liveops/progressionviews/PiggyBankModelElement.h"
#include "liveops/progressionviews/PiggyBankPayoutButton.h"
#include "liveops/progressionviews/PiggyBankPopupSlider.h"
#include "shop/services/IInAppPurchaseService.h"
#include "shop/services/InAppData.h"
#include "ui/core/IUISystem.h"
#include "ui/core/LocalizedText.h"
#include "ui/core/PopupResources.h"

#include <string>

namespace Vellgate::LiveOps::ProgressionViews {

namespace {
struct Providers {
    Engine::Provider<Progression::IPiggyBankService> piggyBank;
    Engine::Provider<Shop::Services::InAppData> inAppData;
    Engine::Provider<Shop::Services::IInAppPurchaseService> purchases;
};
Providers& PopupProviders() {
    static Providers providers;
    return providers;
}
template <class T>
std::shared_ptr<T> Ask(const Engine::Provider<T>& provider) {
    return provider ? provider() : nullptr;
}
} // namespace

// _isDuringPurchase and _subscriptions are not copied: a copy starts with no purchase under way,
// and the handlers are bound to the other popup's this. A new designer field has to be added here,
// in OnCloned and in Reflect.
PiggyBankMainPopup::PiggyBankMainPopup(const PiggyBankMainPopup& other)
    : UI::Core::Popup(other), _slider(other._slider), _payoutButton(other._payoutButton),
      _piggyBankModelContainer(other._piggyBankModelContainer), _currentPayoutLabel(other._currentPayoutLabel),
      _piggyBankTextLabel(other._piggyBankTextLabel), _newLabel(other._newLabel), _openButton(other._openButton),
      _infoButton(other._infoButton) {}

void PiggyBankMainPopup::InitializeType(Engine::Provider<Progression::IPiggyBankService> piggyBank,
                                        Engine::Provider<Shop::Services::InAppData> inAppData,
                                        Engine::Provider<Shop::Services::IInAppPurchaseService> purchases) {
    PopupProviders() = {std::move(piggyBank), std::move(inAppData), std::move(purchases)};
}

void PiggyBankMainPopup::ResetTypeForTests() { PopupProviders() = {}; }

void PiggyBankMainPopup::Loaded() {
    UI::Core::Popup::Loaded();
    if (auto purchases = Ask(PopupProviders().purchases)) {
        _subscriptions.push_back(
            purchases->purchaseSucceeded().Subscribe([this](const std::string& productId) { Payout(productId); }));
        _subscriptions.push_back(
            purchases->purchaseFailed().Subscribe([this](const std::string&) { _isDuringPurchase = false; }));
        // The store may report prices while the popup is already open, so the price text is
        // renewed at once instead of waiting for the next UpdateState.
        _subscriptions.push_back(purchases->productsUpdated().Subscribe([this] {
            if (_payoutButton) _payoutButton->UpdatePrice();
        }));
    }
    if (_openButton) _subscriptions.push_back(_openButton->onClick().Subscribe([this] { OpenButtonClicked(); }));
    if (_infoButton) _subscriptions.push_back(_infoButton->onClick().Subscribe([this] { InfoButtonClicked(); }));
}

void PiggyBankMainPopup::Unloaded() {
    // The handlers capture this, so their subscriptions are dropped before the base class unloads;
    // a later Loaded fills an empty list and connects nothing twice.
    _subscriptions.clear();
    UI::Core::Popup::Unloaded();
}

// Showing passes true and GainedFocus false: a regained focus refreshes the numbers but neither
// touches the new label nor marks the bank seen.
void PiggyBankMainPopup::UpdateState(bool showing) {
    const auto bank = Ask(PopupProviders().piggyBank);
    if (!bank) return;
    const int amount = bank->GetPayoutAmount();
    const int minimum = bank->minPayout();
    const int capacity = bank->maxCapacity();
    const PiggyBankPopupData data{amount, minimum, capacity};
    if (_slider) _slider->Update(data);
    if (_payoutButton) _payoutButton->Update(data);
    if (_piggyBankModelContainer) _piggyBankModelContainer->Update(data);
    if (_currentPayoutLabel) _currentPayoutLabel->setText(std::to_string(amount));
    if (_piggyBankTextLabel) {
        // The capacity is tested first because a full bank is usually above the minimum too. With
        // minimum 100 and capacity 500, 500 gives text 3, 300 gives text 2, and both 100 and 40
        // give text 1 with 100 filled in. The elements differ at exactly 100, which StateOf
        // already counts as enough for a payout.
        if (amount == capacity)
            _piggyBankTextLabel->setText(UI::Core::LocalizedText::Of(strings(), "PiggyBankPopupText3"));
        else if (amount > minimum)
            _piggyBankTextLabel->setText(UI::Core::LocalizedText::Of(strings(), "PiggyBankPopupText2"));
        else
            _piggyBankTextLabel->setText(
                Engine::Format(UI::Core::LocalizedText::Of(strings(), "PiggyBankPopupText1"), minimum));
    }
    if (!showing) return;
    // The answer is kept before the mark is set, since the bank counts as seen from then on. The
    // label stays as set here until the next showing.
    const bool isNew = !bank->newPiggyBankSeen();
    if (_newLabel) _newLabel->SetActive(isNew);
    if (isNew) bank->setNewPiggyBankSeen(true);
}

void PiggyBankMainPopup::Showing() {
    UI::Core::Popup::Showing();
    UpdateState(true);
}

void PiggyBankMainPopup::Showed() {
    UI::Core::Popup::Showed();
    const auto bank = Ask(PopupProviders().piggyBank);
    // The bank is not marked here but by the information popup's openAction, so if that popup is
    // not bound, the next showing tries again.
    if (bank && !bank->infoPopupSeen()) OpenInfoPopup(true);
}

void PiggyBankMainPopup::GainedFocus() {
    UI::Core::Popup::GainedFocus();
    // The first focus regained during a purchase only clears the flag and leaves the parts as they
    // are; the next one refreshes them.
    if (_isDuringPurchase) {
        _isDuringPurchase = false;
        return;
    }
    UpdateState(false);
}

void PiggyBankMainPopup::OpenInfoPopup(bool markSeen) {
    auto* info = dynamic_cast<PiggyBankInfoPopup*>(system().popups().TryGetBound("piggyBankInfoPopup"));
    if (!info) return;
    PiggyBankInfoPopup::Payload payload;
    // Neither this lambda nor the one below captures this, so the payload does not depend on the
    // main popup's lifetime.
    payload.buttonAction = [] { system().CloseCurrentPopup(); };
    // For a tap on the info button openAction stays empty, which the information popup skips, so
    // the seen mark is left alone.
    if (markSeen)
        payload.openAction = [] {
            if (const auto bank = Ask(PopupProviders().piggyBank)) bank->MarkInfoPopupAsSeen();
        };
    info->Show(std::move(payload));
}

void PiggyBankMainPopup::InfoButtonClicked() { OpenInfoPopup(false); }

void PiggyBankMainPopup::OpenButtonClicked() {
    // One purchase at a time, and only of a bank that can open: the store
    // is never asked for a purchase that would pay nothing.
    if (_isDuringPurchase) return;
    const auto bank = Ask(PopupProviders().piggyBank);
    const auto data = Ask(PopupProviders().inAppData);
    const auto purchases = Ask(PopupProviders().purchases);
    if (!bank || !data || !purchases || !bank->canOpen()) return;
    // The returned value becomes the flag: if no purchase was started, the button is free for
    // another tap without waiting for a store event.
    _isDuringPurchase = purchases->ReinitializeOrStartPurchase(data->piggyBankInAppItem.productId, std::string());
}

// The product is compared before anything changes, because purchaseSucceeded passes its product id
// whichever product was bought.
void PiggyBankMainPopup::Payout(const std::string& productId) {
    const auto data = Ask(PopupProviders().inAppData);
    if (!data || productId != data->piggyBankInAppItem.productId) return;
    _isDuringPurchase = false;
    if (const auto bank = Ask(PopupProviders().piggyBank)) bank->OpenPiggyBank();
    // CloseCurrentPopup closes whatever is current, so without this test a success arriving while
    // the information popup is open would close that one instead.
    if (system().currentPopup() == this) system().CloseCurrentPopup();
}

// Each pointer still refers to the template's part until it is mapped; one left out would make the
// clone drive the template.
void PiggyBankMainPopup::OnCloned(const Engine::CloneMap& map) {
    UI::Core::Popup::OnCloned(map);
    _slider = map.Map(_slider);
    _payoutButton = map.Map(_payoutButton);
    _piggyBankModelContainer = map.Map(_piggyBankModelContainer);
    _currentPayoutLabel = map.Map(_currentPayoutLabel);
    _piggyBankTextLabel = map.Map(_piggyBankTextLabel);
    _newLabel = map.Map(_newLabel);
    _openButton = map.Map(_openButton);
    _infoButton = map.Map(_infoButton);
}

void PiggyBankMainPopup::Reflect(Engine::TypeBuilder<PiggyBankMainPopup>& t) {
    using C = PiggyBankMainPopup;
    t.Name("PiggyBankMainPopup")
        .Base<UI::Core::Popup>()
        .Field("_slider", &C::_slider)
        .Field("_payoutButton", &C::_payoutButton)
        .Field("_piggyBankModelContainer", &C::_piggyBankModelContainer)
        .Field("_currentPayoutLabel", &C::_currentPayoutLabel)
        .Field("_piggyBankTextLabel", &C::_piggyBankTextLabel)
        .Field("_newLabel", &C::_newLabel)
        .Field("_openButton", &C::_openButton)
        .Field("_infoButton", &C::_infoButton)
        .Method("InitializeType", &C::InitializeType);
}

} // namespace Vellgate::LiveOps::ProgressionViews
