/*
 * Fills the premium purchase popup and decides how it closes. Loaded ties both buttons to one
 * handler, OnPremiumPurchased. Showing then reads the payload and sets up the countdown, the
 * buttons, the skin block and the models, in that order, because the skin result picks the render
 * for the pass model. After a purchase the popup closes either at once through ToggleShow or later
 * through _closeOnFocus, which GainedFocus consumes. The designer pointers are tested before use,
 * so an unassigned one only drops its part of the popup.
 */
#include "liveops/views/SeasonPassPurchasePremiumPopup.h"

#include "core/timing/Timer.h"
#include "crew/CharacterSkinParameters.h"
#include "crew/SkinRarityData.h"
#include "economy/Loot.h"
#include "economy/LootParameters.h"
#include "economy/SeasonOutfitLootParameters.h"
#include "economy/SkinUnlockLootParameters.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "engine/ui/Image.h"
#include "liveops/services/progression/SeasonPassReward.h"
#include "liveops/views/PremiumButtonCurrency.h"
#include "liveops/views/PremiumButtonIAP.h"
#include "ui/core/BaseLayout.h"
#include "ui/core/Countdown.h"
#include "ui/presentation/RenderedImage.h"

namespace Vellgate::LiveOps::Views {

// _purchased, _closeOnFocus and _alive are not in the list and start from their defaults. The copy
// needs its own _alive: with a shared token, the source would keep it alive after the copy is
// destroyed, and the check in GainedFocus would pass for a dead popup. A new designer field must
// be added here, or instantiated popups lose its value.
SeasonPassPurchasePremiumPopup::SeasonPassPurchasePremiumPopup(const SeasonPassPurchasePremiumPopup& other)
    : UI::Core::PopupOf<Payload>(other), _timeLeft(other._timeLeft), _currency(other._currency), _iap(other._iap),
      _seasonPassIconTemplate(other._seasonPassIconTemplate),
      _seasonPassIconRenderSmall(other._seasonPassIconRenderSmall),
      _seasonPassIconSetupSmall(other._seasonPassIconSetupSmall),
      _seasonPassIconRenderCentered(other._seasonPassIconRenderCentered),
      _seasonPassIconSetupCentered(other._seasonPassIconSetupCentered),
      _goldPassIconTemplate(other._goldPassIconTemplate), _goldPassIconRender(other._goldPassIconRender),
      _goldPassIconSetup(other._goldPassIconSetup), _seasonSpecificContainer(other._seasonSpecificContainer),
      _seasonSpecificSkinLabel(other._seasonSpecificSkinLabel), _seasonSpecificSkinIcon(other._seasonSpecificSkinIcon),
      _seasonSpecificSkinRender(other._seasonSpecificSkinRender),
      _seasonSpecificSkinSetup(other._seasonSpecificSkinSetup), _bonusesLayout(other._bonusesLayout) {}

void SeasonPassPurchasePremiumPopup::Loaded() {
    UI::Core::PopupOf<Payload>::Loaded();
    // Emptying the list first leaves one entry per assigned button if Loaded runs again, so a
    // purchase is not handled twice.
    _purchased.clear();
    if (_currency) _purchased.push_back(_currency->onPremiumPurchased().Subscribe([this] { OnPremiumPurchased(); }));
    if (_iap) _purchased.push_back(_iap->onPremiumPurchased().Subscribe([this] { OnPremiumPurchased(); }));
}

void SeasonPassPurchasePremiumPopup::Showing() {
    UI::Core::PopupOf<Payload>::Showing();
    // Missing season info and a season without an end both give nullopt here, and both hide the
    // countdown.
    const auto end = payload().seasonInfo ? payload().seasonInfo->timePeriod().end() : std::nullopt;
    if (_timeLeft) {
        _timeLeft->sceneObject()->SetActive(end.has_value());
        if (end) _timeLeft->setEnd(*end);
    }
    RefreshButtons();
    const bool hasSkin = SetupSeasonSpecificSkin();
    // Both pass renders are cleared, not only the one about to be filled, because an earlier
    // showing may have used the other. If a showing with a skin filled the small render and the
    // next has no skin, the small model would otherwise stay beside the centred one.
    if (_seasonPassIconRenderSmall) _seasonPassIconRenderSmall->Clear();
    if (_seasonPassIconRenderCentered) _seasonPassIconRenderCentered->Clear();
    UI::Presentation::RenderedImage* passRender = hasSkin ? _seasonPassIconRenderSmall : _seasonPassIconRenderCentered;
    if (passRender && _seasonPassIconTemplate)
        passRender->InstantiateAndAddObject(*_seasonPassIconTemplate,
                                            hasSkin ? &_seasonPassIconSetupSmall : &_seasonPassIconSetupCentered);
    if (_goldPassIconRender) {
        _goldPassIconRender->Clear();
        if (_goldPassIconTemplate)
            _goldPassIconRender->InstantiateAndAddObject(*_goldPassIconTemplate, &_goldPassIconSetup);
    }
}

void SeasonPassPurchasePremiumPopup::GainedFocus() {
    UI::Core::PopupOf<Payload>::GainedFocus();
    RefreshButtons();
    if (!_closeOnFocus) return;
    // Reset before the close is scheduled, so another focus gain does not queue a second one.
    _closeOnFocus = false;
    Vellgate::Core::Timing::Timer::ExecuteNextFrame([this, alive = std::weak_ptr<bool>(_alive)] {
        // The token is tested first, so a popup destroyed in the meantime is never touched through
        // this. The second test matters because CloseCurrentPopup takes no target: if another
        // popup came on top within that frame, it would be the one closed.
        if (!alive.lock() || system().currentPopup() != this) return;
        system().CloseCurrentPopup();
    });
}

// Runs on each showing and each focus gain, so Setup is called on the same button repeatedly
// before Hiding calls UnSubscribeEvents.
void SeasonPassPurchasePremiumPopup::RefreshButtons() {
    if (_currency) _currency->Setup(payload().currencyCost);
    if (_iap) _iap->Setup();
}

// Clears its own render first, so the early return without a skin leaves no old model behind. The
// result tells Showing which pass render to use.
bool SeasonPassPurchasePremiumPopup::SetupSeasonSpecificSkin() {
    if (_seasonSpecificSkinRender) _seasonSpecificSkinRender->Clear();
    const Economy::Loot* skinLoot = nullptr;
    if (payload().seasonInfo) {
        const auto tracks = payload().seasonInfo->seasonTracks();
        for (const Progression::SeasonPassReward& reward : tracks.second) {
            const auto* outfit = dynamic_cast<const Economy::SeasonOutfitLootParameters*>(reward.loot().parameters());
            if (!outfit) continue;
            const Economy::Loot& toPay = outfit->toBePaidOutLoot();
            if (dynamic_cast<const Economy::SkinUnlockLootParameters*>(toPay.parameters())) skinLoot = &toPay;
            // The first outfit on the premium track decides, whatever it would pay. With rewards
            // of currency, an outfit paying its fallback and an outfit paying a skin, the loop
            // stops at the second and the result is false.
            break;
        }
    }
    if (!skinLoot) {
        if (_seasonSpecificContainer) _seasonSpecificContainer->SetActive(false);
        // Aligned after the container is switched, here and in the branch with a skin, so the
        // layout sees the final visibility.
        if (_bonusesLayout) _bonusesLayout->Align();
        return false;
    }
    // The static_cast relies on the loop: skinLoot is set only after a dynamic_cast to this same
    // type succeeded.
    const auto* skin = static_cast<const Economy::SkinUnlockLootParameters*>(skinLoot->parameters());
    if (_seasonSpecificContainer) _seasonSpecificContainer->SetActive(true);
    if (_seasonSpecificSkinLabel) {
        // Skin parameters and rarity data may each be null, and the rarity text is then empty. A
        // skin "Nova" of rarity "Epic" reads "Nova Epic".
        const Crew::SkinRarityData* rarity = skin->skinParameters() ? skin->skinParameters()->rarityData() : nullptr;
        _seasonSpecificSkinLabel->setText(skin->GetName(false) + " " + (rarity ? rarity->rarityName() : std::string()));
    }
    if (_seasonSpecificSkinIcon) _seasonSpecificSkinIcon->setSprite(skin->icon());
    if (_bonusesLayout) _bonusesLayout->Align();
    if (_seasonSpecificSkinRender && skin->uiTemplate())
        _seasonSpecificSkinRender->InstantiateAndAddObject(*skin->uiTemplate(), &_seasonSpecificSkinSetup);
    return true;
}

void SeasonPassPurchasePremiumPopup::OnPremiumPurchased() {
    // The payload is the popup's own: keep the callback before the toggle hides it.
    std::function<void()> purchased = payload().onPurchased;
    // The close is put off only when the popup is shown but not on top. In the other cases
    // ToggleShow gets the same payload the popup already holds.
    if (system().currentPopup() == this || !system().IsPopupShown(internalCallbacks())) ToggleShow(payload());
    else _closeOnFocus = true;
    // Runs in both cases, so with a covered popup the callback comes before the close, not after
    // it.
    if (purchased) purchased();
}

void SeasonPassPurchasePremiumPopup::Hiding() {
    UI::Core::PopupOf<Payload>::Hiding();
    // Drops a pending close, so a popup hidden by other means does not close itself on its next
    // showing.
    _closeOnFocus = false;
    if (_iap) _iap->UnSubscribeEvents();
    ClearRenders();
}

void SeasonPassPurchasePremiumPopup::ClearRenders() {
    if (_seasonPassIconRenderSmall) _seasonPassIconRenderSmall->Clear();
    if (_seasonPassIconRenderCentered) _seasonPassIconRenderCentered->Clear();
    if (_goldPassIconRender) _goldPassIconRender->Clear();
    if (_seasonSpecificSkinRender) _seasonSpecificSkinRender->Clear();
}

// Redirects the pointers to scene parts from the template's objects to the clone's. The two icon
// templates and the transform setups are not remapped and keep the values from the copy
// constructor.
void SeasonPassPurchasePremiumPopup::OnCloned(const Engine::CloneMap& map) {
    UI::Core::PopupOf<Payload>::OnCloned(map);
    _timeLeft = map.Map(_timeLeft);
    _currency = map.Map(_currency);
    _iap = map.Map(_iap);
    _seasonPassIconRenderSmall = map.Map(_seasonPassIconRenderSmall);
    _seasonPassIconRenderCentered = map.Map(_seasonPassIconRenderCentered);
    _goldPassIconRender = map.Map(_goldPassIconRender);
    _seasonSpecificContainer = map.Map(_seasonSpecificContainer);
    _seasonSpecificSkinLabel = map.Map(_seasonSpecificSkinLabel);
    _seasonSpecificSkinIcon = map.Map(_seasonSpecificSkinIcon);
    _seasonSpecificSkinRender = map.Map(_seasonSpecificSkinRender);
    _bonusesLayout = map.Map(_bonusesLayout);
}

void SeasonPassPurchasePremiumPopup::Reflect(Engine::TypeBuilder<SeasonPassPurchasePremiumPopup>& t) {
    using P = SeasonPassPurchasePremiumPopup;
    // Registers the designer fields that the copy constructor takes; the runtime state stays out.
    // A new field belongs in both lists, and in OnCloned if it points into the popup's own
    // hierarchy.
    t.Name("SeasonPassPurchasePremiumPopup")
        .Base<UI::Core::Popup>()
        .Field("_timeLeft", &P::_timeLeft)
        .Field("_currency", &P::_currency)
        .Field("_iap", &P::_iap)
        .Field("_seasonPassIconTemplate", &P::_seasonPassIconTemplate)
        .Field("_seasonPassIconRenderSmall", &P::_seasonPassIconRenderSmall)
        .Field("_seasonPassIconSetupSmall", &P::_seasonPassIconSetupSmall)
        .Field("_seasonPassIconRenderCentered", &P::_seasonPassIconRenderCentered)
        .Field("_seasonPassIconSetupCentered", &P::_seasonPassIconSetupCentered)
        .Field("_goldPassIconTemplate", &P::_goldPassIconTemplate)
        .Field("_goldPassIconRender", &P::_goldPassIconRender)
        .Field("_goldPassIconSetup", &P::_goldPassIconSetup)
        .Field("_seasonSpecificContainer", &P::_seasonSpecificContainer)
        .Field("_seasonSpecificSkinLabel", &P::_seasonSpecificSkinLabel)
        .Field("_seasonSpecificSkinIcon", &P::_seasonSpecificSkinIcon)
        .Field("_seasonSpecificSkinRender", &P::_seasonSpecificSkinRender)
        .Field("_seasonSpecificSkinSetup", &P::_seasonSpecificSkinSetup)
        .Field("_bonusesLayout", &P::_bonusesLayout);
}

} // namespace Vellgate::LiveOps::Views
