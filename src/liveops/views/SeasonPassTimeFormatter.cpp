/*
 * Shortens a time span to its largest whole unit, dropping the smaller ones without rounding;
 * GetFormatted only supplies the shared text service to Format.
 */
#include "liveops/views/SeasonPassTimeFormatter.h"

#include "engine/base/TextFormat.h"
#include "engine/base/TimeSpan.h"
#include "engine/reflect/TypeBuilder.h"
#include "liveops/views/SeasonPassViewServices.h"
#include "localization/IStrings.h"
#include "localization/StringID.h"

namespace Vellgate::LiveOps::Views {

namespace {
std::string Unit(const Localization::IStrings* strings, const char* key) {
    // A key without a text gives an empty unit, so the number then stands alone.
    return strings ? strings->Get(key).value_or(std::string()) : std::string();
}
} // namespace

std::string SeasonPassTimeFormatter::GetFormatted(Engine::TimeSpan time) const {
    return Format(time, SeasonPassViewServices::Strings());
}

std::string SeasonPassTimeFormatter::Format(Engine::TimeSpan time, const Localization::IStrings* strings) {
    using Localization::StringID;
    if (time.ticks() <= 0) return "0" + Unit(strings, StringID::ShorthandSeconds);
    // Seconds are the default, so a positive span under one second still prints 0 with the seconds
    // text. Larger units are tested first: 1 hour 30 minutes stops at the hours and prints 1 with
    // their text.
    int value = time.seconds();
    const char* key = StringID::ShorthandSeconds;
    if (time.days() >= 1) {
        value = time.days();
        key = StringID::ShorthandDays;
    } else if (time.hours() >= 1) {
        value = time.hours();
        key = StringID::ShorthandHours;
    } else if (time.minutes() >= 1) {
        value = time.minutes();
        key = StringID::ShorthandMinutes;
    }
    return Engine::Format("{0}{1}", value, Unit(strings, key));
}

void SeasonPassTimeFormatter::Reflect(Engine::TypeBuilder<SeasonPassTimeFormatter>& t) {
    t.Name("SeasonPassTimeFormatter").Base<UI::Core::TimeFormatter>();
}

} // namespace Vellgate::LiveOps::Views
