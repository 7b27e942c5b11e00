#pragma once
// How a talent or perk shows its effect size: not at all, "+" and the
// value as a whole percentage ("+15%", grouped, no decimals), "+" and the
// count ("+1"), or the count alone ("1"). T is float or int.

#include <optional>
#include <string>

namespace Vellgate::Crew {

enum class EffectSizeForm { None, PlusPercentage, PlusCount, Count };

template <class T>
std::optional<std::string> FormatEffectSize(EffectSizeForm form, T value);

} // namespace Vellgate::Crew
