#pragma once
// The story scenes' analytics: the start and the end of a narrative scene,
// by the id of its onboarding key.

#include <string>

namespace Vellgate::Analytics {

class INarrativeAnalytics {
public:
    virtual ~INarrativeAnalytics() = default;
    virtual void LogStartOfNarrativeScene(const std::string& id) = 0;
    virtual void LogEndOfNarrativeScene(const std::string& id) = 0;
};

} // namespace Vellgate::Analytics
