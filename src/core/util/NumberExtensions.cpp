/*
 * Rounds, wraps and draws numbers and builds the number texts shown to the player. Each separator
 * overload decides whether its value is large enough, then hands a magnitude to one helper that
 * groups its decimal digits. The distance text takes the int overload's result and puts it into
 * one process-wide format. The chance helpers draw from HRandom, so calling them can shift the
 * sequence that other users of the shared generator see.
 */
#include "core/util/NumberExtensions.h"

#include "core/logging/Log.h"
#include "core/util/HRandom.h"
#include "engine/base/InvariantNumber.h"
#include "engine/base/TextFormat.h"

#include <cmath>

namespace Vellgate::Core::Util {

namespace {

std::string& MeterFormat() {
    static std::string format = "{0}m";
    return format;
}

// Digits of a magnitude grouped by three from the right with thin spaces.
std::string Grouped(std::uint64_t magnitude, bool negative) {
    const std::string digits = Engine::InvariantNumber::ToString(magnitude);
    std::string out;
    if (negative) {
        out += '-';
    }
    const std::size_t count = digits.size();
    for (std::size_t i = 0; i < count; ++i) {
        // A separator goes in where the digits still to come are a multiple of three: 12345 breaks
        // at i = 2, since 5 - 2 = 3. The test on i keeps 123456 from starting with one.
        if (i > 0 && (count - i) % 3 == 0) {
            out += NumberExtensions::ThinSpace;
        }
        out += digits[i];
    }
    return out;
}

} // namespace

float NumberExtensions::Round(float f) {
    // Double precision keeps the later addition of 0.5 exact for values just below a half; in
    // float, 0.49999997 + 0.5 would become 1 and round up.
    const double value = f;
    double whole = 0.0;
    const double fraction = std::modf(value, &whole);
    const bool odd = std::fmod(whole, 2.0) != 0.0;
    if (value >= 0.0) {
        // Only exact halves need the parity test: 2.5 has the even whole 2 and stays there, 3.5
        // has the odd whole 3 and goes to 4.
        if (fraction == 0.5) {
            return static_cast<float>(odd ? whole + 1.0 : whole);
        }
        return static_cast<float>(std::floor(value + 0.5));
    }
    // Here whole is already cut toward zero, so -3.5 gives -3, which is odd, and moves away from
    // zero to -4.
    if (fraction == -0.5) {
        return static_cast<float>(odd ? whole - 1.0 : whole);
    }
    return static_cast<float>(std::ceil(value - 0.5));
}

// nearbyint follows the current rounding mode, by default halves to even, which agrees with Round.
// The result must fit an int, as the cast is undefined beyond it.
int NumberExtensions::RoundToInt(float f) { return static_cast<int>(std::nearbyint(f)); }

int NumberExtensions::MRoundToInt(float f, float roundFactor) { return RoundToInt(MRound(f, roundFactor)); }

float NumberExtensions::Ceil(float f) { return std::ceil(f); }
float NumberExtensions::Floor(float f) { return std::floor(f); }
int NumberExtensions::CeilToInt(float f) { return static_cast<int>(std::ceil(f)); }
int NumberExtensions::FloorToInt(float f) { return static_cast<int>(std::floor(f)); }
float NumberExtensions::Pow(float f, float power) { return std::pow(f, power); }
float NumberExtensions::Sqr(float f) { return std::sqrt(f); }

int NumberExtensions::Wrap(int i, int min, int max) {
    // The upper bound is excluded and the lower included: with 0 and 10, 10 becomes 0 and -1
    // becomes 9.
    if (i >= max) {
        return i + min - max;
    }
    if (i < min) {
        return i + max - min;
    }
    return i;
}

bool NumberExtensions::IsOneOf(int needle, std::initializer_list<int> haystack) {
    for (const int value : haystack) {
        if (value == needle) {
            return true;
        }
    }
    return false;
}

float NumberExtensions::Lerp(float t, float a, float b, bool extrapolate) {
    if (!extrapolate) {
        t = Clamp(t, 0.0f, 1.0f);
    }
    // Weighting both ends returns exactly b at t = 1, which a + t * (b - a) may miss through
    // rounding.
    return (1.0f - t) * a + t * b;
}

// The draw cannot exceed 1, so a chance of 1 or more always succeeds. It is made whatever the
// chance, so certain outcomes also advance the shared sequence.
bool NumberExtensions::Chance(float percentChance) { return percentChance >= HRandom::Range(0.0f, 1.0f); }

float NumberExtensions::Roll(float max) { return HRandom::Range(0.0f, max); }
int NumberExtensions::Roll(int max) { return HRandom::Range(0, max); }

float NumberExtensions::Variance(float baseValue, float percentVariance) {
    // A base of 100 with 0.25 gives d = 25 and a result from 75 to 125. A negative d swaps the
    // bounds, which the float Range accepts.
    const float d = baseValue * percentVariance;
    return baseValue + HRandom::Range(-d, d);
}

std::string NumberExtensions::ToStringWithThousandSeparator(int number) {
    // Negative numbers fail this test and stay plain, so the cast to unsigned sees only positive
    // values.
    if (number > 9999) {
        return Grouped(static_cast<std::uint64_t>(number), false);
    }
    return Engine::InvariantNumber::ToString(number);
}

std::string NumberExtensions::ToStringWithThousandSeparator(std::uint64_t number) {
    if (number > 9999) {
        return Grouped(number, false);
    }
    return Engine::InvariantNumber::ToString(number);
}

std::string NumberExtensions::ToStringWithThousandSeparator(float number) {
    // Written as a negation so that NaN takes the plain text too; infinity needs the second test.
    if (!(number >= 10000.0f) || !std::isfinite(number)) {
        return Engine::InvariantNumber::ToString(number);
    }
    // "#,0" first takes the float to 7 significant digits, then rounds
    // half away from zero; above 2^64 there is nothing left to group.
    const std::string rounded = Engine::Format("{0:0}", number);
    std::uint64_t magnitude = 0;
    // Parsing the rounded text back gives the grouping helper whole digits: 12345.6 becomes
    // "12346", then 12 346 with a thin space.
    if (!Engine::InvariantNumber::TryParseUInt64(rounded, magnitude)) {
        return rounded;
    }
    return Grouped(magnitude, false);
}

std::string NumberExtensions::ToFormattedMetricDistance(int meters) {
    // The format is a translated text: a broken placeholder shows the text
    // as written rather than ending the caller.
    const std::string grouped = ToStringWithThousandSeparator(meters);
    const Engine::FormatArg args[] = {Engine::FormatArg(grouped)};
    std::string text;
    std::string error;
    if (!Engine::TryFormatTo(text, MeterFormat(), args, &error)) {
        // The log is created at the first failure and kept for later ones.
        static const std::shared_ptr<Logging::Log> log = Logging::Log::Create("NumberExtensions");
        log->Error("Cannot format the distance text '" + MeterFormat() + "': " + error);
        return MeterFormat();
    }
    return text;
}

std::string NumberExtensions::ToPercentageString(float fraction) {
    return Engine::Format("{0:N0}", fraction * 100.0f) + "%";
}

std::string NumberExtensions::ToOrdinal(int num) {
    std::string text = Engine::InvariantNumber::ToString(num);
    // Zero and negatives leave here, so the remainders below are taken from positive numbers only.
    if (num < 1) {
        return text;
    }
    // The last two digits are tested first because 112 ends in 2 yet takes "th": 112 % 100 = 12.
    // For 122 the remainder is 22, so the last digit decides and gives "nd".
    switch (num % 100) {
    case 11:
    case 12:
    case 13:
        return text + "th";
    default:
        break;
    }
    switch (num % 10) {
    case 1:
        return text + "st";
    case 2:
        return text + "nd";
    case 3:
        return text + "rd";
    default:
        return text + "th";
    }
}

const std::string& NumberExtensions::meterFormat() { return MeterFormat(); }
void NumberExtensions::setMeterFormat(std::string value) { MeterFormat() = std::move(value); }

} // namespace Vellgate::Core::Util
