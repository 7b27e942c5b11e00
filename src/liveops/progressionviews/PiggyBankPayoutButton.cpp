/*
 * Sets the open button's text and look. The two take separate paths: UpdatePrice can run alone
 * when the store reports its products, while UpdateState runs it on each update but touches the
 * effect and the overlay only when the state changes. Catalogue and strings come from providers
 * shared by the buttons of this type; without strings the text stays as it was.
 */
#include "liveops/progressionviews/PiggyBankPayoutButton.h"

#include "engine/base/TextFormat.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "localization/IStrings.h"
#include "shop/services/InAppData.h"
#include "ui/core/ButtonEffect.h"
#include "ui/core/LocalizedText.h"

namespace Vellgate::LiveOps::ProgressionViews {

namespace {
struct Providers {
    Engine::Provider<Shop::Services::InAppData> inAppData;
    Engine::Provider<Localization::IStrings> strings;
};
Providers& ButtonProviders() {
    static Providers providers;
    return providers;
}
} // namespace

void PiggyBankPayoutButton::InitializeType(Engine::Provider<Shop::Services::InAppData> inAppData,
                                           Engine::Provider<Localization::IStrings> strings) {
    ButtonProviders() = {std::move(inAppData), std::move(strings)};
}

void PiggyBankPayoutButton::ResetTypeForTests() { ButtonProviders() = {}; }

void PiggyBankPayoutButton::UpdatePrice() {
    const auto strings = ButtonProviders().strings ? ButtonProviders().strings() : nullptr;
    if (!_text || !strings) return;
    // A missing catalogue is treated like a product not yet validated and gives the text without a
    // price.
    const auto data = ButtonProviders().inAppData ? ButtonProviders().inAppData() : nullptr;
    if (data && data->piggyBankInAppItem.isValidated())
        _text->setText(Engine::Format(UI::Core::LocalizedText::Of(*strings, "PiggyBankOpenButtonWithPrice"),
                                      data->piggyBankInAppItem.localizedPrice(*strings)));
    else _text->setText(UI::Core::LocalizedText::Of(*strings, "PiggyBankOpenButtonNoPrice"));
}

void PiggyBankPayoutButton::UpdateState(const PiggyBankPopupData& data) {
    (void)data;
    // Comes before the early return, because the price can change while the bank's state stays the
    // same.
    UpdatePrice();
    if (!stateChanged()) return;
    const PiggyBankState state = currentState();
    // With minimum 100 and capacity 500, 40 leaves the button disabled under its overlay, 100
    // enables it without a glow, and 500 enables it with one.
    _interactable = state != PiggyBankState::NoPayout;
    _glowing = state == PiggyBankState::MaxPayout;
    if (_buttonEffect) {
        _buttonEffect->setInteractable(_interactable);
        // A bank that leaves the full state needs its glow stopped, so both directions are
        // handled.
        if (_glowing) _buttonEffect->StartGlow();
        else _buttonEffect->StopGlow();
    }
    if (_overlay) _overlay->SetActive(!_interactable);
}

void PiggyBankPayoutButton::OnCloned(const Engine::CloneMap& map) {
    PiggyBankPopupElement::OnCloned(map);
    _buttonEffect = map.Map(_buttonEffect);
    _overlay = map.Map(_overlay);
    _text = map.Map(_text);
}

void PiggyBankPayoutButton::Reflect(Engine::TypeBuilder<PiggyBankPayoutButton>& t) {
    using C = PiggyBankPayoutButton;
    t.Name("PiggyBankPayoutButton")
        .Base<PiggyBankPopupElement>()
        .Field("_buttonEffect", &C::_buttonEffect)
        .Field("_overlay", &C::_overlay)
        .Field("_text", &C::_text)
        .Method("InitializeType", &C::InitializeType);
}

} // namespace Vellgate::LiveOps::ProgressionViews
