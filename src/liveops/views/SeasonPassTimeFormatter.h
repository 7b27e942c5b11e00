#pragma once
// The time format of the season's countdowns (a data asset the countdowns
// hold): one unit only, the largest with a non-zero value, as "{0}{1}"
// (number, then the unit's text: "ShorthandDays", "ShorthandHours",
// "ShorthandMinutes", "ShorthandSeconds"). A span of zero or less is "0"
// and the seconds text; 1 day 5 hours shows the days alone. Without the
// text service the unit is left out.

#include "ui/core/TimeFormatter.h"

namespace Vellgate::Localization {
class IStrings;
}

namespace Vellgate::LiveOps::Views {

class SeasonPassTimeFormatter : public UI::Core::TimeFormatter {
public:
    std::string GetFormatted(Engine::TimeSpan time) const override;
    // The same with the given text service (null: no unit text).
    static std::string Format(Engine::TimeSpan time, const Localization::IStrings* strings);

    static void Reflect(Engine::TypeBuilder<SeasonPassTimeFormatter>& t);
};

} // namespace Vellgate::LiveOps::Views
