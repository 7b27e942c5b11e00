#pragma once
// A talent or perk (TBase) of one duration powerup's duration bonus: the
// fraction and the powerup's flag, which picks the closed kind
// PowerupDurationBonusEffect<that powerup's class>. TSelf names its
// ClassId.
//
// Fails: a flag of no duration powerup (MicroMission, a combination, 0)
// is an ArgumentOutOfRangeError on "_powerup", "_powerup should be a
// duration powerup", when the effect is built.

#include "crew/EffectSizeForm.h"
#include "crew/PowerupClasses.h"
#include "crew/PowerupDurationBonusEffect.h"
#include "engine/base/Errors.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Vellgate::Crew {

template <class TBase, class TSelf>
class PowerupDurationWrapperOf : public TBase {
public:
    float _durationIncreaseFraction = 0.0f;
    Interactables::PowerupType _powerup{};

    std::string_view classId() const override { return TSelf::ClassId; }
    std::optional<std::string> formattedEffectSize() const override {
        return FormatEffectSize(EffectSizeForm::PlusPercentage, _durationIncreaseFraction);
    }
    std::optional<std::string> DataProblem() const override {
        if (VisitDurationPowerup(_powerup, [](auto) {})) return std::nullopt;
        return std::string(UnsupportedPowerup);
    }

    template <class Builder>
    static void Reflect(Builder& t) {
        t.Name(TSelf::ClassId)
            .template Base<TBase>()
            .Field("_durationIncreaseFraction", &PowerupDurationWrapperOf::_durationIncreaseFraction)
            .Field("_powerup", &PowerupDurationWrapperOf::_powerup);
    }

protected:
    std::unique_ptr<IBonusEffect> CreateBonusEffect() override {
        std::unique_ptr<IBonusEffect> effect;
        const bool known = VisitDurationPowerup(_powerup, [&]<class TPowerup>(std::type_identity<TPowerup>) {
            effect = std::make_unique<PowerupDurationBonusEffect<TPowerup>>(_durationIncreaseFraction, this->id());
        });
        if (!known) throw Engine::ArgumentOutOfRangeError("_powerup", std::string(UnsupportedPowerup));
        return effect;
    }

private:
    static constexpr std::string_view UnsupportedPowerup = "_powerup should be a duration powerup";
};

} // namespace Vellgate::Crew
