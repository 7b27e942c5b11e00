#pragma once
// A perk: a bonus-effect wrapper that a character skin carries, switched on
// when the skin is unlocked (nothing switches it off). Its short
// description (a text key) is what the skin views show.

#include "crew/BonusEffectWrapper.h"

namespace Vellgate::Crew {

class Perk : public BonusEffectWrapper {
public:
    std::string _shortDescriptionIDKey;

    const std::string& shortDescriptionIDKey() const { return _shortDescriptionIDKey; }

    template <class Builder>
    static void Reflect(Builder& t) {
        t.Name("Perk").template Base<BonusEffectWrapper>().Field("_shortDescriptionIDKey",
                                                                 &Perk::_shortDescriptionIDKey);
    }
};

} // namespace Vellgate::Crew
