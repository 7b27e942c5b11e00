/*
 * Runs the code entry as a small state machine with a default, a sending and a failed look. Init
 * stores the collaborators and routes Return and the send button to OnCheckCode, which opens the
 * minimum wait, sends or refuses the text and starts a timer. Both outcomes pass through Handle,
 * which either runs them at once or parks them in _savedResultAction for that timer. Callbacks
 * that may outlive the field hold a weak reference to _alive and test it before touching a member.
 * A clone takes over designer data only, so it needs its own Init.
 */
#include "online/services/RestoreCodeField.h"

#include "core/timing/Timer.h"
#include "engine/base/AsciiText.h"
#include "engine/base/Errors.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/InputField.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "localization/IStrings.h"
#include "localization/StringID.h"
#include "online/services/PromoCodePayload.h"
#include "online/services/PromoCodeService.h"
#include "ui/core/ColorAsset.h"
#include "ui/core/IUISystem.h"
#include "ui/core/LoadingSpinner.h"
#include "ui/core/PopupOf.h"
#include "ui/core/PopupResources.h"

namespace Vellgate::Online {

namespace {
// Either pointer may be null: a missing graphic or color asset leaves the current color as it is.
void Paint(Engine::Graphic* graphic, const UI::Core::ColorAsset* color) {
    if (graphic && color) graphic->setColor(color->value());
}
void Show(Engine::SceneObject* object, bool shown) {
    if (object) object->SetActive(shown);
}
// Plain SceneObject pointers pick the overload above; component pointers land here and switch
// their whole scene object, not just the component.
template <class T>
void Show(T* component, bool shown) {
    if (component) component->sceneObject()->SetActive(shown);
}
} // namespace

// Copies designer data only. Flags, the parked result, the collaborators and the subscriptions
// start fresh, because the existing handlers capture the source's this. _alive must stay out of
// the list too: a shared token would not expire with the source while the copy lived. A new
// designer field has to be added here as well as in Reflect, and in OnCloned if it points into the
// scene.
RestoreCodeField::RestoreCodeField(const RestoreCodeField& other)
    : Engine::Behaviour(other), _minWaitTime(other._minWaitTime), _inputBlock(other._inputBlock),
      _inputBackground(other._inputBackground), _inputField(other._inputField), _activeButton(other._activeButton),
      _inactiveButton(other._inactiveButton), _inputButtonIcon(other._inputButtonIcon),
      _inputButtonSpinner(other._inputButtonSpinner), _responseBackground(other._responseBackground),
      _responseText(other._responseText), _inputDefaultBackgroundColor(other._inputDefaultBackgroundColor),
      _inputDefaultTextColor(other._inputDefaultTextColor),
      _inputSendingBackgroundColor(other._inputSendingBackgroundColor),
      _inputSendingTextColor(other._inputSendingTextColor),
      _inputFailedBackgroundColor(other._inputFailedBackgroundColor),
      _inputFailedTextColor(other._inputFailedTextColor),
      _responseSendingBackgroundColor(other._responseSendingBackgroundColor),
      _responseSendingTextColor(other._responseSendingTextColor),
      _responseFailedBackgroundColor(other._responseFailedBackgroundColor),
      _responseFailedTextColor(other._responseFailedTextColor) {}

void RestoreCodeField::Init(std::shared_ptr<PromoCodeService> codeService, Localization::IStrings* strings,
                            UI::Core::IUISystem* system) {
    // Thrown before any member changes. strings and system may be null, as their uses are guarded.
    if (!codeService) throw Engine::ArgumentNullError("codeService");
    _codeService = std::move(codeService);
    _strings = strings;
    _system = system;
    Show(_inputBlock, false);
    Show(_activeButton, false);
    Show(_inactiveButton, true);
    if (_inputField) {
        // The handlers capture a bare this, so the subscriptions are kept in members. The text
        // argument is ignored, since OnCheckCode and OnCodeChanged read the input field
        // themselves.
        _submitted = _inputField->onSubmit().Subscribe([this](const std::string&) { OnCheckCode(); });
        _changed = _inputField->onValueChanged().Subscribe([this](const std::string&) { OnCodeChanged(); });
        _selected = _inputField->onSelect().Subscribe([this](const std::string&) { OnInputFieldSelected(); });
    }
    if (_activeButton)
        if (auto* button = _activeButton->GetComponent<Engine::Button>())
            _sent = button->onClick().Subscribe([this] { OnCheckCode(); });
}

void RestoreCodeField::Reset() {
    // The buttons still follow the emptied text, because GoToDefault calls OnCodeChanged itself.
    if (_inputField) _inputField->SetTextWithoutNotify("");
    GoToDefault();
}

void RestoreCodeField::GoToDefault() {
    OnCodeChanged();
    Show(_responseBackground, false);
    Show(_inputButtonSpinner, false);
    Show(_inputButtonIcon, true);
    Paint(_inputBackground, _inputDefaultBackgroundColor);
    if (_inputField) Paint(_inputField->_textComponent, _inputDefaultTextColor);
}

// Exactly one of the two buttons is shown. A missing input field counts as empty, which shows the
// inactive one.
void RestoreCodeField::OnCodeChanged() {
    const bool empty = !_inputField || _inputField->text().empty();
    Show(_activeButton, !empty);
    Show(_inactiveButton, empty);
}

void RestoreCodeField::OnInputFieldSelected() {
    // Only a failed field returns to its default look here; selecting it in another state leaves
    // colors and response alone.
    if (_inFailedState) {
        GoToDefault();
        _inFailedState = false;
    }
    // "ABCD" is cleared, "ABCDE" stays for editing.
    if (_inputField && _inputField->text().size() <= 4) _inputField->setText("");
}

// Expects text that is already trimmed, as it does no trimming itself. 64 bytes pass and 65 do
// not; an empty view returns true.
bool RestoreCodeField::IsSendable(std::string_view trimmedCode) {
    if (trimmedCode.size() > MaxCodeLength) return false;
    for (char c : trimmedCode) {
        // Where char is signed, a UTF-8 byte such as 0xC3 would be -61 and fall below 0x20. As
        // unsigned it is 195 and passes.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F || c == '<' || c == '>') return false;
    }
    return true;
}

void RestoreCodeField::OnCheckCode() {
    if (!_codeService) return;
    // Must be set before ActivateCode or OnCodeFailure is called: a result that arrives during
    // that call is then parked, and ShowSendingLook below cannot paint over it.
    _withinMinWaitTime = true;
    // Drops a result still parked from an earlier send, so this send's timer does not deliver it.
    _savedResultAction = nullptr;
    const std::string code(Engine::AsciiText::Trim(_inputField ? _inputField->text() : std::string()));
    // The member is the sole strong owner, so this expires with the field. Capturing the
    // shared_ptr instead would keep the token alive and defeat the test.
    const std::weak_ptr<bool> alive = _alive;
    if (IsSendable(code)) {
        _codeService->ActivateCode(
            code,
            [this, alive](PromoCodePayload& payload) {
                if (!alive.expired()) OnCodeSuccess(payload);
            },
            [this, alive](const std::string& error) {
                if (!alive.expired()) OnCodeFailure(error);
            });
    } else {
        // A refused code takes the same road as a service error: it is parked, the sending look
        // shows, and the failure appears when the wait ends. Without strings the error text is
        // empty, but the failed look still comes.
        const std::optional<std::string> text =
            _strings ? _strings->Get(Localization::StringID::PROMO_CODES_ERROR_CODE_NOT_EXIST) : std::nullopt;
        OnCodeFailure(text.value_or(""));
    }
    Show(_inputBlock, true);
    // With the default 2.0, an answer after 0.5 seconds is parked and runs at 2.0, while one after
    // 3 seconds finds the wait over and runs straight from Handle.
    Core::Timing::Timer::ExecuteWithDelay(_minWaitTime, [this, alive] {
        if (alive.expired()) return;
        _withinMinWaitTime = false;
        if (!_savedResultAction) return;
        // The slot is emptied before the result runs, so anything parked during the call is not
        // erased afterwards. The explicit null matters because a moved-from std::function has an
        // unspecified value.
        std::function<void()> result = std::move(_savedResultAction);
        _savedResultAction = nullptr;
        result();
    });
    ShowSendingLook();
}

void RestoreCodeField::ShowSendingLook() {
    Show(_responseBackground, true);
    // Without strings the label keeps its former text; a missing translation empties it.
    if (_responseText && _strings)
        _responseText->setText(_strings->Get(Localization::StringID::RestoreCodeSendingRequestResponse).value_or(""));
    Paint(_inputBackground, _inputSendingBackgroundColor);
    if (_inputField) Paint(_inputField->_textComponent, _inputSendingTextColor);
    Paint(_responseBackground, _responseSendingBackgroundColor);
    Paint(_responseText, _responseSendingTextColor);
    Show(_activeButton, false);
    Show(_inactiveButton, true);
    Show(_inputButtonSpinner, true);
    Show(_inputButtonIcon, false);
}

// Every outcome must come through here to respect the minimum wait. There is a single slot, so
// parking a second result discards the first.
void RestoreCodeField::Handle(std::function<void()> result) {
    if (_withinMinWaitTime) {
        _savedResultAction = std::move(result);
        return;
    }
    result();
}

void RestoreCodeField::OnCodeSuccess(PromoCodePayload& response) {
    // The service reuses its payload object, so the field keeps its own copy
    // while it waits.
    Handle([this, payload = response]() mutable {
        Show(_inputBlock, false);
        if (_inputField) _inputField->SetTextWithoutNotify("");
        // Without a UI system the field is still unblocked and emptied, but no popup is closed or
        // shown.
        if (!_system) return;
        // Closing comes before ShowPopup, so that the close is aimed at the popup open now and not
        // at the one about to be shown.
        _system->CloseCurrentPopup();
        if (!payload.lootItems || payload.lootItems->empty()) return;
        // The running game's view of the property; a registry without a
        // class bound to it (a bare UI) holds the view itself.
        UI::Core::PopupResources& popups = _system->popups();
        UI::Core::PopupBase* view = popups.IsBound(RestoredPopupProperty) ? popups.TryGetBound(RestoredPopupProperty)
                                                                          : popups.templateOf(RestoredPopupProperty);
        // The cast gives null for a missing view or one with another payload type, and then
        // nothing is shown.
        if (auto* popup = dynamic_cast<UI::Core::PopupOf<PromoCodePayload>*>(view)) {
            popup->setPayload(payload);
            _system->ShowPopup(*popup);
        }
    });
}

void RestoreCodeField::OnCodeFailure(const std::string& error) {
    // error is captured by value, since the caller's string may be gone when the timer runs this.
    Handle([this, error] {
        Show(_inputBlock, false);
        // Set when the failure is displayed, not when it arrives. OnInputFieldSelected reads it to
        // restore the default look.
        _inFailedState = true;
        Show(_responseBackground, true);
        if (_responseText) _responseText->setText(error);
        Paint(_inputBackground, _inputFailedBackgroundColor);
        if (_inputField) Paint(_inputField->_textComponent, _inputFailedTextColor);
        Paint(_responseBackground, _responseFailedBackgroundColor);
        Paint(_responseText, _responseFailedTextColor);
        // The typed code stays in the input, yet sending by button is off until OnCodeChanged runs
        // again, through an edit or GoToDefault.
        Show(_activeButton, false);
        Show(_inactiveButton, true);
        Show(_inputButtonSpinner, false);
        Show(_inputButtonIcon, true);
    });
}

// The copy still points at the source's scene objects until OnCloned remaps them.
std::unique_ptr<Engine::Component> RestoreCodeField::Clone() const {
    return std::unique_ptr<Engine::Component>(new RestoreCodeField(*this));
}

// Replaces each scene reference with its counterpart from the map. Color assets are not remapped,
// so source and clone share them.
void RestoreCodeField::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    _inputBlock = map.Map(_inputBlock);
    _inputBackground = map.Map(_inputBackground);
    _inputField = map.Map(_inputField);
    _activeButton = map.Map(_activeButton);
    _inactiveButton = map.Map(_inactiveButton);
    _inputButtonIcon = map.Map(_inputButtonIcon);
    _inputButtonSpinner = map.Map(_inputButtonSpinner);
    _responseBackground = map.Map(_responseBackground);
    _responseText = map.Map(_responseText);
}

