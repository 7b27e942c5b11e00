#pragma once
// A self-contained price button over the wallet: the coin price in the
// button's caption ("DefaultUpgradeElementTextStyleCoins": action, the
// not-enough style when the coins are missing, the count), the main
// currency's icon, name, balance (its colour by affordability) and "/n",
// the can-afford or cannot-afford colours with the glow and an optional
// shine, and a fully-upgraded state. It refreshes at every wallet change
// while enabled. A tap buys through the purchase handler (a catalogue
// item) or spends through the wallet (source "Upgrade Element"), opening
// the not-enough-currency flow when refused, then reports it.
//
// Logs (tag "DefaultUpgradeElement"), skipping the part: "Unable to
// refresh upgrade element - has everything been setup?" without a price,
// "Unable to display purchase price properly!" for more than two items,
// "Unable to update main currency!" without a main item with a kind.
//
// The UI system, purchase handler, wallet and texts come through the view
// services, found on first use and shared by all instances.

#include "economy/records/CurrencyItem.h"
#include "engine/base/Subscription.h"
#include "engine/scene/Behaviour.h"

#include <functional>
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

namespace Vellgate::Economy {
class Purchaseable;
}
namespace Vellgate::UI::Core {
class BaseLayout;
class ButtonColors;
class ButtonEffect;
class ColorAsset;
class SetGraphicColor;
class UIShineEffect;
} // namespace Vellgate::UI::Core

namespace Vellgate::UI::Presentation {

class DefaultUpgradeElement : public Engine::Behaviour {
public:
    static constexpr const char* DefaultPurchaseName = "Upgrade";
    static constexpr const char* UpgradePurchaseSource = "Upgrade Element";

    DefaultUpgradeElement() = default;
    // A copy (an instantiated template) takes the designer data only.
    DefaultUpgradeElement(const DefaultUpgradeElement& other);
    ~DefaultUpgradeElement() override;

    // Designer data.
    Engine::Label* _currencyName = nullptr;
    Engine::Label* _currencyAmountOwned = nullptr;
    Core::SetGraphicColor* _currencyAmountOwnedColorSetter = nullptr;
    Engine::Label* _currencyAmountRequired = nullptr;
    Core::BaseLayout* _currencyLayout = nullptr;
    Engine::Image* _defaultIcon = nullptr;
    Engine::SceneObject* _currencyPanel = nullptr;
    Core::ColorAsset* _currencyButtonTextColor = nullptr;
    Engine::SceneObject* _upgradeButtonRoot = nullptr;
    Engine::Label* _upgradeButtonText = nullptr;
    Core::ButtonEffect* _button = nullptr;
    Core::ButtonColors* _canAffordButtonColors = nullptr;
    Core::ButtonColors* _canNotAffordButtonColors = nullptr;
    Core::UIShineEffect* _buttonShine = nullptr;
    Engine::SceneObject* _buttonOverlay = nullptr;
    Core::ColorAsset* _notEnoughCurrencyTextColor = nullptr;
    Engine::SceneObject* _maxedOutPanel = nullptr;
    Engine::Label* _maxedOutText = nullptr;
    Core::ColorAsset* _maxedOutButtonTextColor = nullptr;

    void SetPurchase(std::vector<Economy::CurrencyItem> price, std::function<void()> onPurchase,
                     std::string buttonAction, bool handlePurchase = true,
                     std::string purchaseName = DefaultPurchaseName, bool allowShine = false);
    void SetPurchase(Economy::Purchaseable& purchase, std::function<void()> onPurchase, std::string buttonAction,
                     bool handlePurchase = true, std::string purchaseName = DefaultPurchaseName,
                     bool allowShine = false);
    void UpdateVisuals();
    void ShowNormalState();
    void ShowFullyUpgraded(const std::string& maxedOutText);
    void SetButtonColors(Core::ButtonColors* colors);
    void SetUpgradeButtonActive(bool active);
    void RefreshShine();
    // Bound to the button.
    void PurchasePressed();
    Engine::RectTransform* buttonRect() const;

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<DefaultUpgradeElement>& t);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetPurchaseInternal(std::vector<Economy::CurrencyItem> price, std::function<void()> onPurchase,
                             bool handlePurchase, std::string purchaseName, std::string buttonAction, bool allowShine);
    void UpdateVisuals(const std::vector<Economy::CurrencyItem>& price);

    std::vector<Economy::CurrencyItem> _price;
    Economy::Purchaseable* _purchase = nullptr;
    std::function<void()> _purchaseAction;
    std::string _buttonAction;
    bool _handlePurchase = true;
    std::string _purchaseName = DefaultPurchaseName;
    bool _allowShine = false;
    std::string _notEnoughCurrencyStyle;
    Core::ColorAsset* _currencyAmountOwnedDefaultColor = nullptr;
    Engine::Subscription _walletChanged;
};

} // namespace Vellgate::UI::Presentation
