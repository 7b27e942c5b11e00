#pragma once
// A talent or perk (TBase) of one value field that builds one effect kind
// TEffect from it. TSelf names itself: ClassId (its class id and type
// name), ValueField (the stored name of the value) and SizeForm (how its
// effect size shows).

#include "crew/EffectSizeForm.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace Vellgate::Crew {

class IBonusEffect;

template <class TBase, class TSelf, class TEffect>
class BonusEffectWrapperOf : public TBase {
public:
    using Value = typename TEffect::ValueType;

    Value _value{};

    std::string_view classId() const override { return TSelf::ClassId; }
    std::optional<std::string> formattedEffectSize() const override {
        return FormatEffectSize(TSelf::SizeForm, _value);
    }

    template <class Builder>
    static void Reflect(Builder& t) {
        t.Name(TSelf::ClassId).template Base<TBase>().Field(TSelf::ValueField, &BonusEffectWrapperOf::_value);
    }

protected:
    // Kinds built from more than the value (the per-talent-point ones)
    // override this.
    std::unique_ptr<IBonusEffect> CreateBonusEffect() override {
        if constexpr (std::is_constructible_v<TEffect, Value, std::string>)
            return std::make_unique<TEffect>(_value, this->id());
        else return nullptr;
    }
};

} // namespace Vellgate::Crew
