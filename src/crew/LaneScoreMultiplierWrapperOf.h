#pragma once
// A talent or perk (TBase) of a lane score bonus: the fraction and the lane
// (Left, Center or Right) pick the left, centre or right lane kind. TSelf
// names its ClassId and the error of any other lane (LaneErrorParameter,
// LaneErrorMessage; an empty message is the error kind's own text).

#include "crew/BonusEffectLanes.h"
#include "crew/CenterLaneScoreMultiplierBonusEffect.h"
#include "crew/EffectSizeForm.h"
#include "crew/LeftLaneScoreMultiplierBonusEffect.h"
#include "crew/RightLaneScoreMultiplierBonusEffect.h"
#include "engine/base/Errors.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Vellgate::Crew {

template <class TBase, class TSelf>
class LaneScoreMultiplierWrapperOf : public TBase {
public:
    float _scoreMultiplierIncreaseFraction = 0.0f;
    Run::Character::Lane _lane = BonusEffectLanes::Left;

    std::string_view classId() const override { return TSelf::ClassId; }
    std::optional<std::string> formattedEffectSize() const override {
        return FormatEffectSize(EffectSizeForm::PlusPercentage, _scoreMultiplierIncreaseFraction);
    }
    std::optional<std::string> DataProblem() const override {
        if (!BonusEffectLanes::Name(_lane).empty()) return std::nullopt;
        return "_lane is not supported (only Left, Center and Right)";
    }

    template <class Builder>
    static void Reflect(Builder& t) {
        t.Name(TSelf::ClassId)
            .template Base<TBase>()
            .Field("_scoreMultiplierIncreaseFraction", &LaneScoreMultiplierWrapperOf::_scoreMultiplierIncreaseFraction)
            .Field("_lane", &LaneScoreMultiplierWrapperOf::_lane);
    }

protected:
    std::unique_ptr<IBonusEffect> CreateBonusEffect() override {
        const float fraction = _scoreMultiplierIncreaseFraction;
        if (_lane == BonusEffectLanes::Left)
            return std::make_unique<LeftLaneScoreMultiplierBonusEffect>(fraction, this->id());
        if (_lane == BonusEffectLanes::Center)
            return std::make_unique<CenterLaneScoreMultiplierBonusEffect>(fraction, this->id());
        if (_lane == BonusEffectLanes::Right)
            return std::make_unique<RightLaneScoreMultiplierBonusEffect>(fraction, this->id());
        if (TSelf::LaneErrorMessage.empty())
            throw Engine::ArgumentOutOfRangeError(std::string(TSelf::LaneErrorParameter));
        throw Engine::ArgumentOutOfRangeError(std::string(TSelf::LaneErrorParameter),
                                              std::string(TSelf::LaneErrorMessage));
    }
};

} // namespace Vellgate::Crew
