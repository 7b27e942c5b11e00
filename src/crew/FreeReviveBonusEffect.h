#pragma once
// Free revives the revive popup offers per run.

#include "crew/BonusEffect.h"

namespace Vellgate::Crew {

class FreeReviveBonusEffect final : public BonusEffect<int> {
public:
    FreeReviveBonusEffect(int freeRevivesPerRun, std::string analyticsName)
        : BonusEffect(freeRevivesPerRun, std::move(analyticsName)) {}

    int freeRevivesPerRun() const { return value(); }
    std::string ToString() const override { return Text("Free revives: +{0}", value()); }
};

} // namespace Vellgate::Crew
