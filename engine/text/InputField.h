#pragma once
// A one-line text entry: the typed text, shown on its label with rich text
// switched off (typed markup such as a link tag stays plain characters),
// and at most characterLimit characters (0: no limit; longer text is cut
// at a whole UTF-8 character).
//
// Events: onValueChanged(text) when the text changes through setText or
// typing (not SetTextWithoutNotify); onSelect(text) when the field is
// selected (a pointer click while interactable, or Select()); onSubmit(text)
// when Return is pressed while it is selected, or Submit(). Typed text
// arrives through AppendText (the platform's text events). Nothing here
// throws.

#include "engine/base/Event.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/Selectable.h"

#include <memory>
#include <string>

namespace Engine {

class CloneMap;
class Label;
template <class T>
class TypeBuilder;

class InputField : public Selectable, public IPointerClickHandler {
public:
    InputField() = default;
    InputField(const InputField& other);

    Label* _textComponent = nullptr;
    int _characterLimit = 0;

    const std::string& text() const { return _text; }
    void setText(std::string value);
    void SetTextWithoutNotify(std::string value);
    void AppendText(const std::string& typed);
    bool isFocused() const { return _focused; }

    void Select();
    void Deselect() { _focused = false; }
    void Submit();

    EventView<const std::string&> onValueChanged() { return _onValueChanged.view(); }
    EventView<const std::string&> onSelect() { return _onSelect.view(); }
    EventView<const std::string&> onSubmit() { return _onSubmit.view(); }

    void OnPointerClick(PointerEventData& eventData) override;

    std::unique_ptr<Component> Clone() const override;
    void OnCloned(const CloneMap& map) override;
    static void Reflect(TypeBuilder<InputField>& t);

protected:
    void Awake() override;
    void Update() override;

private:
    // Whether the text changed.
    bool Store(std::string value);

    std::string _text;
    bool _focused = false;
    Event<const std::string&> _onValueChanged;
    Event<const std::string&> _onSelect;
    Event<const std::string&> _onSubmit;
};

} // namespace Engine
