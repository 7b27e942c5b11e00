#pragma once
// The season bank's tooltip: its key's text formatted with the XP the bank
// entry asks beyond completing the season ({0}: the entry's required XP
// less the XP still needed without the bank tiers) and the entry's reward
// amount ({1}). The season comes from the class's provider
// (InitializeType); without a service or a bank entry the text is empty.

#include "engine/reflect/Provider.h"
#include "localization/StringIDKey.h"
#include "ui/menu/ToolTipText.h"

namespace Vellgate::LiveOps::Progression {
class ISeasonPassService;
}

namespace Vellgate::LiveOps::Views {

class SeasonBankToolTipText : public UI::Menu::ToolTipText {
public:
    SeasonBankToolTipText() = default;
    SeasonBankToolTipText(const SeasonBankToolTipText& other)
        : UI::Menu::ToolTipText(other), _seasonBankToolTipTextFormat(other._seasonBankToolTipTextFormat) {}

    Localization::StringIDKey _seasonBankToolTipTextFormat;

    std::string GetText() override;

    static void InitializeType(Engine::Provider<Progression::ISeasonPassService> seasonPassService);
    static void ResetTypeForTests();

    static void Reflect(Engine::TypeBuilder<SeasonBankToolTipText>& t);
};

} // namespace Vellgate::LiveOps::Views
