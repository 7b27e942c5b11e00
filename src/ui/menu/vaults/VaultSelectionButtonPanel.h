#pragma once
// The vault screen's row of vault buttons, one per kind Tier1 … Tier6, made
// once from the button template. Refresh orders them: the owned kinds from
// Tier6 down, then the others from Tier6 down; a kind shows when one is
// owned, or when it was ever owned and lies between the room's lowest
// awardable and highest purchasable kinds. The selected kind reads one less
// while no vault is active (never below 0). The row is centred when it fits
// the viewport and left-aligned otherwise (the first shown button is then
// scrolled to the middle when asked).
//
// A press on an owned kind selects it (nothing when it already is) and
// hands it to the screen; a video-priced kind not owned plays the video
// "VaultScreen" and adds one vault ("VaultScreen") only when it was
// watched to the end.
//
// A currency-priced kind not owned asks the purchase confirmation popup
// when the wallet can pay ("VaultScreen", the kind's name as the purchase)
// and opens the shop otherwise; declining spends and adds nothing, and one
// confirmation is asked at a time.
//
// Least form: no scroll view (the row is laid out, not scrolled).

#include "engine/scene/Behaviour.h"
#include "hideout/upgrades/VaultPriceType.h"
#include "hideout/upgrades/VaultType.h"

#include <array>
#include <functional>
#include <vector>

namespace Engine {
class CloneMap;
class RectTransform;
class Transform;
template <class T>
class TypeBuilder;
} // namespace Engine
namespace Vellgate::Analytics {
struct CurrencyAnalyticsItem;
}
namespace Vellgate::Economy {
class Wallet;
}
namespace Vellgate::Hideout {
class VaultRoom;
}
namespace Vellgate::Hideout::Upgrades {
class IVaultParameterProvider;
}
namespace Vellgate::Hideout::Vaults {
class VaultParameters;
class VaultService;
} // namespace Vellgate::Hideout::Vaults
namespace Vellgate::Localization {
class IStrings;
}
namespace Vellgate::Shop {
class IAdSystem;
}
namespace Vellgate::UI::Core {
class HorizontalLayout;
}

namespace Vellgate::UI::Menu::Vaults {

class VaultSelectionButton;

class VaultSelectionButtonPanel : public Engine::Behaviour {
public:
    using VaultType = Hideout::Upgrades::VaultType;
    static constexpr std::array<VaultType, 6> Types = {VaultType::Tier1, VaultType::Tier2, VaultType::Tier3,
                                                       VaultType::Tier4, VaultType::Tier5, VaultType::Tier6};
    static constexpr const char* PurchaseSource = "VaultScreen";

    // One kind's stock as the panel reads it.
    struct Stock {
        VaultType type = VaultType::Tier1;
        int count = 0;
        bool everOwned = false;
    };
    struct Shown {
        VaultType type = VaultType::Tier1;
        int displayedCount = 0;
        friend bool operator==(const Shown&, const Shown&) = default;
    };
    // The shown kinds in screen order (stock in Types order).
    static std::vector<Shown> Order(const std::vector<Stock>& stock, VaultType lowest, VaultType highest,
                                    const VaultType* selected, bool vaultActive);

    VaultSelectionButtonPanel() = default;
    VaultSelectionButtonPanel(const VaultSelectionButtonPanel& other);

    // Designer data.
    Core::HorizontalLayout* _layout = nullptr;
    Engine::Transform* _layoutTransform = nullptr;
    VaultSelectionButton* _vaultSelectionButtonTemplate = nullptr;
    Engine::RectTransform* _viewport = nullptr;

    void Setup(Hideout::VaultRoom* room, Hideout::Vaults::VaultService* vaults,
               Hideout::Upgrades::IVaultParameterProvider* parameters,
               std::function<void(const Hideout::Vaults::VaultParameters&)> onVaultSelected,
               const Localization::IStrings& strings, Economy::Wallet* wallet, Shop::IAdSystem* adSystem);
    void Refresh(bool scrollToHighestTier, bool updateButtons);
    void SetButtonsActive(bool active);
    VaultSelectionButton* GetButtonFromParameter(const Hideout::Vaults::VaultParameters& parameters) const;

    const Hideout::Vaults::VaultParameters* selectedVault = nullptr;
    // The buttons in Types order; the shown ones in screen order.
    const std::vector<VaultSelectionButton*>& buttons() const { return _selectionButtons; }
    std::vector<VaultSelectionButton*> shownButtons() const;
    bool overflowing() const { return _overflowing; }

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<VaultSelectionButtonPanel>& t);

private:
    void OnVaultSelected(const Hideout::Vaults::VaultParameters& vault);
    void VaultPurchasedByVideo(const Hideout::Vaults::VaultParameters& vault);
    void PurchaseWithCurrency(const Hideout::Vaults::VaultParameters& vault);
    void VaultPurchased(const Hideout::Vaults::VaultParameters& vault, Hideout::Upgrades::VaultPriceType priceType,
                        const Analytics::CurrencyAnalyticsItem* price);

    Hideout::VaultRoom* _room = nullptr;
    Hideout::Vaults::VaultService* _vaults = nullptr;
    Shop::IAdSystem* _adSystem = nullptr;
    Economy::Wallet* _wallet = nullptr;
    // A confirmation shown and not yet answered: further presses show none.
    bool _purchasePending = false;
    std::function<void(const Hideout::Vaults::VaultParameters&)> _onVaultSelected;
    std::vector<VaultSelectionButton*> _selectionButtons;
    std::vector<VaultSelectionButton*> _order;
    float _elementWidth = 0.0f;
    bool _overflowing = false;
    // A video asked for and not yet answered: further presses play none.
    bool _videoPending = false;
};

} // namespace Vellgate::UI::Menu::Vaults
