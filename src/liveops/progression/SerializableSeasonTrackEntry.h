/*
 * A plain value whose Reflect method hands its fields by name to whatever builder is passed in;
 * two entries are equal only when loot, season, track and tier all match.
 */
#pragma once
// One claimable season-pass reward: its loot, season, track and tier.

#include "economy/records/SerializableLoot.h"
#include "liveops/progression/TrackType.h"

#include <string>

namespace Vellgate::LiveOps::Progression {

struct SerializableSeasonTrackEntry {
    Economy::SerializableLoot loot;
    std::string seasonID;
    TrackType trackType = TrackType::None;
    int tier = 0;

    friend bool operator==(const SerializableSeasonTrackEntry&, const SerializableSeasonTrackEntry&) = default;

    // A new field has to be listed here by hand, while the defaulted comparison above picks it up
    // by itself.
    template <class Builder>
    static void Reflect(Builder& t) {
        t.Name("SerializableSeasonTrackEntry")
            .Field("loot", &SerializableSeasonTrackEntry::loot)
            .Field("seasonID", &SerializableSeasonTrackEntry::seasonID)
            .Field("trackType", &SerializableSeasonTrackEntry::trackType)
            .Field("tier", &SerializableSeasonTrackEntry::tier);
    }
};

} // namespace Vellgate::LiveOps::Progression
