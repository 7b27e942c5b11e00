#pragma once
// One day of the daily surprise series: its reward and the optional
// reward paid instead once the main one can no longer be paid (a
// character already in the crew).

namespace Vellgate::LiveOps::Progression {

struct DailySurpriseReward;

struct DailySurpriseDay {
    DailySurpriseReward* reward = nullptr;
    DailySurpriseReward* fallbackReward = nullptr;

    template <class Builder>
    static void Reflect(Builder& t) {
        t.Name("DailySurpriseDay")
            .Field("reward", &DailySurpriseDay::reward)
            .Field("fallbackReward", &DailySurpriseDay::fallbackReward);
    }
};

} // namespace Vellgate::LiveOps::Progression
