#pragma once
// Short texts for time spans (timers, missions, research, offers), large
// numbers with a k or M suffix, colours to and from hexadecimal text, and
// the safe destruction of scene objects.
//
// The five unit suffixes start as "s", "m", "h", "d", "w"; the loading
// state replaces them with the localised shorthand texts, and nothing else
// writes them. Numbers are written in the invariant culture.
//
// Failures: ToColor throws FormatError for a pair that is not hexadecimal
// and ArgumentOutOfRangeError("length") for a text too short for its
// pairs; TryParseHexToColor never throws (opaque white and false instead).
// ToEnum needs the enumeration registered with the type registry; an
// unregistered one always gives the default.

#include "engine/base/Color.h"
#include "engine/base/TimeSpan.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/reflect/TypeRegistry.h"

#include <string>
#include <string_view>
#include <type_traits>

namespace Engine {
class Gradient;
class Object;
class SceneObject;
} // namespace Engine

namespace Vellgate::Core::Util {

class MiscExtensions {
public:
    static const std::string& secondsString();
    static void setSecondsString(std::string value);
    static const std::string& minutesString();
    static void setMinutesString(std::string value);
    static const std::string& hoursString();
    static void setHoursString(std::string value);
    static const std::string& daysString();
    static void setDaysString(std::string value);
    static const std::string& weeksString();
    static void setWeeksString(std::string value);
    // Tests only: the suffixes back to their initial values.
    static void ResetUnitStrings();

    // Two units, largest first: "2w 3d", "5d 4h", "3h 0m", "12m 5s", "42s";
    // zero and negative spans give "0s".
    static std::string NicifyTimeString(Engine::TimeSpan ts);
    // One unit rounded half away from zero: "3h", "45m", "20s"; zero and
    // negative spans give "0h".
    static std::string FormatSimple(Engine::TimeSpan ts);
    // Whole hours and minutes ("26h 5m", "5m"), or seconds below a minute.
    static std::string FormatToHoursAndMinutes(Engine::TimeSpan timeSpan);
    // "3h+" from an hour on, else "12m" from a minute on, else "40s".
    static std::string FormatToShorthandTime(Engine::TimeSpan timeSpan);
    // "1.5M" from a million, "12.3k" from ten thousand, else the number.
    static std::string FormatSi(int num);

    // "#" and six upper-case hexadecimal digits; alpha is not written.
    static std::string ToHex(Engine::Color color);
    static std::string ToHex(Engine::Color32 color);
    static Engine::Color WithAlpha(Engine::Color c, float a) { return {c.r, c.g, c.b, a}; }
    // Red, green and blue over the largest of the three; black stays black.
    static Engine::Color NormalizeRGB(Engine::Color color);
    // Red, green and blue from "RRGGBB" (any "#" around it removed, alpha
    // digits ignored); alpha is always 1.
    static bool TryParseHexToColor(std::string_view hexString, Engine::Color& color);
    // As above, with the alpha pair read when present.
    static Engine::Color ToColor(std::string_view s);
    // The last colour key of the gradient takes the colour, keeping its time.
    static void SetLastColor(Engine::Gradient& gradient, Engine::Color color);

    // The enumeration value named exactly by the text (case-sensitive);
    // defaultValue for an unknown name (numbers are not names).
    template <class TEnum>
    requires std::is_enum_v<TEnum>
    static TEnum ToEnum(std::string_view strEnumValue, TEnum defaultValue);

    // Nothing for null or an object already being destroyed; otherwise the
    // engine's deferred destruction at the end of the frame.
    static void Destroy(Engine::Object* obj);
    // Deactivates at once, then destroys: gone now although destruction is
    // deferred.
    static void Kill(Engine::SceneObject* go);
};

template <class TEnum>
requires std::is_enum_v<TEnum> TEnum MiscExtensions::ToEnum(std::string_view strEnumValue, TEnum defaultValue) {
    const Engine::TypeInfo* info = Engine::TypeRegistry::Default().Find<TEnum>();
    const Engine::EnumInfo* values = info ? info->enumInfo() : nullptr;
    if (!values) {
        return defaultValue;
    }
    const Engine::EnumInfo::Entry* entry = values->FindByName(strEnumValue);
    return entry ? static_cast<TEnum>(entry->value) : defaultValue;
}

} // namespace Vellgate::Core::Util
