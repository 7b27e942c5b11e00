/*
 * Builds a text from a key and a list of stored values, then passes it to the base for display.
 * SetParameters only stores; the text is built in GetText, which runs at DoInit, on each showing
 * event once subscribed, or through UpdateText.
 */
#include "ui/menu/ToolTipTextWithParameters.h"

#include "engine/base/TextFormat.h"
#include "engine/reflect/TypeBuilder.h"
#include "ui/menu/ToolTipSpeechBubble.h"

namespace Vellgate::UI::Menu {

void ToolTipTextWithParameters::DoInit(ToolTipSpeechBubble* speechBubble) {
    ToolTipText::DoInit(speechBubble);
    // The base call comes first, so the bubble is already linked when the handler pushes a text.
    if (_updateTextWhenParametersChange && speechBubble)
        _showing = speechBubble->onShowing().Subscribe([this] { UpdateText(); });
}

void ToolTipTextWithParameters::SetParameters(std::vector<Parameter> parameters) {
    _parameters = std::move(parameters);
    // TextOf returns a finished string before the assignment replaces the key inside the variant,
    // so key must not be used afterwards.
    for (Parameter& parameter : _parameters)
        if (const auto* key = std::get_if<Localization::StringIDKey>(&parameter)) parameter = TextOf(*key);
}

std::string ToolTipTextWithParameters::GetText() {
    // The format is looked up anew on each call, while key parameters keep the text they had at
    // SetParameters.
    const std::string format = TextOf(_localizationStringIDKey);
    std::vector<Engine::FormatArg> args;
    args.reserve(_parameters.size());
    for (const Parameter& parameter : _parameters) {
        // The last branch adds an empty argument so that the later parameters keep their
        // positions.
        if (const auto* text = std::get_if<std::string>(&parameter)) args.emplace_back(*text);
        else if (const auto* whole = std::get_if<std::int64_t>(&parameter)) args.emplace_back(*whole);
        else if (const auto* number = std::get_if<double>(&parameter)) args.emplace_back(*number);
        else args.emplace_back(std::string_view());
    }
    return FormatOrAsIs(format, args);
}

void ToolTipTextWithParameters::UpdateText() { Push(GetText()); }

void ToolTipTextWithParameters::Reflect(Engine::TypeBuilder<ToolTipTextWithParameters>& t) {
    t.Name("ToolTipTextWithParameters")
        .Base<ToolTipText>()
        .Field("_localizationStringIDKey", &ToolTipTextWithParameters::_localizationStringIDKey)
        .Field("_updateTextWhenParametersChange", &ToolTipTextWithParameters::_updateTextWhenParametersChange);
}

} // namespace Vellgate::UI::Menu
