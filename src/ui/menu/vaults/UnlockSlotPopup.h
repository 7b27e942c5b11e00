#pragma once
// Sells one extra assignee slot for a single currency price (the popup
// registry's unlockSlotPopup): the caller's header and description keys,
// the price, and a buy button coloured by whether the wallet can pay it
// (again each time the popup regains focus, e.g. back from the shop).
//
// Buying spends the price with "UnlockSlotPopup" and the payload's
// purchase name, then runs onPurchased and closes every popup. Too little
// currency starts the not-enough-currency flow and spends nothing. The
// price is not idempotent: one purchase per showing (a press while the
// popups close spends nothing more).
//
// Least form: the two crew characters and two robots of the decoration are
// not drawn.

#include "economy/records/CurrencyItem.h"
#include "engine/base/Subscription.h"
#include "engine/reflect/Provider.h"
#include "ui/core/PopupOf.h"

#include <functional>
#include <string>

namespace Engine {
class Button;
class CloneMap;
class Label;
template <class T>
class TypeBuilder;
} // namespace Engine
namespace Vellgate::Economy {
class Wallet;
}
namespace Vellgate::Crew {
class ICharacterDataService;
}
namespace Vellgate::UI::Core {
class BaseLayout;
class ButtonColors;
class ButtonEffect;
class ColorAsset;
} // namespace Vellgate::UI::Core

namespace Vellgate::UI::Menu::Vaults {

struct UnlockSlotPayload {
    std::string purchaseName;
    Economy::CurrencyItem price;
    std::string headerKey;
    std::string descriptionKey;
    std::function<void()> onPurchased;
};

class UnlockSlotPopup : public Core::PopupOf<UnlockSlotPayload> {
public:
    using Payload = UnlockSlotPayload;
    static constexpr const char* SpendSource = "UnlockSlotPopup";

    UnlockSlotPopup() = default;
    UnlockSlotPopup(const UnlockSlotPopup& other);

    // Designer data.
    Engine::Label* _priceLabel = nullptr;
    Core::BaseLayout* _priceLayouter = nullptr;
    Core::ButtonEffect* _buttonEffect = nullptr;
    Core::ButtonColors* _activeButtonColors = nullptr;
    Core::ButtonColors* _disabledButtonColors = nullptr;
    Engine::Label* _unlockLabel = nullptr;
    std::string _unlockKey;
    Engine::Label* _newSlotLabel = nullptr;
    Engine::Label* _descriptionLabel = nullptr;
    Core::ColorAsset* _normalCurrencyColor = nullptr;
    Core::ColorAsset* _notEnoughCurrencyColor = nullptr;
    Engine::Button* _buyButton = nullptr;

    static void InitializeType(Engine::Provider<Economy::Wallet> wallet,
                               Engine::Provider<Crew::ICharacterDataService> characterDataService);
    static void ResetTypeForTests();

    void OnPurchaseSlotClicked();
    // Headless reads.
    bool affordable() const { return _affordable; }
    bool purchased() const { return _purchased; }

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<UnlockSlotPopup>& t);

protected:
    void GainedFocus() override;
    void Showing() override;
    void Hid() override;
    void Loaded() override;

private:
    void UpdateButtonColors();

    std::shared_ptr<Economy::Wallet> _wallet;
    bool _affordable = false;
    bool _purchased = false;
    Engine::Subscription _buyClicked;
};

} // namespace Vellgate::UI::Menu::Vaults
