#pragma once
// One research slot of the research room (a data asset): its colour name,
// the one character that can do it (by the character's id, which is its
// assignee id), one level entry per character star count (entry 0 for one
// star or none) with its hours, the highest robot star rating it can pay
// and its price, and the start price while the room's onboarding is not
// completed. The data names the slot's assignment id.
//
// Least form: the shown robot, the bonus blueprint kind and the
// alternative reward join with the claim.
//
// Fails: refused at load (InvalidDataError) without an id or a level entry,
// or with an entry of research hours 0 or less.

#include "economy/records/CurrencyItem.h"

#include <string>
#include <vector>

namespace Vellgate::Economy {
class LootParameters;
}

namespace Vellgate::Hideout {

// A kind of loot and its amount, as a research pays it.
struct ResearchReward {
    Economy::LootParameters* _parameters = nullptr;
    int _amount = 1;

    Economy::LootParameters* parameters() const { return _parameters; }
    int amount() const { return _amount; }

    friend bool operator==(const ResearchReward&, const ResearchReward&) = default;

    template <class Builder>
    static void Reflect(Builder& t) {
        t.Name("ResearchReward")
            .Field("_parameters", &ResearchReward::_parameters)
            .Field("_amount", &ResearchReward::_amount);
    }
};

class ResearchAssignmentLevel {
public:
    float _researchHours = 0.0f;
    int _maxStars = 0;
    std::vector<Economy::CurrencyItem> _researchCost;
    ResearchReward _alternativeReward;

    ResearchAssignmentLevel() = default;
    ResearchAssignmentLevel(float researchHours, int maxStars, std::vector<Economy::CurrencyItem> researchCost,
                            ResearchReward alternativeReward = {})
        : _researchHours(researchHours), _maxStars(maxStars), _researchCost(std::move(researchCost)),
          _alternativeReward(alternativeReward) {}

    float researchHours() const { return _researchHours; }
    int maxStars() const { return _maxStars; }
    const std::vector<Economy::CurrencyItem>& researchCost() const { return _researchCost; }
    const ResearchReward& alternativeReward() const { return _alternativeReward; }

    template <class Builder>
    static void Reflect(Builder& t) {
        t.Name("ResearchAssignmentLevel")
            .Field("_researchHours", &ResearchAssignmentLevel::_researchHours)
            .Field("_maxStars", &ResearchAssignmentLevel::_maxStars)
            .Field("_researchCost", &ResearchAssignmentLevel::_researchCost)
            .Field("_alternativeReward", &ResearchAssignmentLevel::_alternativeReward);
    }
};

class ResearchAssignmentData {
public:
    std::string _researchColor;
    std::string _requiredCharacter;
    std::vector<ResearchAssignmentLevel> _levels;
    Economy::LootParameters* _bonusBlueprintType = nullptr;
    std::vector<Economy::CurrencyItem> _onboardingPrice;
    std::string _id;

    const std::string& researchColor() const { return _researchColor; }
    const std::string& requiredCharacter() const { return _requiredCharacter; }
    const std::vector<ResearchAssignmentLevel>& levels() const { return _levels; }
    // The robot blueprints a claim adds.
    Economy::LootParameters* bonusBlueprintType() const { return _bonusBlueprintType; }
    const std::vector<Economy::CurrencyItem>& onboardingPrice() const { return _onboardingPrice; }
    // The slot's assignment id, given by the data.
    const std::string& id() const { return _id; }
    ResearchAssignmentData& ImportData(std::vector<ResearchAssignmentLevel> levels) {
        _levels = std::move(levels);
        return *this;
    }

    static void CheckLoaded(const ResearchAssignmentData& data);

    template <class Builder>
    static void Reflect(Builder& t) {
        t.Name("ResearchAssignmentData")
            .Field("_researchColor", &ResearchAssignmentData::_researchColor)
            .Field("_requiredCharacter", &ResearchAssignmentData::_requiredCharacter)
            .Field("_levels", &ResearchAssignmentData::_levels)
            .Field("_bonusBlueprintType", &ResearchAssignmentData::_bonusBlueprintType)
            .Field("_onboardingPrice", &ResearchAssignmentData::_onboardingPrice)
            .Field("_id", &ResearchAssignmentData::_id)
            .LoadCheck(&ResearchAssignmentData::CheckLoaded);
    }
};

} // namespace Vellgate::Hideout
