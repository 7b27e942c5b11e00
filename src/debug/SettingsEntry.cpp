/*
 * Fills one settings row from a payload and keeps its slider in step with the setting behind it.
 * Both Init overloads end in Show, which stores the payload, connects the buttons and writes the
 * texts; Refresh repeats this for rows that were given a function. A click on either button runs
 * the payload's callback and then reads the state back to move the slider. The row holds no copy
 * of the setting itself.
 */
#include "debug/SettingsEntry.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "ui/core/BaseLayout.h"

namespace Vellgate::Debug {

// Payload, function and subscriptions are not copied, so a clone stays blank and unconnected until
// its own Init.
SettingsEntry::SettingsEntry(const SettingsEntry& other)
    : Engine::Behaviour(other), _textEntryLayout(other._textEntryLayout), _buttonLayout(other._buttonLayout),
      _title(other._title), _subtitle(other._subtitle), _buttonText(other._buttonText),
      _slideButton(other._slideButton), _externalButton(other._externalButton), _buttonLinkIcon(other._buttonLinkIcon),
      _slider(other._slider), _bottomEdge(other._bottomEdge) {}

void SettingsEntry::Init(SettingsEntryPayload payload) {
    // Drops a function from an earlier Init, which would otherwise replace this fixed payload at
    // the next Refresh.
    _getPayload = nullptr;
    Show(std::move(payload));
}

void SettingsEntry::Init(std::function<SettingsEntryPayload()> getPayload) {
    _getPayload = std::move(getPayload);
    // An empty function is accepted and shows a default payload.
    Show(_getPayload ? _getPayload() : SettingsEntryPayload{});
}

void SettingsEntry::Show(SettingsEntryPayload payload) {
    _payload = std::move(payload);
    // The click handler reads _payload when it runs, so a later payload takes effect without
    // subscribing again.
    Subscribe();
    if (_title) _title->setText(_payload.title);
    if (_subtitle) {
        _subtitle->setText(_payload.subtitle);
        // An empty subtitle is switched off, not just left blank, and this comes before the text
        // layout is aligned below.
        _subtitle->sceneObject()->SetActive(!_payload.subtitle.empty());
    }
    if (_slideButton) _slideButton->SetActive(_payload.showSlideButton);
    if (_externalButton) _externalButton->SetActive(_payload.showExternalButton);
    if (_textEntryLayout) _textEntryLayout->Align();
    if (_payload.showExternalButton) {
        if (_buttonText) _buttonText->setText(_payload.buttonText);
        if (_buttonLinkIcon) _buttonLinkIcon->sceneObject()->SetActive(_payload.showButtonLinkIcon);
        if (_buttonLayout) _buttonLayout->Align();
    }
    // A payload with showSlideButton must also carry getSlideButtonState, since calling an empty
    // std::function throws. The value is set without notifying because it only mirrors the setting
    // and is no input from the player.
    if (_payload.showSlideButton && _slider)
        _slider->setValueWithoutNotify(_payload.getSlideButtonState() ? 1.0f : 0.0f);
}

// The switch's and the push button's clicks, subscribed once.
void SettingsEntry::Subscribe() {
    auto subscribe = [this](Engine::SceneObject* object, Engine::Subscription& subscription) {
        // Show runs again at refreshes, so an active subscription is kept. If the object or its
        // button is missing, the next Show tries again.
        if (subscription.active() || !object) return;
        if (auto* button = object->GetComponent<Engine::Button>())
            subscription = button->onClick().Subscribe([this] { OnButtonClicked(); });
    };
    subscribe(_slideButton, _slideClicked);
    subscribe(_externalButton, _externalClicked);
}

void SettingsEntry::Refresh(bool compactView) {
    // Decided from the payload already held, before any rebuild below. A hidden row returns early
    // and is brought up to date by the next Refresh that shows it.
    const bool active = !compactView || _payload.allowInCompactView;
    sceneObject()->SetActive(active);
    if (!active) return;
    if (_payload.showSlideButton && _slider)
        _slider->setValueWithoutNotify(_payload.getSlideButtonState() ? 1.0f : 0.0f);
    // Comes last, so for rows with a function the rebuilt payload overrides the slider value just
    // set.
    if (_getPayload) Show(_getPayload());
}

void SettingsEntry::ShowBottomEdge(bool active) {
    if (_bottomEdge) _bottomEdge->SetActive(active);
}

void SettingsEntry::OnButtonClicked() {
    // The callback must run before the state is read. With music on, the tap switches it off, the
    // state then reads false and the slider heads for 0. If the setting did not change, the slider
    // stays with the real value.
    if (_payload.onButtonTapped) _payload.onButtonTapped();
    if (!_payload.showSlideButton || !_slider) return;
    const float to = _payload.getSlideButtonState() ? 1.0f : 0.0f;
    Engine::TweenManager* tweens = Engine::TweenManager::active();
    if (!tweens) {
        _slider->setValue(to);
        return;
    }
    // The tween outlives this call, so its lambdas hold a handle and test it at each use. The
    // start is read from the slider, so the knob moves from where it stands.
    Engine::Handle<Engine::Slider> slider = _slider;
    tweens
        ->To<float>([slider] { return slider ? slider->value() : 0.0f; },
                    [slider](float value) {
                        if (slider) slider->setValue(value);
                    },
                    to, KnobSeconds)
        ->SetEase(Engine::Ease::OutExpo)
        .SetLink(_slider->sceneObject());
}

std::unique_ptr<Engine::Component> SettingsEntry::Clone() const {
    return std::unique_ptr<Engine::Component>(new SettingsEntry(*this));
}

// Until this has run, the copied pointers refer to the template's objects, and Show would write
// the texts there.
void SettingsEntry::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    _textEntryLayout = map.Map(_textEntryLayout);
    _buttonLayout = map.Map(_buttonLayout);
    _title = map.Map(_title);
    _subtitle = map.Map(_subtitle);
    _buttonText = map.Map(_buttonText);
    _slideButton = map.Map(_slideButton);
    _externalButton = map.Map(_externalButton);
    _buttonLinkIcon = map.Map(_buttonLinkIcon);
    _slider = map.Map(_slider);
    _bottomEdge = map.Map(_bottomEdge);
}

// The ten fields match those of the copy constructor and OnCloned; a new one belongs in all three
// places.
void SettingsEntry::Reflect(Engine::TypeBuilder<SettingsEntry>& t) {
    t.Name("SettingsEntry")
        .Base<Engine::Behaviour>()
        .Field("_textEntryLayout", &SettingsEntry::_textEntryLayout)
        .Field("_buttonLayout", &SettingsEntry::_buttonLayout)
        .Field("_title", &SettingsEntry::_title)
        .Field("_subtitle", &SettingsEntry::_subtitle)
        .Field("_buttonText", &SettingsEntry::_buttonText)
        .Field("_slideButton", &SettingsEntry::_slideButton)
        .Field("_externalButton", &SettingsEntry::_externalButton)
        .Field("_buttonLinkIcon", &SettingsEntry::_buttonLinkIcon)
        .Field("_slider", &SettingsEntry::_slider)
        .Field("_bottomEdge", &SettingsEntry::_bottomEdge);
}

} // namespace Vellgate::Debug
