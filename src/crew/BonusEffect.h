#pragma once
// The base of every bonus-effect kind, over its value type T (float for
// fractions, chances and rates, where 0.1 means +10 %; int for counts).
// An effect holds its configured value and the id that built it, and is
// immutable; the conditional kinds only read live objects when they fold.
//
// AccumulatedWith(other) is other combined with this effect's
// contribution: every kind adds (a conditional kind adds nothing while its
// condition fails). AccumulatedDisplayEffectWith is what the statistics
// popup sums; it equals AccumulatedWith unless a kind says otherwise.
//
// Text forms are English and take their percentages in the English
// (United States) number format, so 0.15 with "+{0:P0}" reads "+15%"; every
// kind formats through Text.

#include "crew/IBonusEffect.h"
#include "engine/base/TextFormat.h"

#include <string>
#include <string_view>
#include <utility>

namespace Vellgate::Crew {

template <class T>
class BonusEffect : public IBonusEffect {
public:
    using ValueType = T;

    const std::string& analyticsName() const override { return _analyticsName; }
    T value() const { return _value; }
    virtual T AccumulatedWith(T other) const { return other + _value; }
    virtual T AccumulatedDisplayEffectWith(T other) const { return AccumulatedWith(other); }

    template <class... Args>
    static std::string Text(std::string_view format, const Args&... args) {
        return Engine::Format(Engine::NumberFormatInfo::EnglishUnitedStates(), format, args...);
    }

protected:
    BonusEffect(T value, std::string analyticsName) : _value(value), _analyticsName(std::move(analyticsName)) {}

private:
    T _value;
    std::string _analyticsName;
};

} // namespace Vellgate::Crew
