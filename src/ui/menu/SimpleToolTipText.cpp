/*
 * Resolves designer keys to tooltip text through the base's TextOf and, for the formatted kind,
 * puts the texts of further keys into the first one.
 */
#include "ui/menu/SimpleToolTipText.h"

#include "engine/base/TextFormat.h"
#include "engine/reflect/TypeBuilder.h"

#include <span>
#include <string>

namespace Vellgate::UI::Menu {

std::string SimpleToolTipText::GetText() { return TextOf(_localizationStringIDKey); }

// The base version is called by name to get the format; the keys are then resolved in list order,
// so the first key gives the first argument.
std::string FormattedToolTipText::GetText() {
    const std::string format = SimpleToolTipText::GetText();
    std::vector<std::string> texts;
    texts.reserve(_formatValueKeys.size());
    for (const Localization::StringIDKey& key : _formatValueKeys)
        texts.push_back(TextOf(key));
    // texts outlives args, so an argument may refer to its string until the formatting is done.
    const std::vector<Engine::FormatArg> args(texts.begin(), texts.end());
    return FormatOrAsIs(format, args);
}

void SimpleToolTipText::Reflect(Engine::TypeBuilder<SimpleToolTipText>& t) {
    t.Name("SimpleToolTipText")
        .Base<ToolTipText>()
        .Field("_localizationStringIDKey", &SimpleToolTipText::_localizationStringIDKey);
}

void FormattedToolTipText::Reflect(Engine::TypeBuilder<FormattedToolTipText>& t) {
    t.Name("FormattedToolTipText")
        .Base<SimpleToolTipText>()
        .Field("_formatValueKeys", &FormattedToolTipText::_formatValueKeys);
}

} // namespace Vellgate::UI::Menu
