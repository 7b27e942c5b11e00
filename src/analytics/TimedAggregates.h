#pragma once
// The run's totals at one moment (or their growth since an earlier
// moment), kept once per 20-second bucket of run time in the run analytics
// data and stored, field by field, in the resume record.
//
// paramID names the bucket of endTime ("40-59" for 50; "600-619" for
// exactly 600; "600+" past 600). ToAnalyticsValue is coins, powerups,
// distance, coin bags and tokens joined by ";"; a discarded record (made
// from an end time alone, which nothing does) gives ErrorMessage four
// times. GetChangeFrom keeps this end time and takes, per number, the
// absolute difference from the other record.
//
// Stored with its values under their names (a record whose numbers were
// not stored would bring a resumed run back with empty buckets).
// Header-only but for the texts, so the save tree reads and writes it
// without the analytics library.

#include <string>

namespace Vellgate::Analytics {

struct TimedAggregates {
    static constexpr const char* ErrorMessage = "NaNResumedRun";

    int endTime = 0;
    int distance = 0;
    int coins = 0;
    int coinBags = 0;
    int tokens = 0;
    int powerups = 0;
    bool discardData = false;

    TimedAggregates() = default;
    TimedAggregates(int end, int distanceRun, int coinsPickedUp, int coinBagsPickedUp, int tokensPickedUp,
                    int powerupsPickedUp)
        : endTime(end), distance(distanceRun), coins(coinsPickedUp), coinBags(coinBagsPickedUp), tokens(tokensPickedUp),
          powerups(powerupsPickedUp) {}
    // Discarded: numbers it does not have.
    explicit TimedAggregates(int end) : endTime(end), discardData(true) {}

    std::string paramID() const;
    std::string ToAnalyticsValue() const;
    TimedAggregates GetChangeFrom(const TimedAggregates& other) const;

    friend bool operator==(const TimedAggregates&, const TimedAggregates&) = default;

    template <class Builder>
    static void Reflect(Builder& t) {
        using T = TimedAggregates;
        t.Name("TimedAggregates")
            .Field("endTime", &T::endTime)
            .Field("distance", &T::distance)
            .Field("coins", &T::coins)
            .Field("coinBags", &T::coinBags)
            .Field("tokens", &T::tokens)
            .Field("powerups", &T::powerups)
            .Field("discardData", &T::discardData);
    }
};

} // namespace Vellgate::Analytics
