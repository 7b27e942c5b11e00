#pragma once
// A tooltip text formatted with run-time parameters: its key's text with
// the parameters, in order, as the arguments. SetParameters stores them,
// each text key replaced at once by its text in the current language; it
// does not touch the bubble. With _updateTextWhenParametersChange (the
// default) every opening shows the latest parameters; UpdateText gives the
// bubble the text at once. A text whose format does not match its
// parameters is shown as it stands.

#include "engine/base/Subscription.h"
#include "localization/StringIDKey.h"
#include "ui/menu/ToolTipText.h"

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace Vellgate::UI::Menu {

class ToolTipTextWithParameters : public ToolTipText {
public:
    using Parameter = std::variant<std::string, std::int64_t, double, Localization::StringIDKey>;

    ToolTipTextWithParameters() = default;
    ToolTipTextWithParameters(const ToolTipTextWithParameters& other)
        : ToolTipText(other), _localizationStringIDKey(other._localizationStringIDKey),
          _updateTextWhenParametersChange(other._updateTextWhenParametersChange) {}

    Localization::StringIDKey _localizationStringIDKey;
    bool _updateTextWhenParametersChange = true;

    void DoInit(ToolTipSpeechBubble* speechBubble) override;
    std::string GetText() override;
    void SetParameters(std::vector<Parameter> parameters);
    const std::vector<Parameter>& parameters() const { return _parameters; }
    void UpdateText();

    static void Reflect(Engine::TypeBuilder<ToolTipTextWithParameters>& t);

private:
    std::vector<Parameter> _parameters;
    Engine::Subscription _showing;
};

} // namespace Vellgate::UI::Menu
