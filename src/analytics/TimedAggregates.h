#pragma once
// The run's totals at one moment (or their growth since an earlier
// moment), kept once per 20-second bucket of run time in the run analytics
// data and stored, field by field, in the resume record.
//
// paramID names the bucket of _endTime ("40-59" for 50; "600-619" for
// exactly 600; "600+" past 600). ToAnalyticsValue is coins, powerups,
// distance, coin bags and tokens joined by ";"; a discarded record (made
// from an end time alone, which nothing does) gives ErrorMessage four
// times. GetChangeFrom keeps this end time and takes, per number, the
// absolute difference from the other record.
//
// Header-only but for the texts, so the save tree reads and writes it
// without the analytics library.

#include <string>

namespace Vellgate::Analytics {

struct TimedAggregates {
    static constexpr const char* ErrorMessage = "NaNResumedRun";

    int _endTime = 0;
    int _distance = 0;
    int _coins = 0;
    int _coinBags = 0;
    int _tokens = 0;
    int _powerups = 0;
    bool _discardData = false;

    TimedAggregates() = default;
    TimedAggregates(int endTime, int distance, int coins, int coinBags, int tokens, int powerups)
        : _endTime(endTime), _distance(distance), _coins(coins), _coinBags(coinBags), _tokens(tokens),
          _powerups(powerups) {}
    explicit TimedAggregates(int endTime) : _endTime(endTime), _discardData(true) {}

    std::string paramID() const;
    std::string ToAnalyticsValue() const;
    TimedAggregates GetChangeFrom(const TimedAggregates& other) const;

    friend bool operator==(const TimedAggregates&, const TimedAggregates&) = default;

    template <class Builder>
    static void Reflect(Builder& t) {
        using T = TimedAggregates;
        t.Name("TimedAggregates")
            .Field("_endTime", &T::_endTime)
            .Field("_distance", &T::_distance)
            .Field("_coins", &T::_coins)
            .Field("_coinBags", &T::_coinBags)
            .Field("_tokens", &T::_tokens)
            .Field("_powerups", &T::_powerups)
            .Field("_discardData", &T::_discardData);
    }
};

} // namespace Vellgate::Analytics
