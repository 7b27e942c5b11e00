#pragma once
// The analytics event of the talents. Declared here, beside the talent
// service that raises it; analytics records it (Analytics::TalentAnalytics):
//   LogAccumulatedTalentPoints  "TalentPoint"  "AccumulatedTalentPoints",
//                                               "ActiveTalentCount"
// both integers in the invariant culture.

namespace Vellgate::Crew {

class ITalentAnalytics {
public:
    virtual ~ITalentAnalytics() = default;
    // Talent points were written: the new points and the number of
    // talents (perks not counted) saved as active.
    virtual void LogAccumulatedTalentPoints(int amountOfTalentPoints, int amountOfActiveTalents) = 0;
};

} // namespace Vellgate::Crew
