#pragma once
// The vault screen's finish-now button: "VaultScreenOpenNow" over the
// price, the amount in the normal colour when the wallet can pay it (also
// with exactly the price) and in the insufficient-funds colour otherwise.
// A press runs the screen's action, which decides whether anything is
// spent.

#include "economy/records/CurrencyItem.h"
#include "engine/base/Subscription.h"
#include "engine/scene/Behaviour.h"

#include <functional>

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
namespace Vellgate::Localization {
class IStrings;
}
namespace Vellgate::UI::Core {
class BaseLayout;
class ColorAsset;
} // namespace Vellgate::UI::Core

namespace Vellgate::UI::Menu::Vaults {

class VaultOpenNowButton : public Engine::Behaviour {
public:
    static constexpr const char* OpenNowKey = "VaultScreenOpenNow";

    VaultOpenNowButton() = default;
    VaultOpenNowButton(const VaultOpenNowButton& other);

    // Designer data.
    Engine::Button* _button = nullptr;
    Engine::Label* _finishButtonOpenLabel = nullptr;
    Engine::Label* _finishButtonAmountLabel = nullptr;
    Core::BaseLayout* _finishButtonLayout = nullptr;
    Core::ColorAsset* _normalFaceColor = nullptr;
    Core::ColorAsset* _insufficientFundsFaceColor = nullptr;

    void Load(const Localization::IStrings& strings, Economy::Wallet* wallet, std::function<void()> onPressed);
    void SetActive(bool active);
    void UpdateCost(const Economy::CurrencyItem& cost);
    void PriceCheck(const Economy::CurrencyItem& cost);
    void OnButtonPressed();
    bool affordable() const { return _affordable; }

    void OnEnable() override;
    void OnDisable() override;
    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<VaultOpenNowButton>& t);

private:
    Economy::Wallet* _wallet = nullptr;
    std::function<void()> _onPressed;
    bool _affordable = false;
    Engine::Subscription _clicked;
};

} // namespace Vellgate::UI::Menu::Vaults
