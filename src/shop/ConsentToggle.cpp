/*
 * Runs one consent row and gives the owning views shared helpers for their lists of rows. A view
 * calls ToggleData::InitAll, which passes each row its keys through Init and then subscribes the
 * view to the same widget. Every colour request, from the widget or from the view, ends in
 * SetTextColor, which only records a start and a target; Update moves the header there frame by
 * frame. The keys and UI system kept by Init are used later, when the details button is clicked.
 */
#include "shop/ConsentToggle.h"

#include "engine/loop/Time.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "shop/ConsentDetailsPopup.h"
#include "ui/core/BaseLayout.h"
#include "ui/core/IUISystem.h"
#include "ui/core/LocalizedText.h"
#include "ui/core/PopupResources.h"

#include <algorithm>

namespace Vellgate::Shop {

namespace {

// Works on its own copy of the colour, so the asset's value stays as it is; the asset's own alpha
// is replaced, not multiplied.
Engine::Color WithAlpha(Engine::Color color, float alpha) {
    color.a = alpha;
    return color;
}

} // namespace

// The subscriptions are not copied, so the guards in Init let the copy subscribe to its own
// widgets.
ConsentToggle::ConsentToggle(const ConsentToggle& other)
    : Engine::Behaviour(other), _toggle(other._toggle), _consentHeader(other._consentHeader),
      _textLayout(other._textLayout), _activeTextColor(other._activeTextColor),
      _activeTextColorAlpha(other._activeTextColorAlpha), _inactiveTextColor(other._inactiveTextColor),
      _inactiveTextColorAlpha(other._inactiveTextColorAlpha), _lockIcon(other._lockIcon),
      _detailsButton(other._detailsButton) {}

bool ConsentToggle::value() const { return _toggle && _toggle->isOn(); }

Engine::Color ConsentToggle::activeColor() const { return WithAlpha(_activeTextColor.value(), _activeTextColorAlpha); }

Engine::Color ConsentToggle::inactiveColor() const {
    return WithAlpha(_inactiveTextColor.value(), _inactiveTextColorAlpha);
}

void ConsentToggle::Init(Localization::IStrings& strings, UI::Core::IUISystem& uiSystem,
                         Localization::StringIDKey header, Localization::StringIDKey text) {
    _headerIDKey = std::move(header);
    _textIDKey = std::move(text);
    // Kept as a plain pointer without ownership, so the UI system must outlive the row's use of
    // it.
    _uiSystem = &uiSystem;
    // Reads the member, because the header parameter has been moved from.
    if (_consentHeader) _consentHeader->setText(UI::Core::LocalizedText::Of(strings, _headerIDKey.key()));
    if (_toggle) {
        _toggle->setInteractable(true);
        // Init may run again with other keys; the guard keeps the row from subscribing twice to
        // the same widget.
        if (!_toggleChanged.active())
            _toggleChanged = _toggle->onValueChanged().Subscribe([this](bool on) { OnToggleChanged(on); });
    }
    if (_lockIcon) _lockIcon->setEnabled(false);
    if (_textLayout) _textLayout->Align();
    if (_detailsButton && !_detailsClicked.active())
        _detailsClicked = _detailsButton->onClick().Subscribe([this] { OnDetailsClicked(); });
}

void ConsentToggle::OnToggleChanged(bool newValue) { SetTextColor(newValue ? activeColor() : inactiveColor()); }

// Follows the widget's present state, whereas OverrideColors sets the colour regardless of it.
// Neither changes the widget.
void ConsentToggle::UpdateColors() { OnToggleChanged(value()); }

void ConsentToggle::OverrideColors(bool overrideValue) { OnToggleChanged(overrideValue); }

// A colour change under way stops where it is and heads for the new one.
void ConsentToggle::SetTextColor(Engine::Color color) {
    // Starting from the colour on screen avoids a jump when a change interrupts another. Without a
    // header the target is still recorded for headerTargetColor.
    _from = _consentHeader ? _consentHeader->color() : color;
    _to = color;
    _elapsed = 0.0f;
}

void ConsentToggle::Update() {
    // _elapsed starts at ColorSeconds, so a row nobody has recoloured keeps its designed colour.
    if (_elapsed >= ColorSeconds || !_consentHeader) return;
    // Unscaled time keeps the fade independent of the game's time scale. With frames of 0.04 s,
    // _elapsed goes 0.04, 0.08, then 0.1 instead of 0.12, so the blend runs 0.4, 0.8, 1 and ends
    // exactly on the target.
    _elapsed = std::min(ColorSeconds, _elapsed + Engine::Time::unscaledDeltaTime());
    _consentHeader->setColor(Engine::Lerp(_from, _to, _elapsed / ColorSeconds));
}

void ConsentToggle::OnDetailsClicked() {
    // Before Init there is no UI system, and no keys to show either.
    if (!_uiSystem) return;
    _uiSystem->popups().Get<ConsentDetailsPopup>("consentDetailsPopup").Show({_headerIDKey, _textIDKey});
}

void ConsentToggle::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    _toggle = map.Map(_toggle);
    _consentHeader = map.Map(_consentHeader);
    _textLayout = map.Map(_textLayout);
    _lockIcon = map.Map(_lockIcon);
    _detailsButton = map.Map(_detailsButton);
}

void ConsentToggle::Reflect(Engine::TypeBuilder<ConsentToggle>& t) {
    t.Name("ConsentToggle")
        .Base<Engine::Behaviour>()
        .Field("_toggle", &ConsentToggle::_toggle)
        .Field("_consentHeader", &ConsentToggle::_consentHeader)
        .Field("_textLayout", &ConsentToggle::_textLayout)
        .Field("_activeTextColor", &ConsentToggle::_activeTextColor)
        .Field("_activeTextColorAlpha", &ConsentToggle::_activeTextColorAlpha)
        .Field("_inactiveTextColor", &ConsentToggle::_inactiveTextColor)
        .Field("_inactiveTextColorAlpha", &ConsentToggle::_inactiveTextColorAlpha)
        .Field("_lockIcon", &ConsentToggle::_lockIcon)
        .Field("_detailsButton", &ConsentToggle::_detailsButton);
}

std::vector<Engine::Subscription> ToggleData::InitAll(std::vector<ToggleData>& rows, Localization::IStrings& strings,
                                                      UI::Core::IUISystem& uiSystem, std::function<void()> onChanged) {
    std::vector<Engine::Subscription> subscriptions;
    for (ToggleData& data : rows) {
        // Rows without a toggle, or whose toggle has no widget, add no subscription, so positions
        // in the result need not match row indexes.
        if (!data.toggle) continue;
        data.toggle->Init(strings, uiSystem, data.headerKey, data.textKey);
        // Each subscription holds its own copy of onChanged, so the callback outlives this call;
        // whatever it captures must live as long as the subscriptions do.
        if (Engine::Toggle* widget = data.toggle->toggle())
            subscriptions.push_back(widget->onValueChanged().Subscribe([onChanged](bool) { onChanged(); }));
    }
    return subscriptions;
}

bool ToggleData::ValueOf(const std::vector<ToggleData>& rows, std::size_t index) {
    // The bounds test must come first, as it guards the indexing after it.
    return index < rows.size() && rows[index].toggle && rows[index].toggle->value();
}

void ToggleData::Reflect(Engine::TypeBuilder<ToggleData>& t) {
    t.Name("ToggleData")
        .Field("toggle", &ToggleData::toggle)
        .Field("headerKey", &ToggleData::headerKey)
        .Field("textKey", &ToggleData::textKey)
        .Field("id", &ToggleData::id);
}

} // namespace Vellgate::Shop
