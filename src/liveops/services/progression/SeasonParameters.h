#pragma once
// One season of one city: its texts, its free and premium tracks, the bank
// step and the bank's capacity, with the pure tier arithmetic the service
// and the views read.
//
// Regular tiers are the distinct required XP values above 0 of both tracks,
// ascending (equal values on both tracks are one tier; a 0-XP entry is no
// tier). Past the highest regular threshold M every bank step needs the
// bank reward's required XP minus M; the bank has seasonBankCap / bank
// amount tiers.
//
// Fails: a season whose bank is unusable (no bank reward, an amount below
// 1, or a required XP not above M) logs one error per season the first
// time the bank is needed; past M it has no bank steps and its tiers are
// BeyondBank. Nothing divides by zero.

#include "level/generation/City.h"
#include "liveops/progression/SeasonPassTierKind.h"
#include "liveops/services/progression/SeasonPassStrings.h"
#include "liveops/services/progression/SeasonPassTrack.h"
#include "liveops/services/progression/SeasonTrackEntry.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::LiveOps::Progression {

class SeasonParameters {
public:
    SeasonParameters() = default;
    SeasonParameters(Level::City city, SeasonPassStrings strings, SeasonPassTrack freeTrack,
                     SeasonPassTrack premiumTrack, std::optional<SeasonTrackEntry> bankReward, int seasonBankCap);

    Level::City city() const { return _city; }
    const SeasonPassStrings& strings() const { return _strings; }
    const SeasonPassTrack& freeTrack() const { return _freeTrack; }
    const SeasonPassTrack& premiumTrack() const { return _premiumTrack; }
    const std::optional<SeasonTrackEntry>& bankReward() const { return _bankReward; }
    int seasonBankCap() const { return _seasonBankCap; }

    std::vector<int> GetRegularTierXpRequirements() const;
    // The number of tiers completed at xp (a threshold equal to xp counts),
    // with the thresholds of the current and of the next tier. Not limited
    // by the bank's capacity.
    int GetTierCompletedForXp(std::uint64_t xp, std::uint64_t& tierRequiredXp, std::uint64_t& nextTierRequiredXp) const;
    SeasonPassTierKind GetTierKind(int tier) const;
    int GetMaxRegularTierXpRequirement() const;
    int GetMaxTierXpRequirement(bool includeSeasonBonusTiers) const;
    // Every required XP of both tracks (0 included), sorted, duplicates
    // removed; with the bank's thresholds appended when asked.
    std::vector<int> GetTierXpRequirements(bool includeSeasonBonusTiers) const;
    // Entries with required XP in [from, to]: the free track's first.
    std::vector<SeasonTrackEntry> GetRewardsBetween(std::uint64_t from, std::uint64_t to, bool includeFree,
                                                    bool includePremium) const;

    // seasonBankCap / bank amount; 0 when the bank is unusable.
    int GetBankTierCount() const;
    // Completed bank steps at xp, at most GetBankTierCount (worked out in
    // 64 bits, so any XP total is safe); 0 below M or without a usable bank.
    int GetBankStepsForXp(std::uint64_t xp) const;
    // Whether the bank can be used; logs the season's one error when not.
    bool HasUsableBank() const;
    void Import(const SeasonParameters&) {}

    static void Reflect(Engine::TypeBuilder<SeasonParameters>& t);

    Level::City _city = Level::City::NewYork;
    SeasonPassStrings _strings;
    SeasonPassTrack _freeTrack;
    SeasonPassTrack _premiumTrack;
    std::optional<SeasonTrackEntry> _bankReward;
    int _seasonBankCap = 0;

private:
    int RegularTierCount() const;

    mutable std::optional<int> _regularTierCount;
    mutable bool _bankErrorLogged = false;
};

} // namespace Vellgate::LiveOps::Progression
