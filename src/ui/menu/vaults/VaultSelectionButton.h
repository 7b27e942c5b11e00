#pragma once
// One vault kind's button in the vault screen's selection panel: the kind's
// name, "x{count}", and either its owned part ("VaultHack" over the time a
// whole vault takes at the room's power now) or its buy part
// ("VaultScreenBuyVault" over the price: the count of a currency price,
// "VaultPurchasePriceFree" for a video). SetCount shows the owned part for a
// count above 0 and the buy part for a currency price at 0; SetActive(true)
// also shows the buy part of a video-priced kind (and of a currency price
// above 0) at 0. The vault image is half transparent without stock. A
// press (interactable while either part shows) hands the kind to the panel.

#include "economy/records/CurrencyItem.h"
#include "engine/base/DateTime.h"
#include "engine/base/Subscription.h"
#include "engine/scene/Behaviour.h"

#include <functional>

namespace Engine {
class Button;
class CloneMap;
class Image;
class Label;
class SceneObject;
template <class T>
class TypeBuilder;
} // namespace Engine
namespace Vellgate::Economy {
class Wallet;
}
namespace Vellgate::Hideout::Vaults {
class VaultParameters;
}
namespace Vellgate::Localization {
class IStrings;
}
namespace Vellgate::UI::Core {
class ColorAsset;
}

namespace Vellgate::UI::Menu::Vaults {

class VaultSelectionButton : public Engine::Behaviour {
public:
    static constexpr const char* HackKey = "VaultHack";
    static constexpr const char* BuyKey = "VaultScreenBuyVault";
    static constexpr const char* FreeKey = "VaultPurchasePriceFree";

    VaultSelectionButton() = default;
    VaultSelectionButton(const VaultSelectionButton& other);

    // Designer data.
    Engine::Image* _vaultImage = nullptr;
    Engine::Label* _vaultNameText = nullptr;
    Engine::Label* _countText = nullptr;
    Engine::Image* _overlayImage = nullptr;
    Engine::Button* _button = nullptr;
    Engine::SceneObject* _pointerContainer = nullptr;
    Engine::Label* _hackLabel = nullptr;
    Engine::Label* _estimatedTimeLabel = nullptr;
    Engine::SceneObject* _buyContainer = nullptr;
    Engine::Label* _buyLabel = nullptr;
    Engine::Label* _priceLabel = nullptr;
    Core::ColorAsset* _affordableColor = nullptr;
    Core::ColorAsset* _unaffordableColor = nullptr;

    void Setup(const Hideout::Vaults::VaultParameters& parameters,
               std::function<void(const Hideout::Vaults::VaultParameters&)> onPressed,
               const Localization::IStrings& strings, Economy::Wallet* wallet);
    void SetCount(int count);
    void SetTimeEstimate(Engine::TimeSpan time);
    void HideBuyContainer();
    void SetActive(bool active);
    void OnPressed();

    const Hideout::Vaults::VaultParameters* vaultParameters() const { return _vaultParameters; }
    int currentCount() const { return _currentCount; }
    bool ownedPartShown() const;
    bool buyPartShown() const;
    bool interactable() const { return _interactable; }

    void OnEnable() override;
    void OnDisable() override;
    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<VaultSelectionButton>& t);

private:
    const Hideout::Vaults::VaultParameters* _vaultParameters = nullptr;
    std::function<void(const Hideout::Vaults::VaultParameters&)> _onPressed;
    Economy::Wallet* _wallet = nullptr;
    int _currentCount = 0;
    bool _interactable = false;
    Engine::Subscription _clicked;
};

} // namespace Vellgate::UI::Menu::Vaults
