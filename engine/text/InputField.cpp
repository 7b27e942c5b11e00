/*
 * Keeps the typed text and mirrors it onto a label. Every change goes through Store, which cuts,
 * compares and updates the label; setText adds the event, and AppendText goes through setText, so
 * typing obeys the same limit.
 */
#include "engine/text/InputField.h"

#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/text/Label.h"

namespace Engine {

namespace {
// The length of the first limit characters of UTF-8 text.
std::size_t CutAt(const std::string& text, int limit) {
    if (limit <= 0) return text.size();
    int characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        // Bytes of the form 10xxxxxx continue a character and are not counted. With limit 2, "aéb"
        // is cut at index 3, where the third character starts, so both bytes of é stay.
        if ((byte & 0xC0) == 0x80) continue;
        if (characters == limit) return i;
        ++characters;
    }
    return text.size();
}
} // namespace

// Focus and event subscribers are not copied. The label pointer still names the original's label
// until OnCloned maps it.
InputField::InputField(const InputField& other)
    : Selectable(other), _textComponent(other._textComponent), _characterLimit(other._characterLimit),
      _text(other._text) {}

void InputField::Awake() {
    if (_textComponent) {
        _textComponent->setRichText(false);
        _textComponent->setText(_text);
    }
}

bool InputField::Store(std::string value) {
    value.resize(CutAt(value, _characterLimit));
    // Compared after the cut, so typing into a full field changes nothing and raises no event.
    if (value == _text) return false;
    _text = std::move(value);
    if (_textComponent) {
        _textComponent->setRichText(false);
        _textComponent->setText(_text);
    }
    return true;
}

void InputField::setText(std::string value) {
    if (Store(std::move(value))) _onValueChanged.Publish(_text);
}

void InputField::SetTextWithoutNotify(std::string value) { Store(std::move(value)); }

void InputField::AppendText(const std::string& typed) { setText(_text + typed); }

void InputField::Select() {
    // Set before publishing, so a handler that asks isFocused() gets true. Interactability is
    // checked by the click, not here.
    _focused = true;
    _onSelect.Publish(_text);
}

void InputField::Submit() { _onSubmit.Publish(_text); }

void InputField::OnPointerClick(PointerEventData& eventData) {
    (void)eventData;
    if (interactable() && enabled()) Select();
}

void InputField::Update() {
    if (_focused && interactable() && Input::GetKeyDown(KeyCode::Return)) Submit();
}

std::unique_ptr<Component> InputField::Clone() const { return std::unique_ptr<Component>(new InputField(*this)); }

void InputField::OnCloned(const CloneMap& map) {
    Selectable::OnCloned(map);
    _textComponent = map.Map(_textComponent);
}

void InputField::Reflect(TypeBuilder<InputField>& t) {
    t.Name("InputField")
        .Base<Selectable>()
        .Field("_textComponent", &InputField::_textComponent)
        .Field("_characterLimit", &InputField::_characterLimit)
        .Field("_text", &InputField::_text);
}

} // namespace Engine
