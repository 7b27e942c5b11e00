/*
 * Turns an effect's value into the short text for its size, or into no text when the form is None.
 */
#include "crew/EffectSizeForm.h"

#include "core/util/NumberExtensions.h"
#include "engine/base/TextFormat.h"

namespace Vellgate::Crew {

template <class T>
std::optional<std::string> FormatEffectSize(EffectSizeForm form, T value) {
    switch (form) {
    case EffectSizeForm::None:
        return std::nullopt;
    case EffectSizeForm::PlusPercentage:
        return "+" + Core::Util::NumberExtensions::ToPercentageString(static_cast<float>(value));
    case EffectSizeForm::PlusCount:
        return Engine::Format("+{0}", value);
    case EffectSizeForm::Count:
        return Engine::Format("{0}", value);
    }
    // Reached only by a value outside the listed forms, which also gives no text.
    return std::nullopt;
}

// The template's body is in this file, so other files can link only the float and int versions
// made here.
template std::optional<std::string> FormatEffectSize<float>(EffectSizeForm, float);
template std::optional<std::string> FormatEffectSize<int>(EffectSizeForm, int);

} // namespace Vellgate::Crew
