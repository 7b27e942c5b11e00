#pragma once
// Stored season-pass progress per season id, and the season bank. The
// maps keep insertion order. A new record has no bank: the bank's season,
// id and loot are null (an older save's empty text and empty loot read the
// same through SeasonPassSaveData); after a bank was paid its season and id
// are empty texts.

#include "economy/records/SerializableLoot.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/OrderedSet.h"
#include "liveops/progression/SerializableSeasonTrackEntry.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Vellgate::LiveOps::Progression {

struct SeasonPassData {
    Engine::OrderedMap<std::string, bool> hasUnlockedPremium;
    Engine::OrderedMap<std::string, std::uint64_t> accumulatedXpPerSeason;
    Engine::OrderedMap<std::string, float> xpMultiplierPerSeason;
    Engine::OrderedMap<std::string, SerializableSeasonTrackEntry> claimableRewards;
    Engine::OrderedSet<std::string> initializedSeasons;
    Engine::OrderedMap<std::string, bool> introSeenPerSeason;
    std::optional<std::string> bankSeasonID;
    int bankObjectiveCompletedAmount = 0;
    std::optional<Economy::SerializableLoot> bankLoot;
    std::optional<std::string> bankID;

    template <class Builder>
    static void Reflect(Builder& t) {
        t.Name("SeasonPassData")
            .Field("hasUnlockedPremium", &SeasonPassData::hasUnlockedPremium)
            .Field("accumulatedXpPerSeason", &SeasonPassData::accumulatedXpPerSeason)
            .Field("xpMultiplierPerSeason", &SeasonPassData::xpMultiplierPerSeason)
            .Field("claimableRewards", &SeasonPassData::claimableRewards)
            .Field("initializedSeasons", &SeasonPassData::initializedSeasons)
            .Field("introSeenPerSeason", &SeasonPassData::introSeenPerSeason)
            .Field("bankSeasonID", &SeasonPassData::bankSeasonID)
            .Field("bankObjectiveCompletedAmount", &SeasonPassData::bankObjectiveCompletedAmount)
            .Field("bankLoot", &SeasonPassData::bankLoot)
            .Field("bankID", &SeasonPassData::bankID);
    }
};

} // namespace Vellgate::LiveOps::Progression