// Registers the designer fields only; the wait, the failure flag and the collaborators are runtime
// state and stay out.
void RestoreCodeField::Reflect(Engine::TypeBuilder<RestoreCodeField>& t) {
    t.Name("RestoreCodeField")
        .Base<Engine::Behaviour>()
        .Field("_minWaitTime", &RestoreCodeField::_minWaitTime)
        .Field("_inputBlock", &RestoreCodeField::_inputBlock)
        .Field("_inputBackground", &RestoreCodeField::_inputBackground)
        .Field("_inputField", &RestoreCodeField::_inputField)
        .Field("_activeButton", &RestoreCodeField::_activeButton)
        .Field("_inactiveButton", &RestoreCodeField::_inactiveButton)
        .Field("_inputButtonIcon", &RestoreCodeField::_inputButtonIcon)
        .Field("_inputButtonSpinner", &RestoreCodeField::_inputButtonSpinner)
        .Field("_responseBackground", &RestoreCodeField::_responseBackground)
        .Field("_responseText", &RestoreCodeField::_responseText)
        .Field("_inputDefaultBackgroundColor", &RestoreCodeField::_inputDefaultBackgroundColor)
        .Field("_inputDefaultTextColor", &RestoreCodeField::_inputDefaultTextColor)
        .Field("_inputSendingBackgroundColor", &RestoreCodeField::_inputSendingBackgroundColor)
        .Field("_inputSendingTextColor", &RestoreCodeField::_inputSendingTextColor)
        .Field("_inputFailedBackgroundColor", &RestoreCodeField::_inputFailedBackgroundColor)
        .Field("_inputFailedTextColor", &RestoreCodeField::_inputFailedTextColor)
        .Field("_responseSendingBackgroundColor", &RestoreCodeField::_responseSendingBackgroundColor)
        .Field("_responseSendingTextColor", &RestoreCodeField::_responseSendingTextColor)
        .Field("_responseFailedBackgroundColor", &RestoreCodeField::_responseFailedBackgroundColor)
        .Field("_responseFailedTextColor", &RestoreCodeField::_responseFailedTextColor);
}

} // namespace Vellgate::Online
