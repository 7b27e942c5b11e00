#pragma once
// The piggy bank (the popup registry's piggyBankPopup): the keys it holds,
// its bar, its pig and its open button, all following the bank on every
// showing and every regained focus outside a purchase. The text reads
// "PiggyBankPopupText3" at the capacity, "PiggyBankPopupText2" above the
// minimum, else "PiggyBankPopupText1" with the minimum (so also exactly at
// the minimum). A showing of a bank not seen before shows the new label and
// marks the bank seen. The first showing ever opens the information popup,
// which marks itself seen.
//
// The open button starts the store purchase of the piggy bank product only
// while the bank can open and no purchase started here is under way; the
// store's success for that product opens the bank (which pays nothing when
// the purchase's own payout opened it first) and closes the popup; another
// product's success changes nothing. A failed purchase ends the one under
// way.
//
// The bank, the catalogue and the purchase service come from the
// providers the composition root hands in (InitializeType). Without them
// the parts are left as the template has them. Nothing here throws.

#include "engine/base/Subscription.h"
#include "engine/reflect/Provider.h"
#include "ui/core/Popup.h"

#include <vector>

namespace Engine {
class Button;
class CloneMap;
class Label;
class SceneObject;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::LiveOps::Progression {
class IPiggyBankService;
}
namespace Vellgate::Shop::Services {
class IInAppPurchaseService;
class InAppData;
} // namespace Vellgate::Shop::Services

namespace Vellgate::LiveOps::ProgressionViews {

class PiggyBankModelElement;
class PiggyBankPayoutButton;
class PiggyBankPopupSlider;

class PiggyBankMainPopup : public UI::Core::Popup {
public:
    PiggyBankMainPopup() = default;
    // A copy (an instantiated template) takes the designer data only.
    PiggyBankMainPopup(const PiggyBankMainPopup& other);

    PiggyBankPopupSlider* _slider = nullptr;
    PiggyBankPayoutButton* _payoutButton = nullptr;
    PiggyBankModelElement* _piggyBankModelContainer = nullptr;
    Engine::Label* _currentPayoutLabel = nullptr;
    Engine::Label* _piggyBankTextLabel = nullptr;
    Engine::SceneObject* _newLabel = nullptr;
    Engine::Button* _openButton = nullptr;
    Engine::Button* _infoButton = nullptr;

    static void InitializeType(Engine::Provider<Progression::IPiggyBankService> piggyBank,
                               Engine::Provider<Shop::Services::InAppData> inAppData,
                               Engine::Provider<Shop::Services::IInAppPurchaseService> purchases);
    static void ResetTypeForTests();

    void UpdateState(bool showing);
    void OpenButtonClicked();
    void InfoButtonClicked();
    void Payout(const std::string& productId);
    bool isDuringPurchase() const { return _isDuringPurchase; }

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<PiggyBankMainPopup>& t);

protected:
    void Loaded() override;
    void Unloaded() override;
    void Showing() override;
    void Showed() override;
    void GainedFocus() override;

private:
    void OpenInfoPopup(bool markSeen);

    bool _isDuringPurchase = false;
    std::vector<Engine::Subscription> _subscriptions;
};

} // namespace Vellgate::LiveOps::ProgressionViews
