#pragma once
// The base of the shop's cells paid with soft currency, a watched video or
// nothing: the parts every such cell shows (the tap button, the amount, the
// item's image, the checkmark, the fade and the block that offers the deal:
// its price, its free label or its video badge) and what each of them does
// on a taken deal: lock the look, tell the piggy bank which button spent,
// celebrate what was gained.
//
// Locked: checkmark shown, faded, offer block and amount hidden, the button
// no longer takes taps. Unlocked: the reverse. The look is derived from the
// data at each redraw; the cell keeps no state of its own.

#include "engine/base/Subscription.h"
#include "engine/scene/Behaviour.h"
#include "shop/views/IRefreshableCell.h"

#include <memory>
#include <string>
#include <vector>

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
class CurrencyItem;
class Loot;
class LootParameters;
} // namespace Vellgate::Economy
namespace Vellgate::Onboarding {
class PresentationObject;
}
namespace Vellgate::LiveOps::Progression {
class IPiggyBankService;
}
namespace Vellgate::UI::Core {
class IUISystem;
class UIFadeGroup;
} // namespace Vellgate::UI::Core

namespace Vellgate::Shop::Views {

class ShopOfferCell : public Engine::Behaviour, public IRefreshableCell {
public:
    ShopOfferCell() = default;
    // A copy (an instantiated template) takes the designer data only.
    ShopOfferCell(const ShopOfferCell& other);

    // Designer data.
    Engine::Button* _button = nullptr;
    Engine::Label* _amountLabel = nullptr;
    Engine::Image* _itemImage = nullptr;
    Engine::SceneObject* _checkmark = nullptr;
    UI::Core::UIFadeGroup* _fadeGroup = nullptr;
    Engine::SceneObject* _offerBlock = nullptr;

    virtual void OnClick() = 0;
    // Whether the last redraw showed the cell locked.
    bool locked() const;

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<ShopOfferCell>& t);

    // The asset name of a currency item's kind; empty without one.
    static std::string CurrencyAssetName(const Economy::CurrencyItem& item);

protected:
    void OnEnable() override;
    void OnDisable() override;

    void ShowLocked(bool locked);
    // Tells the piggy bank the centre of this cell (none: nothing).
    void ReportSpendButton(LiveOps::Progression::IPiggyBankService* piggyBank);
    // Opens the celebration popup with one entry per loot (none: nothing).
    static void Celebrate(UI::Core::IUISystem* ui, std::vector<std::shared_ptr<const Economy::Loot>> loot);
    // Opens the celebration popup with these entries; false when it is not
    // there or there is nothing to show.
    static bool ShowCelebration(UI::Core::IUISystem* ui,
                                std::vector<std::shared_ptr<Onboarding::PresentationObject>> entries);
    static std::shared_ptr<const Economy::Loot> LootOf(Economy::LootParameters* parameters, int amount);

private:
    Engine::Subscription _clicked;
};

} // namespace Vellgate::Shop::Views
