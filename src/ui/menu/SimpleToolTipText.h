#pragma once
// The tooltip texts from designer keys: SimpleToolTipText gives its key's
// text; FormattedToolTipText formats it with the texts of its format keys,
// in order, as the arguments. A text whose format does not match its
// arguments is shown as it stands.

#include "localization/StringIDKey.h"
#include "ui/menu/ToolTipText.h"

#include <vector>

namespace Vellgate::UI::Menu {

class SimpleToolTipText : public ToolTipText {
public:
    SimpleToolTipText() = default;
    SimpleToolTipText(const SimpleToolTipText& other)
        : ToolTipText(other), _localizationStringIDKey(other._localizationStringIDKey) {}

    Localization::StringIDKey _localizationStringIDKey;

    std::string GetText() override;

    static void Reflect(Engine::TypeBuilder<SimpleToolTipText>& t);
};

class FormattedToolTipText : public SimpleToolTipText {
public:
    FormattedToolTipText() = default;
    FormattedToolTipText(const FormattedToolTipText& other)
        : SimpleToolTipText(other), _formatValueKeys(other._formatValueKeys) {}

    std::vector<Localization::StringIDKey> _formatValueKeys;

    std::string GetText() override;

    static void Reflect(Engine::TypeBuilder<FormattedToolTipText>& t);
};

} // namespace Vellgate::UI::Menu
