#pragma once
// The save game's wrapper over its SeasonPassData: reads and changes the
// record in place and never asks for a save (the next save of the game
// writes it).
//
// A null season id reads as 0 XP and multiplier 1, and a null reward id is
// never claimable. Two reads store a default for a season they do not know
// yet: GetXpMultiplierForSeason (1) and HasIntroBeenSeen (false). The bank
// reads treat an empty text and an empty loot (older saves) as none.
//
// Fails: SetRewardClaimable keeps the stored entry of an id it already
// holds and answers false.

#include "liveops/progression/SeasonPassData.h"
#include "persistence/ChangeableData.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Vellgate::LiveOps::Progression {

class SeasonPassSaveData : public Persistence::ChangeableData<SeasonPassData> {
public:
    SeasonPassData& seasonPass() { return *_data; }

    bool HasUnlockedPremiumForSeason(const std::string& seasonId) const {
        const auto it = _data->hasUnlockedPremium.find(seasonId);
        return it != _data->hasUnlockedPremium.end() && it->second;
    }
    void SetPremiumForSeason(const std::string& seasonId, bool unlocked) {
        _data->hasUnlockedPremium.insert_or_assign(seasonId, unlocked);
    }
    std::uint64_t GetXpForSeason(const std::optional<std::string>& seasonId) const {
        if (!seasonId) return 0;
        const auto it = _data->accumulatedXpPerSeason.find(*seasonId);
        return it == _data->accumulatedXpPerSeason.end() ? 0 : it->second;
    }
    void AddXpForSeason(std::uint64_t xp, const std::string& seasonId) {
        _data->accumulatedXpPerSeason.insert_or_assign(seasonId, GetXpForSeason(seasonId) + xp);
    }
    bool IsRewardClaimable(const std::optional<std::string>& rewardId) const {
        if (!rewardId) return false;
        if (_data->claimableRewards.contains(*rewardId)) return true;
        return _data->bankID && *_data->bankID == *rewardId && _data->bankObjectiveCompletedAmount > 0;
    }
    // False (and the stored entry kept) when the id is held already.
    bool SetRewardClaimable(const std::string& rewardId, const SerializableSeasonTrackEntry& reward) {
        return _data->claimableRewards.try_emplace(rewardId, reward).second;
    }
    void ClearRewardClaimable(const std::string& rewardId) { _data->claimableRewards.erase(rewardId); }
    float GetXpMultiplierForSeason(const std::optional<std::string>& seasonId) {
        if (!seasonId) return 1.0f;
        return _data->xpMultiplierPerSeason.try_emplace(*seasonId, 1.0f).first->second;
    }
    void SetXpMultiplierForSeason(const std::string& seasonId, float multiplier) {
        _data->xpMultiplierPerSeason.insert_or_assign(seasonId, multiplier);
    }
    // In the map's order; the caller reads the pairs before changing the map.
    const Engine::OrderedMap<std::string, SerializableSeasonTrackEntry>& GetClaimableRewards() const {
        return _data->claimableRewards;
    }
    bool HasSeasonBeenInitialized(const std::string& seasonId) const {
        return _data->initializedSeasons.contains(seasonId);
    }
    void SetSeasonInitialized(const std::string& seasonId) { _data->initializedSeasons.insert(seasonId); }
    bool HasIntroBeenSeen(const std::string& seasonId) {
        return _data->introSeenPerSeason.try_emplace(seasonId, false).first->second;
    }
    void SetIntroSeen(const std::string& seasonId, bool isSeen) {
        _data->introSeenPerSeason.insert_or_assign(seasonId, isSeen);
    }
    void SetBankData(std::optional<std::string> bankSeasonId, std::optional<std::string> bankLootId,
                     int trackCompletionAmount, std::optional<Economy::SerializableLoot> serializedLoot) {
        _data->bankSeasonID = std::move(bankSeasonId);
        _data->bankObjectiveCompletedAmount = trackCompletionAmount;
        _data->bankLoot = std::move(serializedLoot);
        _data->bankID = std::move(bankLootId);
    }
    std::optional<std::string> bankSeasonID() const { return NonEmpty(_data->bankSeasonID); }
    int bankObjectiveCompletedAmount() const { return _data->bankObjectiveCompletedAmount; }
    std::optional<Economy::SerializableLoot> bankLoot() const {
        if (!_data->bankLoot || _data->bankLoot->lootParameterId.empty()) return std::nullopt;
        return _data->bankLoot;
    }
    std::optional<std::string> bankID() const { return NonEmpty(_data->bankID); }
    // Empties the per-season collections but the intro flags; the bank stays.
    void ClearSaveData() {
        _data->hasUnlockedPremium.clear();
        _data->accumulatedXpPerSeason.clear();
        _data->xpMultiplierPerSeason.clear();
        _data->claimableRewards.clear();
        _data->initializedSeasons.clear();
    }

private:
    static std::optional<std::string> NonEmpty(const std::optional<std::string>& text) {
        if (!text || text->empty()) return std::nullopt;
        return text;
    }
};

} // namespace Vellgate::LiveOps::Progression
