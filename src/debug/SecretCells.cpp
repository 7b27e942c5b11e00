/*
 * Turns payloads into text, for the labels of a row or for copying. Init with a payload checks its
 * kind, stores it and then calls the cell's own Init, which fills the labels; Refresh later asks
 * the value functions again. The payload is shared and const, so a cell can be destroyed without
 * losing the row it showed.
 */
#include "debug/SecretCells.h"

#include "engine/base/Errors.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/text/Label.h"

namespace Vellgate::Debug {

namespace {
void SetCellText(Engine::Label* label, std::string text) {
    if (label) label->setText(std::move(text));
}
// Calling an empty std::function would throw, so a row without a value function shows an empty
// value.
std::string Evaluated(const std::function<std::string()>& content) { return content ? content() : std::string(); }
} // namespace

// The kind is checked before payload is assigned, so a failed call leaves the cell with its
// earlier payload. A null payload fails the same check.
template <class T>
void SecretCellOf<T>::Init(std::shared_ptr<const Payload> value) {
    auto typed = std::dynamic_pointer_cast<const T>(value);
    if (!typed) throw Engine::InvalidCastError();
    payload = std::move(typed);
    Init();
}

// The template's body is in this .cpp, so each payload type used with it is instantiated here for
// other translation units to link against.
template class SecretCellOf<SecretSinglePayload>;
template class SecretCellOf<SecretDoublePayload>;

std::string SecretSinglePayload::ToString() const { return title + ": " + Evaluated(content); }

// Titles A and B with values 5 and 7 give "A: 5", a line break, then "B: 7".
std::string SecretDoublePayload::ToString() const {
    return title1 + ": " + Evaluated(content1) + "\n" + title2 + ": " + Evaluated(content2);
}

void SecretSingleCell::Init() {
    SetCellText(_titleLabel, payload->title);
    SetCellText(_contentLabel, Evaluated(payload->content));
}

// Does nothing on a cell that was never given a payload, such as a template.
void SecretSingleCell::Refresh() {
    if (payload) SetCellText(_contentLabel, Evaluated(payload->content));
}

std::unique_ptr<Engine::Component> SecretSingleCell::Clone() const {
    return std::unique_ptr<Engine::Component>(new SecretSingleCell(*this));
}

void SecretSingleCell::OnCloned(const Engine::CloneMap& map) {
    SecretCellOf::OnCloned(map);
    _titleLabel = map.Map(_titleLabel);
    _contentLabel = map.Map(_contentLabel);
}

void SecretSingleCell::Reflect(Engine::TypeBuilder<SecretSingleCell>& t) {
    t.Name("SecretSingleCell")
        .Base<Engine::Behaviour>()
        .Field("_titleLabel", &SecretSingleCell::_titleLabel)
        .Field("_contentLabel", &SecretSingleCell::_contentLabel);
}

void SecretDoubleCell::Init() {
    SetCellText(_title1Label, payload->title1);
    SetCellText(_content1Label, Evaluated(payload->content1));
    SetCellText(_title2Label, payload->title2);
    SetCellText(_content2Label, Evaluated(payload->content2));
}

void SecretDoubleCell::Refresh() {
    if (!payload) return;
    SetCellText(_content1Label, Evaluated(payload->content1));
    SetCellText(_content2Label, Evaluated(payload->content2));
}

std::unique_ptr<Engine::Component> SecretDoubleCell::Clone() const {
    return std::unique_ptr<Engine::Component>(new SecretDoubleCell(*this));
}

void SecretDoubleCell::OnCloned(const Engine::CloneMap& map) {
    SecretCellOf::OnCloned(map);
    _title1Label = map.Map(_title1Label);
    _content1Label = map.Map(_content1Label);
    _title2Label = map.Map(_title2Label);
    _content2Label = map.Map(_content2Label);
}

void SecretDoubleCell::Reflect(Engine::TypeBuilder<SecretDoubleCell>& t) {
    t.Name("SecretDoubleCell")
        .Base<Engine::Behaviour>()
        .Field("_title1Label", &SecretDoubleCell::_title1Label)
        .Field("_content1Label", &SecretDoubleCell::_content1Label)
        .Field("_title2Label", &SecretDoubleCell::_title2Label)
        .Field("_content2Label", &SecretDoubleCell::_content2Label);
}

} // namespace Vellgate::Debug
