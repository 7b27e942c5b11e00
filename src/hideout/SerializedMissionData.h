/*
 * Holds a mission's state as a plain value that can be copied, compared and walked field by field
 * by a reflection builder. Equality follows the member list by itself, while Reflect lists its
 * fields by hand. A new member therefore needs its own Field line to be seen by the builder.
 */
#pragma once
// Stored state of one hideout mission: what the generator made (guid,
// version, seed, index), its rewards and slots, and its timing.

#include "economy/records/SerializableLoot.h"
#include "engine/base/DateTime.h"
#include "engine/base/TimeSpan.h"

#include <optional>
#include <string>
#include <vector>

namespace Vellgate::Hideout {

struct SerializedMissionData {
    std::string generatorGuid;
    int version = 0;
    int seed = 0;
    int currentIndex = 0;
    float rewardMultiplier = 0;
    std::vector<Economy::SerializableLoot> rewards;
    std::vector<int> slots;
    int difficulty = 0;
    // An empty optional means no value is recorded, which compares unequal to a recorded zero time
    // or zero span.
    std::optional<Engine::DateTime> timeStarted;
    std::optional<Engine::TimeSpan> timeReduction;
    std::optional<Engine::DateTime> timeClaimed;
    std::optional<Engine::TimeSpan> cooldownReduction;
    std::string purchasedFinishedPrice;

    // Compares member by member, with vectors in element order: slots {1, 2} and {2, 1} make two
    // records differ. The float is compared exactly, without tolerance.
    friend bool operator==(const SerializedMissionData&, const SerializedMissionData&) = default;

    // Being a template on the builder, this needs no reflection header here.
    template <class Builder>
    static void Reflect(Builder& t) {
        t.Name("SerializedMissionData")
            .Field("generatorGuid", &SerializedMissionData::generatorGuid)
            .Field("version", &SerializedMissionData::version)
            .Field("seed", &SerializedMissionData::seed)
            .Field("currentIndex", &SerializedMissionData::currentIndex)
            .Field("rewardMultiplier", &SerializedMissionData::rewardMultiplier)
            .Field("rewards", &SerializedMissionData::rewards)
            .Field("slots", &SerializedMissionData::slots)
            .Field("difficulty", &SerializedMissionData::difficulty)
            .Field("timeStarted", &SerializedMissionData::timeStarted)
            .Field("timeReduction", &SerializedMissionData::timeReduction)
            .Field("timeClaimed", &SerializedMissionData::timeClaimed)
            .Field("cooldownReduction", &SerializedMissionData::cooldownReduction)
            .Field("purchasedFinishedPrice", &SerializedMissionData::purchasedFinishedPrice);
    }
};

} // namespace Vellgate::Hideout
