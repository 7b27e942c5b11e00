#pragma once
// The crew page's outfit badge: its condition decides when it may show;
// its override turns on when a skin becomes affordable. Initialize (by the
// crew page when it loads) listens to the character service's
// character-unlocked event (on when the unlocked character has a
// purchasable skin) and to the wallet's currency gains (on when a gain is
// what made some character's skin affordable: a price item in the gained
// currency costs more than the wallet held before the gain). While the
// override or default already holds, the events change nothing.

#include "engine/base/Subscription.h"
#include "ui/menu/breadcrumbs/ConditionalBreadcrumbAsset.h"

#include <memory>
#include <string_view>

namespace Vellgate::Crew {
class ICharacterDataService;
class ICharactersSkinService;
} // namespace Vellgate::Crew

namespace Vellgate::Economy {
class CurrencyParameters;
class Wallet;
} // namespace Vellgate::Economy

namespace Vellgate::UI::Menu::Breadcrumbs {

class PurchasableOutfitBreadcrumb : public ConditionalBreadcrumbAsset {
public:
    void Initialize(std::shared_ptr<Economy::Wallet> wallet, std::shared_ptr<Crew::ICharactersSkinService> skinService,
                    std::shared_ptr<Crew::ICharacterDataService> characterDataService);
    bool HasNewPurchasableSkin(std::string_view characterID, Economy::CurrencyParameters& currency, int amount) const;

    template <class Builder>
    static void Reflect(Builder& t) {
        t.Name("PurchasableOutfitBreadcrumb").template Base<ConditionalBreadcrumbAsset>();
    }

private:
    void OnCurrencyGained(Economy::CurrencyParameters& currency, int amount);

    std::shared_ptr<Economy::Wallet> _wallet;
    std::shared_ptr<Crew::ICharactersSkinService> _skinService;
    std::shared_ptr<Crew::ICharacterDataService> _characterDataService;
    Engine::Subscription _characterUnlocked;
    Engine::Subscription _currencyGained;
};

} // namespace Vellgate::UI::Menu::Breadcrumbs
