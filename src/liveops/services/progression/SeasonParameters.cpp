/*
 * Turns the required XP values of a season's two tracks and its bank reward into tiers, thresholds
 * and reward lists. The merged regular thresholds give the tier counts, and the highest of them is
 * the base from which bank steps are measured. Divisions by the bank step or the bank amount
 * happen only after HasUsableBank has returned true. The merge and the highest threshold rely on
 * both tracks being in ascending order. Const calls may still write the cached tier count and the
 * logged flag.
 */
#include "liveops/services/progression/SeasonParameters.h"

#include "core/logging/Log.h"
#include "engine/reflect/TypeBuilder.h"

#include <algorithm>
#include <limits>

namespace Vellgate::LiveOps::Progression {

SeasonParameters::SeasonParameters(Level::City city, SeasonPassStrings strings, SeasonPassTrack freeTrack,
                                   SeasonPassTrack premiumTrack, std::optional<SeasonTrackEntry> bankReward,
                                   int seasonBankCap)
    : _city(city), _strings(std::move(strings)), _freeTrack(std::move(freeTrack)),
      _premiumTrack(std::move(premiumTrack)), _bankReward(std::move(bankReward)), _seasonBankCap(seasonBankCap) {}

std::vector<int> SeasonParameters::GetRegularTierXpRequirements() const {
    // Two cursors walk the ascending tracks; each step produces the smaller
    // next value above the last one produced.
    std::vector<int> thresholds;
    const auto& free = _freeTrack.rewards();
    const auto& premium = _premiumTrack.rewards();
    std::size_t f = 0;
    std::size_t p = 0;
    int current = 0;
    for (;;) {
        // Skipping values up to current drops 0-XP entries and values already produced by either
        // track. Free 0, 100, 300 with premium 100, 200 gives 100, 200, 300.
        while (f < free.size() && free[f].requiredXp() <= current)
            ++f;
        while (p < premium.size() && premium[p].requiredXp() <= current)
            ++p;
        const bool hasFree = f < free.size();
        const bool hasPremium = p < premium.size();
        if (!hasFree && !hasPremium) break;
        // On a tie the premium branch supplies the value, and the next pass moves both cursors
        // beyond it, so the shared threshold is produced once.
        if (hasFree && (!hasPremium || free[f].requiredXp() < premium[p].requiredXp())) current = free[f].requiredXp();
        else current = premium[p].requiredXp();
        thresholds.push_back(current);
    }
    return thresholds;
}

int SeasonParameters::RegularTierCount() const {
    // The count is worked out on the first call and kept, so later changes to the required XP of
    // the tracks do not reach it.
    if (!_regularTierCount) _regularTierCount = static_cast<int>(GetRegularTierXpRequirements().size());
    return *_regularTierCount;
}

bool SeasonParameters::HasUsableBank() const {
    // The amount and the step become divisors elsewhere: an amount of at least 1 and a required XP
    // strictly above the top threshold keep both positive. The presence test must come first, as
    // the other two read the reward.
    const bool usable = _bankReward && _bankReward->reward().baseAmount() >= 1 &&
                        _bankReward->requiredXp() > GetMaxRegularTierXpRequirement();
    if (!usable && !_bankErrorLogged) {
        _bankErrorLogged = true;
        Core::Logging::Log::Create("SeasonParameters")
            ->Error("The season of " + std::string(Level::CityName(_city)) +
                    " has no usable bank reward (one with an amount of at least 1 and a required XP above the "
                    "highest tier); it has no bank tiers.");
    }
    return usable;
}

// Walks the regular thresholds first and counts bank steps only once all of them are reached. With
// thresholds 100, 200, 300 and a bank at 350, 150 XP gives 1 tier between 100 and 200. 460 XP
// gives 3 regular tiers plus 3 steps of 50, so 6 tiers between 450 and 500.
int SeasonParameters::GetTierCompletedForXp(std::uint64_t xp, std::uint64_t& tierRequiredXp,
                                            std::uint64_t& nextTierRequiredXp) const {
    int count = 0;
    std::uint64_t last = 0;
    for (const int threshold : GetRegularTierXpRequirements()) {
        const auto value = static_cast<std::uint64_t>(threshold);
        if (value > xp) {
            tierRequiredXp = last;
            nextTierRequiredXp = value;
            return count;
        }
        ++count;
        last = value;
    }
    if (!HasUsableBank()) {
        // Without a bank there is no next tier, so both outputs get the last threshold; a caller
        // dividing by their difference would divide by zero.
        tierRequiredXp = last;
        nextTierRequiredXp = last;
        return count;
    }
    const std::uint64_t step = static_cast<std::uint64_t>(_bankReward->requiredXp()) - last;
    // Each threshold passed in the loop was at most xp, so this unsigned subtraction cannot wrap.
    const std::uint64_t steps = (xp - last) / step;
    tierRequiredXp = last + steps * step;
    nextTierRequiredXp = tierRequiredXp + step;
    // Limits the steps to what still fits in an int on top of the regular count, since xp is 64
    // bits wide.
    const auto room = static_cast<std::uint64_t>(std::numeric_limits<int>::max() - count);
    return count + static_cast<int>(std::min(steps, room));
}

int SeasonParameters::GetBankTierCount() const {
    if (!HasUsableBank()) return 0;
    // Integer division drops an incomplete tier: a capacity of 1000 with an amount of 300 gives 3.
    // A negative capacity counts as 0.
    return std::max(0, _seasonBankCap) / _bankReward->reward().baseAmount();
}

SeasonPassTierKind SeasonParameters::GetTierKind(int tier) const {
    const int regular = RegularTierCount();
    if (tier <= regular) return SeasonPassTierKind::Pass;
    const int bankTiers = GetBankTierCount();
    // The sum is formed in 64 bits because a large bank tier count could overflow an int.
    return static_cast<std::int64_t>(tier) < static_cast<std::int64_t>(regular) + bankTiers
               ? SeasonPassTierKind::Bank
               : SeasonPassTierKind::BeyondBank;
}

int SeasonParameters::GetBankStepsForXp(std::uint64_t xp) const {
    const auto top = static_cast<std::uint64_t>(std::max(0, GetMaxRegularTierXpRequirement()));
    // The first test keeps xp - top from wrapping around; it also means that the bank is not
    // examined, and no error logged, below the top threshold.
    if (xp < top || !HasUsableBank()) return 0;
    const std::uint64_t step = static_cast<std::uint64_t>(_bankReward->requiredXp()) - top;
    const std::uint64_t steps = (xp - top) / step;
    // Unlike GetTierCompletedForXp this stops at the capacity: with a top of 300, a bank at 350
    // and 2 bank tiers, 460 XP completes 3 steps but returns 2.
    return static_cast<int>(std::min<std::uint64_t>(steps, static_cast<std::uint64_t>(GetBankTierCount())));
}

int SeasonParameters::GetMaxRegularTierXpRequirement() const {
    const auto& free = _freeTrack.rewards();
    const auto& premium = _premiumTrack.rewards();
    // Reads only the last entry of each track, which is the highest only while the track is
    // ascending. An empty track counts as 0.
    return std::max(free.empty() ? 0 : free.back().requiredXp(), premium.empty() ? 0 : premium.back().requiredXp());
}

int SeasonParameters::GetMaxTierXpRequirement(bool includeSeasonBonusTiers) const {
    const int top = GetMaxRegularTierXpRequirement();
    if (!includeSeasonBonusTiers || !_bankReward) return top;
    // A top of 300 with a bank at 350 and 4 bank tiers gives 500. An unusable bank has 0 tiers,
    // which leaves the top unchanged.
    const std::int64_t total = top + static_cast<std::int64_t>(_bankReward->requiredXp() - top) * GetBankTierCount();
    return static_cast<int>(std::clamp<std::int64_t>(total, 0, std::numeric_limits<int>::max()));
}

std::vector<int> SeasonParameters::GetTierXpRequirements(bool includeSeasonBonusTiers) const {
    std::vector<int> values;
    for (const auto& entry : _freeTrack.rewards())
        values.push_back(entry.requiredXp());
    for (const auto& entry : _premiumTrack.rewards())
        values.push_back(entry.requiredXp());
    // Sorting the joined values makes this list independent of the order within the tracks, and
    // unique needs equal values side by side.
    std::sort(values.begin(), values.end());
    values.erase(std::unique(values.begin(), values.end()), values.end());
    if (includeSeasonBonusTiers && _bankReward) {
        const int bankTiers = GetBankTierCount();
        const int step = _bankReward->requiredXp() - GetMaxRegularTierXpRequirement();
        int last = values.empty() ? 0 : values.back();
        // Each bank threshold builds on the one before: after 300, a step of 50 and 3 tiers append
        // 350, 400 and 450. An unusable bank appends nothing.
        for (int i = 0; i < bankTiers; ++i)
            values.push_back(last += step);
    }
    return values;
}

std::vector<SeasonTrackEntry> SeasonParameters::GetRewardsBetween(std::uint64_t from, std::uint64_t to,
                                                                  bool includeFree, bool includePremium) const {
    std::vector<SeasonTrackEntry> entries;
    const auto collect = [&](const SeasonPassTrack& track) {
        for (const auto& entry : track.rewards()) {
            // A negative value would turn into a huge number in the unsigned cast below, so it is
            // dropped first.
            if (entry.requiredXp() < 0) continue;
            const auto xp = static_cast<std::uint64_t>(entry.requiredXp());
            // Both ends are inclusive, so an entry at 100 is returned for 0 to 100 and again for
            // 100 to 200.
            if (xp >= from && xp <= to) entries.push_back(entry);
        }
    };
    if (includeFree) collect(_freeTrack);
    if (includePremium) collect(_premiumTrack);
    return entries;
}

void SeasonParameters::Reflect(Engine::TypeBuilder<SeasonParameters>& t) {
    // Only the designer data is registered; the cached tier count and the logged flag are runtime
    // state and stay out.
    t.Name("SeasonParameters")
        .Field("_city", &SeasonParameters::_city)
        .Field("_strings", &SeasonParameters::_strings)
        .Field("_freeTrack", &SeasonParameters::_freeTrack)
        .Field("_premiumTrack", &SeasonParameters::_premiumTrack)
        .Field("_bankReward", &SeasonParameters::_bankReward)
        .Field("_seasonBankCap", &SeasonParameters::_seasonBankCap);
}

} // namespace Vellgate::LiveOps::Progression
