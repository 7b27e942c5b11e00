#pragma once
// The A/B-test report: which variation of which test this player is in
// ("ABTestIdentifier"). Nothing in the game calls it yet.

#include <string_view>

namespace Vellgate::Analytics {

class IABTestAnalytics {
public:
    virtual ~IABTestAnalytics() = default;
    virtual void LogTestIdentifier(std::string_view testId, std::string_view variation) = 0;
};

} // namespace Vellgate::Analytics
