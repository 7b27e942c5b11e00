/*
 * Turns time spans, numbers and colours into short texts, reads colours back from hexadecimal, and
 * guards the destruction of objects. The time formatters share one process-wide set of unit
 * suffixes, looked up on each call, so a replaced suffix shows in the next text made. Both colour
 * readers trim hashes first and use the same pair parser; they differ in how they report a bad
 * pair.
 */
#include "core/util/MiscExtensions.h"

#include "engine/base/Errors.h"
#include "engine/base/Gradient.h"
#include "engine/base/TextFormat.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"

#include <cmath>
#include <optional>

namespace Vellgate::Core::Util {

namespace {

struct UnitStrings {
    std::string seconds = "s";
    std::string minutes = "m";
    std::string hours = "h";
    std::string days = "d";
    std::string weeks = "w";
};

// Built on first use, so the initial suffixes are in place even for a caller that runs during
// static initialisation. The setters write through the returned reference.
UnitStrings& Units() {
    static UnitStrings units;
    return units;
}

// Two halves of "{0}{1} {2}{3}".
std::string TwoUnits(long long first, const std::string& firstUnit, long long second, const std::string& secondUnit) {
    return Engine::Format("{0}{1} {2}{3}", first, firstUnit, second, secondUnit);
}

std::string OneUnit(long long value, const std::string& unit) { return Engine::Format("{0}{1}", value, unit); }

// The range from tab to carriage return also covers line feed, vertical tab and form feed,
// whatever the locale.
bool IsNumberSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// One hexadecimal byte from a two-character pair, white space around it
// allowed, as the number parser reads it.
std::optional<std::uint8_t> ParseHexPair(std::string_view pair) {
    while (!pair.empty() && IsNumberSpace(pair.front())) {
        pair.remove_prefix(1);
    }
    while (!pair.empty() && IsNumberSpace(pair.back())) {
        pair.remove_suffix(1);
    }
    // A pair of nothing but white space is no number, while one digit with a space beside it still
    // reads: " F" gives 15.
    if (pair.empty()) {
        return std::nullopt;
    }
    unsigned value = 0;
    for (const char c : pair) {
        unsigned digit = 0;
        if (c >= '0' && c <= '9') {
            digit = static_cast<unsigned>(c - '0');
        } else if (c >= 'a' && c <= 'f') {
            digit = static_cast<unsigned>(c - 'a' + 10);
        } else if (c >= 'A' && c <= 'F') {
            digit = static_cast<unsigned>(c - 'A' + 10);
        } else {
            return std::nullopt;
        }
        // The callers pass two characters, so the value stays within 255 and the final narrowing
        // loses nothing: "7F" gives 7 * 16 + 15 = 127.
        value = value * 16 + digit;
    }
    return static_cast<std::uint8_t>(value);
}

// The result is a view into the caller's text and must not outlive it. A hash between digits stays
// and makes its pair fail to parse.
std::string_view TrimHashes(std::string_view text) {
    while (!text.empty() && text.front() == '#') {
        text.remove_prefix(1);
    }
    while (!text.empty() && text.back() == '#') {
        text.remove_suffix(1);
    }
    return text;
}

std::uint8_t PairAt(std::string_view text, std::size_t index) {
    // The length is tested before the digits, and pairs are read in order, so a five-character
    // text with two good pairs fails only at index 4.
    if (index + 2 > text.size()) {
        throw Engine::ArgumentOutOfRangeError("length", "Index and length must refer to a location within the string.");
    }
    const auto value = ParseHexPair(text.substr(index, 2));
    if (!value) {
        throw Engine::FormatError();
    }
    return *value;
}

} // namespace

// The getters return references to the live strings, so a reference kept across a later set or
// reset shows the new text.
const std::string& MiscExtensions::secondsString() { return Units().seconds; }
void MiscExtensions::setSecondsString(std::string value) { Units().seconds = std::move(value); }
const std::string& MiscExtensions::minutesString() { return Units().minutes; }
void MiscExtensions::setMinutesString(std::string value) { Units().minutes = std::move(value); }
const std::string& MiscExtensions::hoursString() { return Units().hours; }
void MiscExtensions::setHoursString(std::string value) { Units().hours = std::move(value); }
const std::string& MiscExtensions::daysString() { return Units().days; }
void MiscExtensions::setDaysString(std::string value) { Units().days = std::move(value); }
const std::string& MiscExtensions::weeksString() { return Units().weeks; }
void MiscExtensions::setWeeksString(std::string value) { Units().weeks = std::move(value); }
void MiscExtensions::ResetUnitStrings() { Units() = UnitStrings(); }

std::string MiscExtensions::NicifyTimeString(Engine::TimeSpan ts) {
    const UnitStrings& u = Units();
    const int days = ts.days();
    // Exactly seven days stays in days and gives "7d 0h"; 17 days gives 17 / 7 = 2 weeks and 17 -
    // 14 = 3 days. Smaller units are cut off, not rounded.
    if (days > 7) {
        const int weeks = days / 7;
        return TwoUnits(weeks, u.weeks, days - 7 * weeks, u.days);
    }
    if (days >= 1) {
        return TwoUnits(days, u.days, ts.hours(), u.hours);
    }
    if (ts.hours() >= 1) {
        return TwoUnits(ts.hours(), u.hours, ts.minutes(), u.minutes);
    }
    if (ts.minutes() >= 1) {
        return TwoUnits(ts.minutes(), u.minutes, ts.seconds(), u.seconds);
    }
    // Negative spans have no positive component, so they fall past every test to the last return.
    // A positive span under one second also reads as zero here.
    if (ts.totalSeconds() > 0.0) {
        return OneUnit(ts.seconds(), u.seconds);
    }
    return "0" + u.seconds;
}

std::string MiscExtensions::FormatSimple(Engine::TimeSpan ts) {
    const UnitStrings& u = Units();
    if (ts.totalSeconds() <= 0.0) {
        return "0" + u.hours;
    }
    // The total is rounded, not the hour component, so 1 h 30 min gives "2h" and two days give
    // "48h". The unit is chosen before rounding: 59 min 45 s is still under an hour and gives
    // "60m".
    if (ts.totalHours() >= 1.0) {
        return OneUnit(std::llround(ts.totalHours()), u.hours);
    }
    if (ts.totalSeconds() >= 60.0) {
        return OneUnit(std::llround(ts.totalMinutes()), u.minutes);
    }
    return OneUnit(std::llround(ts.totalSeconds()), u.seconds);
}

std::string MiscExtensions::FormatToHoursAndMinutes(Engine::TimeSpan timeSpan) {
    const UnitStrings& u = Units();
    // Hours come from the total, so days fold into them, while minutes are only the part left
    // after whole hours. That is how one day, two hours and five minutes become "26h 5m".
    const auto hours = static_cast<long long>(std::floor(static_cast<float>(timeSpan.totalHours())));
    const int minutes = timeSpan.minutes();
    if (hours < 1 && minutes < 1) {
        return OneUnit(timeSpan.seconds(), u.seconds);
    }
    std::string text;
    if (hours >= 1) {
        text = OneUnit(hours, u.hours) + " ";
    }
    return text + OneUnit(minutes, u.minutes);
}

std::string MiscExtensions::FormatToShorthandTime(Engine::TimeSpan timeSpan) {
    const UnitStrings& u = Units();
    const auto hours = static_cast<long long>(std::floor(timeSpan.totalHours()));
    // The plus sign stands for the minutes left out: 3 h 59 min gives "3h+".
    if (hours > 0) {
        return OneUnit(hours, u.hours) + "+";
    }
    if (timeSpan.minutes() > 0) {
        return OneUnit(timeSpan.minutes(), u.minutes);
    }
    return OneUnit(timeSpan.seconds(), u.seconds);
}

std::string MiscExtensions::FormatSi(int num) {
    // The suffix is chosen before the division is rounded, so 999999 is still in thousands and
    // gives "1000k". A zero decimal is dropped, as in "2M", and negative numbers take the plain
    // form below.
    if (num >= 1'000'000) {
        return Engine::Format("{0:0.#}M", static_cast<float>(num) / 1'000'000.0f);
    }
    if (num >= 10'000) {
        return Engine::Format("{0:0.#}k", static_cast<float>(num) / 1000.0f);
    }
    return Engine::Format("{0:#0}", num);
}

std::string MiscExtensions::ToHex(Engine::Color color) { return ToHex(Engine::Color32(color)); }

std::string MiscExtensions::ToHex(Engine::Color32 color) {
    return Engine::Format("#{0:X2}{1:X2}{2:X2}", color.r, color.g, color.b);
}

Engine::Color MiscExtensions::NormalizeRGB(Engine::Color color) {
    const float largest = std::fmax(color.r, std::fmax(color.g, color.b));
    // Dividing black by its zero channel would hand NaN colours to the
    // renderer; black has no hue to normalise, so it stays as it is.
    if (!(largest > 0.0f)) {
        // The negated test also brings colours here whose three channels are all NaN or all
        // negative.
        return color;
    }
    // Dividing by the largest keeps the ratios between channels: 0.5, 0.25, 0 becomes 1, 0.5, 0.
    // Alpha is carried over as it was.
    return {color.r / largest, color.g / largest, color.b / largest, color.a};
}

bool MiscExtensions::TryParseHexToColor(std::string_view hexString, Engine::Color& color) {
    // Set before any test, so each failing return leaves the caller with white and not with its
    // earlier value.
    color = Engine::Color::White;
    const std::string_view text = TrimHashes(hexString);
    if (text.size() < 6) {
        return false;
    }
    // All three pairs are parsed before the colour is written, so one bad pair cannot leave a
    // half-read mix.
    const auto r = ParseHexPair(text.substr(0, 2));
    const auto g = ParseHexPair(text.substr(2, 2));
    const auto b = ParseHexPair(text.substr(4, 2));
    if (!r || !g || !b) {
        return false;
    }
    color = Engine::Color(Engine::Color32(*r, *g, *b, 255));
    return true;
}

Engine::Color MiscExtensions::ToColor(std::string_view s) {
    const std::string_view text = TrimHashes(s);
    const std::uint8_t r = PairAt(text, 0);
    const std::uint8_t g = PairAt(text, 2);
    const std::uint8_t b = PairAt(text, 4);
    // A seventh character on its own counts as a started alpha pair, so PairAt throws for it; six
    // characters give an opaque colour.
    const std::uint8_t a = text.size() >= 7 ? PairAt(text, 6) : 255;
    return Engine::Color(Engine::Color32(r, g, b, a));
}

void MiscExtensions::SetLastColor(Engine::Gradient& gradient, Engine::Color color) {
    std::vector<Engine::GradientColorKey> keys = gradient.colorKeys();
    // Taking the last element of an empty list is undefined, so a gradient without colour keys is
    // left alone.
    if (keys.empty()) {
        return;
    }
    keys.back().color = color;
    // The edit was made on a local list, so it reaches the gradient only through this call.
    gradient.setColorKeys(std::move(keys));
}

void MiscExtensions::Destroy(Engine::Object* obj) {
    // Null is tested first because the second test calls through the pointer. Destroying the same
    // object again does nothing.
    if (obj == nullptr || !obj->alive()) {
        return;
    }
    Engine::Object::Destroy(obj);
}

void MiscExtensions::Kill(Engine::SceneObject* go) {
    if (go == nullptr || !go->alive()) {
        return;
    }
    go->SetActive(false);
    // Destroy tests for a live object again, which covers one that was ended while it was being
    // deactivated.
    Destroy(go);
}

} // namespace Vellgate::Core::Util
