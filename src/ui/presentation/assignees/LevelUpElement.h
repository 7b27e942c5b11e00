#pragma once
// The price button under a character, a robot, a workshop powerup or a
// hideout room. It shows the price's coin part ("<color=#RRGGBB>n</color>"
// in the normal or the missing colour, the free text for no coins) and its
// token part (balance in the normal or missing colour, "/", the needed
// count in the needed colour, and the currency's icon), wears its enabled
// colours and glow only while the wallet can pay the whole price, and on a
// tap spends the price itself (the purchase handler for a catalogue item,
// else the wallet, source "Upgrade Element") or only reports the tap to its
// owner. A missing balance never blocks the button: the tap opens the UI
// system's not-enough-currency flow with the price and the button's
// rectangle.
//
// A price it spent is spent once: after a successful spend further taps do
// nothing until the owner sets the element up again (SetUpgrade or
// SetFullyUpgraded), so a second tap while the owner's level-up animation
// runs costs nothing more. Without _handlePurchase the owner spends, and
// guards its own purchase.
//
// Init is called once by the owning view or module when it is set up; it
// captures the button's enabled and disabled colour sets and binds the
// button's taps to OnPurchaseTapped.

#include "economy/records/CurrencyItem.h"
#include "engine/base/Subscription.h"
#include "engine/scene/Behaviour.h"
#include "localization/StringIDKey.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class CloneMap;
class Image;
class Label;
class RectTransform;
class SceneObject;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Core::Logging {
class Log;
}
namespace Vellgate::Economy {
class IWallet;
class PurchaseHandler;
class Purchaseable;
} // namespace Vellgate::Economy
namespace Vellgate::LiveOps::Progression {
class IPiggyBankService;
}
namespace Vellgate::Localization {
class IStrings;
}
namespace Vellgate::UI::Core {
class BaseLayout;
class ButtonColors;
class ButtonEffect;
class ColorAsset;
class IUISystem;
} // namespace Vellgate::UI::Core

namespace Vellgate::UI::Presentation {

class LevelUpElement : public Engine::Behaviour {
public:
    static constexpr const char* ColoredLabelFormat = "<color={0}>{1}</color>";
    static constexpr const char* PurchaseSource = "Upgrade Element";

    LevelUpElement() = default;
    // A copy (an instantiated template) takes the designer data only.
    LevelUpElement(const LevelUpElement& other);
    ~LevelUpElement() override;

    // Designer data.
    Engine::SceneObject* _levelUpContainer = nullptr;
    Core::ButtonEffect* _levelUpButton = nullptr;
    Engine::Label* _levelUpButtonLabel = nullptr;
    Localization::StringIDKey _levelUpButtonStringIDKey;
    Engine::Image* _tokenImage = nullptr;
    Engine::Label* _tokenAmountsLabel = nullptr;
    Engine::Label* _coinAmountLabel = nullptr;
    Core::BaseLayout* _tokenLayout = nullptr;
    Core::BaseLayout* _coinLayout = nullptr;
    Engine::SceneObject* _fullyUpgradedContainer = nullptr;
    Engine::Label* _fullyUpgradedLabel = nullptr;
    Localization::StringIDKey _fullyUpgradedStringIDKey;
    Core::ColorAsset* _normalCurrencyColor = nullptr;
    Core::ColorAsset* _missingCurrencyColor = nullptr;
    Core::ColorAsset* _neededCurrencyColor = nullptr;

    // The purchase handler and the piggy bank may be null (then a
    // catalogue item cannot be bought here, and no spend is announced).
    void Init(const Localization::IStrings& strings, Core::IUISystem& uiSystem, Economy::IWallet& wallet,
              Economy::PurchaseHandler* purchaseHandler, LiveOps::Progression::IPiggyBankService* piggyBankService);

    void Show();
    void Hide();
    void SetUpgrade(Economy::Purchaseable* purchase, std::function<void()> onPurchased, bool handlePurchase = true);
    void SetUpgrade(std::vector<Economy::CurrencyItem> price, std::function<void()> onPurchased,
                    std::string purchaseName, bool handlePurchase = true);
    void SetFullyUpgraded();
    void UpdateVisuals();
    // Bound to the button.
    void OnPurchaseTapped();

    // The purchase's price when a purchase with a price is set, else the stored price.
    const std::vector<Economy::CurrencyItem>& price() const;
    Engine::RectTransform* buttonRectTransform() const { return _buttonRectTransform; }
    void setButtonRectTransform(Engine::RectTransform* value) { _buttonRectTransform = value; }
    // A spend succeeded and the owner has not set the element up since.
    bool purchasePending() const { return _purchasePending; }
    const std::string& purchaseName() const { return _purchaseName; }

    // "#RRGGBB" of the colour, upper-case, alpha dropped (white without one).
    static std::string HexOf(const Core::ColorAsset* color);

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<LevelUpElement>& t);

protected:
    virtual void DoInit() {}

    const Localization::IStrings* _strings = nullptr;
    Core::IUISystem* _uiSystem = nullptr;
    Economy::IWallet* _wallet = nullptr;

private:
    void ShowPurchaseState();
    bool CanPay(const Economy::CurrencyItem& item) const;

    LiveOps::Progression::IPiggyBankService* _piggyBankService = nullptr;
    Economy::PurchaseHandler* _purchaseHandler = nullptr;
    std::shared_ptr<::Vellgate::Core::Logging::Log> _log;
    Economy::Purchaseable* _purchase = nullptr;
    std::vector<Economy::CurrencyItem> _price;
    std::function<void()> _onPurchased;
    std::string _purchaseName;
    bool _handlePurchase = true;
    bool _purchasePending = false;
    Engine::Subscription _buttonTapped;
    Engine::RectTransform* _buttonRectTransform = nullptr;
    Core::ButtonColors* _enabledButtonColors = nullptr;
    Core::ButtonColors* _disabledButtonColors = nullptr;
};

} // namespace Vellgate::UI::Presentation
