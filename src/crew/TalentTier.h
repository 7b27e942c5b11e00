#pragma once
// A row of the talent tree (a record of the talent data): the talent points
// it needs before one of its talents can be picked, and its talents (the
// talents page shows one or two). A new row needs 1 point.

#include <vector>

namespace Vellgate::Crew {

class Talent;

class TalentTier {
public:
    int _pointsToUnlock = 1;
    std::vector<Talent*> _talents;

    int pointsToUnlock() const { return _pointsToUnlock; }
    const std::vector<Talent*>& talents() const { return _talents; }

    template <class Builder>
    static void Reflect(Builder& t) {
        t.Name("TalentTier")
            .Field("_pointsToUnlock", &TalentTier::_pointsToUnlock)
            .Field("_talents", &TalentTier::_talents);
    }
};

} // namespace Vellgate::Crew
