/*
 * Shows a fixed loot on a button and pays it when the button is pressed. Awake fills the visible
 * parts once, while the press subscription lasts from OnEnable to OnDisable. Each press goes
 * through Payout, which can also be called directly and applies the same claim check.
 */
#include "ui/presentation/celebration/FreeLootButton.h"

#include "core/logging/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "localization/IStrings.h"
#include "onboarding/OnboardingSaveKey.h"
#include "ui/core/HorizontalLayout.h"
#include "ui/core/View.h"
#include "ui/core/ViewServices.h"

#include <exception>

namespace Vellgate::UI::Presentation {

namespace {
// Created on first use and kept for the rest of the run.
const ::Vellgate::Core::Logging::Log& ButtonLog() {
    static const auto log = ::Vellgate::Core::Logging::Log::Create("FreeLootButton");
    return *log;
}
} // namespace

// _pressed is left out: its callback holds the original's this pointer, and the copy subscribes
// for itself in OnEnable.
FreeLootButton::FreeLootButton(const FreeLootButton& other)
    : Engine::Behaviour(other), _lootSource(other._lootSource), _loot(other._loot), _collectLabel(other._collectLabel),
      _amountLabel(other._amountLabel), _icon(other._icon), _layout(other._layout), _button(other._button),
      _claimKey(other._claimKey) {}

void FreeLootButton::Awake() {
    if (_collectLabel) {
        // The key itself is the fallback text, shown when no services are installed, when the
        // lookup throws or when it finds no entry.
        std::string text = CollectKey;
        if (Core::ViewServices::installed()) {
            try {
                text = Core::View::strings().Get(CollectKey).value_or(text);
            } catch (const std::exception&) {
            }
        }
        _collectLabel->setText(text);
    }
    if (_amountLabel) _amountLabel->setText(std::to_string(_loot.amount()));
    if (_icon) _icon->setSprite(_loot.icon());
    if (_layout) _layout->Align();
}

void FreeLootButton::OnEnable() {
    if (_button) _pressed = _button->onClick().Subscribe([this] { (void)Payout(); });
}

// False covers three cases: the key was already completed, the loot declined, or paying threw.
// Only the last is logged.
bool FreeLootButton::Payout() {
    if (_claimKey && _claimKey->completed()) return false;
    try {
        if (!_loot.Payout(_lootSource)) return false;
    } catch (const std::exception& error) {
        ButtonLog().Error(std::string("The free loot could not be paid: ") + error.what(), sceneObject());
        return false;
    }
    // Must follow the payment: completing the key first would close it even when Payout throws,
    // and the reward could not be claimed again.
    if (_claimKey) _claimKey->setCompleted(true);
    return true;
}

// _claimKey is not mapped, so every clone checks and completes the same key as its template.
void FreeLootButton::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    _collectLabel = map.Map(_collectLabel);
    _amountLabel = map.Map(_amountLabel);
    _icon = map.Map(_icon);
    _layout = map.Map(_layout);
    _button = map.Map(_button);
}

void FreeLootButton::Reflect(Engine::TypeBuilder<FreeLootButton>& t) {
    t.Name("FreeLootButton")
        .Base<Engine::Behaviour>()
        .Field("_lootSource", &FreeLootButton::_lootSource)
        .Field("_loot", &FreeLootButton::_loot)
        .Field("_collectLabel", &FreeLootButton::_collectLabel)
        .Field("_amountLabel", &FreeLootButton::_amountLabel)
        .Field("_icon", &FreeLootButton::_icon)
        .Field("_layout", &FreeLootButton::_layout)
        .Field("_button", &FreeLootButton::_button)
        .Field("_claimKey", &FreeLootButton::_claimKey);
}

} // namespace Vellgate::UI::Presentation
