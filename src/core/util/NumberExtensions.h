#pragma once
// Rounding, clamping, ranges, chances and the number texts the player sees:
// thousands grouped with a thin space (U+2009) from five digits on,
// distances, percentages and ordinals. Everything is single precision
// unless an integer is named, and texts use the invariant culture.
//
// Chance and the Roll/Variance draws use the shared generator (HRandom).
// `meterFormat` is "{0}m" until the loading state installs the localised
// distance format. Nothing here throws: a meterFormat with a malformed
// placeholder (translator input) is logged and shown as written.

#include <cstdint>
#include <initializer_list>
#include <ranges>
#include <string>

namespace Vellgate::Core::Util {

class NumberExtensions {
public:
    // U+2009 in UTF-8: the group separator of every number the player sees.
    static constexpr const char* ThinSpace = "\u2009";

    // Nearest whole number, exact halves to the even neighbour.
    static float Round(float f);
    static float MRound(float f, float roundFactor) { return Round(f / roundFactor) * roundFactor; }
    static int RoundToInt(float f);
    static int MRoundToInt(float f, float roundFactor);
    static int MRoundToInt(int i, float roundFactor) { return MRoundToInt(static_cast<float>(i), roundFactor); }
    static float Ceil(float f);
    static float Floor(float f);
    static int CeilToInt(float f);
    static int FloorToInt(float f);
    static float Pow(float f, float power);
    static float Pow(int i, float power) { return Pow(static_cast<float>(i), power); }
    // The square root (not the square), as the game has always used it.
    static float Sqr(float f);
    // Below min gives min, else above max gives max (min tested first).
    static float Clamp(float f, float min, float max) { return f < min ? min : (f > max ? max : f); }
    static int Clamp(int f, int min, int max) { return f < min ? min : (f > max ? max : f); }
    // One step only: a value more than one span outside stays outside.
    static int Wrap(int i, int min, int max);
    // Both bounds excluded.
    static bool IsBetween(int current, int low, int high) { return low < current && current < high; }
    static bool IsBetween(float f, float smallFloat, float bigFloat) { return smallFloat < f && f < bigFloat; }
    static bool IsBetweenInclusive(float f, float small, float big) { return small <= f && f <= big; }
    static bool IsOneOf(int needle, std::initializer_list<int> haystack);
    // Clamped to [0, size - 1]; for an empty list a negative index gives 0
    // and any other -1.
    template <std::ranges::sized_range R>
    static int ClampIndex(int index, const R& list);
    // t is clamped to [0, 1] unless extrapolate.
    static float Lerp(float t, float a, float b, bool extrapolate);

    // True with probability percentChance, a fraction 0..1 despite the name.
    static bool Chance(float percentChance);
    static float Roll(float max);
    // An integer in [0, max).
    static int Roll(int max);
    // baseValue plus a draw in [-d, d), d = baseValue * percentVariance.
    static float Variance(float baseValue, float percentVariance);

    // Above 9999 grouped by three with thin spaces ("10 000"), otherwise
    // plain ("9999", "-50000").
    static std::string ToStringWithThousandSeparator(int number);
    static std::string ToStringWithThousandSeparator(std::uint64_t number);
    // Below 10000 the general float text ("9999.5"), otherwise rounded to a
    // whole number and grouped.
    static std::string ToStringWithThousandSeparator(float number);
    // meterFormat filled with the grouped meters: "12 345m".
    static std::string ToFormattedMetricDistance(int meters);
    // Whole percent with grouping, then "%": 0.456 gives "46%".
    static std::string ToPercentageString(float fraction);
    // "1st", "2nd", "3rd", "4th", "11th", "112th"; below 1 the number alone.
    static std::string ToOrdinal(int num);

    static const std::string& meterFormat();
    static void setMeterFormat(std::string value);
};

template <std::ranges::sized_range R>
int NumberExtensions::ClampIndex(int index, const R& list) {
    const auto count = static_cast<int>(std::ranges::size(list));
    if (index < 0) {
        return 0;
    }
    return index > count - 1 ? count - 1 : index;
}

} // namespace Vellgate::Core::Util
