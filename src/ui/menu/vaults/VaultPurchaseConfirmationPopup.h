#pragma once
// Asks before a vault is bought with currency (the popup registry's
// vaultPurchaseConfirmationPopup): "VaultPurchaseConfirmationDescription"
// over the kind's price. The buy button confirms and closes; the back
// button or any other close declines. onPopupClosed(confirmed) is raised
// once per showing, after the popup has hidden; a second press of the
// buy button while it closes does nothing. Each showing starts declined.

#include "engine/base/Subscription.h"
#include "ui/core/Popup.h"

#include <functional>

namespace Engine {
class Button;
class CloneMap;
class Label;
template <class T>
class TypeBuilder;
} // namespace Engine
namespace Vellgate::Hideout::Vaults {
class VaultParameters;
}

namespace Vellgate::UI::Menu::Vaults {

class VaultPurchaseConfirmationPopup : public Core::Popup {
public:
    static constexpr const char* DescriptionKey = "VaultPurchaseConfirmationDescription";

    struct Payload {
        const Hideout::Vaults::VaultParameters* vaultParameters = nullptr;
        std::function<void(bool confirmed)> onPopupClosed;
    };

    VaultPurchaseConfirmationPopup() = default;
    VaultPurchaseConfirmationPopup(const VaultPurchaseConfirmationPopup& other);

    // Designer data.
    Engine::Label* _descriptionLabel = nullptr;
    Engine::Label* _priceLabel = nullptr;
    Engine::Button* _buyButton = nullptr;

    void Show(Payload payload);
    void BuyClicked();
    const Payload& payload() const { return _payload; }
    bool confirmed() const { return _confirmed; }

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<VaultPurchaseConfirmationPopup>& t);

protected:
    void Loaded() override;
    void Showing() override;
    void Hid() override;

private:
    Payload _payload;
    bool _confirmed = false;
    Engine::Subscription _buyClicked;
};

} // namespace Vellgate::UI::Menu::Vaults
