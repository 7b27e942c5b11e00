/*
 * Lets the player revise two stored answers, with the age gate holding the stored state. Showing
 * copies the gate's answers into the toggles, OnConsentChanged only recolours, and nothing is
 * stored until OnButtonClicked compares the toggles with the gate again. Position in
 * _consentToggles carries the meaning in both directions, so reordering the rows would swap the
 * consents.
 */
#include "shop/ConsentPopup.h"

#include "analytics/IAgeGateAnalytics.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "online/IAgeGate.h"
#include "shop/IAdSystem.h"
#include "ui/core/BaseLayout.h"
#include "ui/core/IUISystem.h"
#include "ui/core/ViewServices.h"

namespace Vellgate::Shop {

ConsentPopup::ConsentPopup(std::shared_ptr<Online::IAgeGate> ageGate,
                           std::shared_ptr<Analytics::IAgeGateAnalytics> analytics, std::shared_ptr<IAdSystem> adSystem)
    : _ageGate(std::move(ageGate)), _analytics(std::move(analytics)), _adSystem(std::move(adSystem)) {}

// The services and subscriptions are left out, so a copy finds its own services and subscribes in
// its own Loaded.
ConsentPopup::ConsentPopup(const ConsentPopup& other)
    : UI::Core::Popup(other), _consentToggles(other._consentToggles), _consentLayout(other._consentLayout),
      _okButton(other._okButton) {}

Online::IAgeGate& ConsentPopup::ageGate() {
    if (!_ageGate) _ageGate = UI::Core::ViewServices::Get<Online::IAgeGate>();
    return *_ageGate;
}

void ConsentPopup::Loaded() {
    UI::Core::Popup::Loaded();
    _toggleChanged = ToggleData::InitAll(_consentToggles, strings(), system(), [this] { OnConsentChanged(); });
    if (_consentLayout) _consentLayout->Align();
    if (_okButton) _okClicked = _okButton->onClick().Subscribe([this] { OnButtonClicked(); });
}

void ConsentPopup::Showing() {
    UI::Core::Popup::Showing();
    for (std::size_t i = 0; i < _consentToggles.size(); ++i) {
        ConsentToggle* row = _consentToggles[i].toggle;
        // A row without a widget is skipped but still uses up its index, so row 1 stays game
        // personalisation even when row 0 is empty.
        if (!row || !row->toggle()) continue;
        const bool on = i == 0 ? ageGate().targetedAdsAllowed() : i == 1 && ageGate().gamePersonalizationAllowed();
        // The silent set raises no change event, so the header colour has to be updated by hand.
        row->toggle()->setIsOnWithoutNotify(on);
        row->UpdateColors();
    }
}

void ConsentPopup::OnConsentChanged() {
    for (const ToggleData& data : _consentToggles)
        if (data.toggle) data.toggle->UpdateColors();
}

void ConsentPopup::OnButtonClicked() {
    Online::IAgeGate& gate = ageGate();
    const bool targetedAds = ToggleData::ValueOf(_consentToggles, 0);
    const bool gamePersonalization = ToggleData::ValueOf(_consentToggles, 1);
    // Both comparisons must come before SetUserConsent, which replaces the answers they compare
    // against. With stored (true, false) and toggles (true, true), the gate gets (true, true),
    // analytics gets (false, true, true, true) and the ad system is not called.
    const bool targetedAdsChanged = targetedAds != gate.targetedAdsAllowed();
    const bool gamePersonalizationChanged = gamePersonalization != gate.gamePersonalizationAllowed();
    if (targetedAdsChanged || gamePersonalizationChanged) {
        gate.SetUserConsent(targetedAds, gamePersonalization);
        if (!_analytics) _analytics = UI::Core::ViewServices::Get<Analytics::IAgeGateAnalytics>();
        _analytics->TrackConsentUpdate(targetedAdsChanged, targetedAds, gamePersonalizationChanged,
                                       gamePersonalization);
        if (targetedAdsChanged) {
            if (!_adSystem) _adSystem = UI::Core::ViewServices::Get<IAdSystem>();
            _adSystem->UpdateConsent(targetedAds, gate.isUserAdult(), gate.userAge());
        }
    }
    if (system().currentPopup() == this) system().CloseCurrentPopup();
}

void ConsentPopup::OnCloned(const Engine::CloneMap& map) {
    UI::Core::Popup::OnCloned(map);
    // The copied rows still point at the template's toggles until each one is mapped.
    for (ToggleData& data : _consentToggles)
        data.toggle = map.Map(data.toggle);
    _consentLayout = map.Map(_consentLayout);
    _okButton = map.Map(_okButton);
}

void ConsentPopup::Reflect(Engine::TypeBuilder<ConsentPopup>& t) {
    t.Name("ConsentPopup")
        .Base<UI::Core::Popup>()
        .Field("_consentToggles", &ConsentPopup::_consentToggles)
        .Field("_consentLayout", &ConsentPopup::_consentLayout)
        .Field("_okButton", &ConsentPopup::_okButton);
}

} // namespace Vellgate::Shop
