#include "shop/ConsentScreen.h"

#include "engine/base/Errors.h"
#include "engine/reflect/TypeBuilder.h"
#include "online/IAgeGate.h"

namespace Vellgate::Shop {

ConsentScreen::ConsentScreen(std::shared_ptr<Online::IAgeGate> ageGate) : _ageGate(std::move(ageGate)) {
    if (!_ageGate) throw Engine::ArgumentNullError("ageGate");
}

void ConsentScreen::Showing() {
    _targetedAds = false;
    _gamePersonalization = false;
    _changed = false;
}

void ConsentScreen::SetTargetedAds(bool value) {
    _targetedAds = value;
    _changed = true;
}

void ConsentScreen::SetGamePersonalization(bool value) {
    _gamePersonalization = value;
    _changed = true;
}

void ConsentScreen::Play() {
    const bool selectAll = !_changed;
    const bool targetedAds = selectAll || _targetedAds;
    const bool gamePersonalization = selectAll || _gamePersonalization;
    _ageGate->SetUserConsent(targetedAds, gamePersonalization,
                             Online::ConsentEventPayload{targetedAds, gamePersonalization, false, selectAll});
}

void ConsentScreen::Skip() { _ageGate->SetUserConsent(false, false, Online::ConsentEventPayload{false, false, true, false}); }

void ConsentScreen::Reflect(Engine::TypeBuilder<ConsentScreen>& t) { t.Name("ConsentScreen").Base<UI::Core::Screen>(); }

} // namespace Vellgate::Shop
