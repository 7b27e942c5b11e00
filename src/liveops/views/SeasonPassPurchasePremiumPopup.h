#pragma once
// The premium purchase popup (the popup registry's
// seasonPassPurchasePremiumPopup): unlocks the running season's premium
// track (the gold pass) with keys or through the store. It shows the
// season's time left (hidden for a season without an end), the two buttons,
// the pass and gold pass models and, when the season's premium track holds
// an outfit that would pay a skin, that skin's name with its rarity, icon
// and model; with the skin the pass model is drawn small beside it, else
// centred. Every showing and every regained focus (back from the shop)
// refreshes the buttons; a showing clears the renders first, so repeated
// showings hold one model per render.
//
// A purchase by either button closes the popup, then runs the payload's
// onPurchased. A store purchase ends while the store's overlay covers the
// popup: the popup then closes the next frame after it is back on top
// (closing the top popup at once would close the overlay instead and leave
// this one open). Hiding releases the store button's registration and
// clears the renders.

#include "economy/records/CurrencyItem.h"
#include "engine/base/Subscription.h"
#include "liveops/progression/SeasonInfo.h"
#include "ui/core/PopupOf.h"
#include "ui/presentation/TransformSetup.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace Engine {
class CloneMap;
class Image;
class Label;
class SceneObject;
template <class T>
class TypeBuilder;
} // namespace Engine
namespace Vellgate::UI::Core {
class BaseLayout;
class Countdown;
} // namespace Vellgate::UI::Core
namespace Vellgate::UI::Presentation {
class RenderedImage;
}

namespace Vellgate::LiveOps::Views {

class PremiumButtonCurrency;
class PremiumButtonIAP;

struct SeasonPassPurchasePremiumPopupPayload {
    SeasonPassPurchasePremiumPopupPayload() = default;
    SeasonPassPurchasePremiumPopupPayload(std::optional<Progression::SeasonInfo> info, Economy::CurrencyItem cost,
                                          std::function<void()> purchased)
        : seasonInfo(std::move(info)), currencyCost(cost), onPurchased(std::move(purchased)) {}

    std::optional<Progression::SeasonInfo> seasonInfo;
    Economy::CurrencyItem currencyCost;
    std::function<void()> onPurchased;
};

class SeasonPassPurchasePremiumPopup : public UI::Core::PopupOf<SeasonPassPurchasePremiumPopupPayload> {
public:
    using Payload = SeasonPassPurchasePremiumPopupPayload;

    SeasonPassPurchasePremiumPopup() = default;
    // A copy (an instantiated template) takes the designer data only.
    SeasonPassPurchasePremiumPopup(const SeasonPassPurchasePremiumPopup& other);

    // Designer data.
    UI::Core::Countdown* _timeLeft = nullptr;
    PremiumButtonCurrency* _currency = nullptr;
    PremiumButtonIAP* _iap = nullptr;
    Engine::SceneObject* _seasonPassIconTemplate = nullptr;
    UI::Presentation::RenderedImage* _seasonPassIconRenderSmall = nullptr;
    UI::Presentation::TransformSetup _seasonPassIconSetupSmall;
    UI::Presentation::RenderedImage* _seasonPassIconRenderCentered = nullptr;
    UI::Presentation::TransformSetup _seasonPassIconSetupCentered;
    Engine::SceneObject* _goldPassIconTemplate = nullptr;
    UI::Presentation::RenderedImage* _goldPassIconRender = nullptr;
    UI::Presentation::TransformSetup _goldPassIconSetup;
    Engine::SceneObject* _seasonSpecificContainer = nullptr;
    Engine::Label* _seasonSpecificSkinLabel = nullptr;
    Engine::Image* _seasonSpecificSkinIcon = nullptr;
    UI::Presentation::RenderedImage* _seasonSpecificSkinRender = nullptr;
    UI::Presentation::TransformSetup _seasonSpecificSkinSetup;
    UI::Core::BaseLayout* _bonusesLayout = nullptr;

    void RefreshButtons();
    // Shows the season's outfit skin; false (and the container hidden)
    // without an outfit or when it would pay its fallback.
    bool SetupSeasonSpecificSkin();
    void OnPremiumPurchased();

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<SeasonPassPurchasePremiumPopup>& t);

protected:
    void Loaded() override;
    void Showing() override;
    void GainedFocus() override;
    void Hiding() override;

private:
    void ClearRenders();

    std::vector<Engine::Subscription> _purchased;
    // Bought while covered: close when the focus comes back.
    bool _closeOnFocus = false;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace Vellgate::LiveOps::Views
