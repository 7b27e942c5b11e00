#pragma once
// The analytics events of CharacterAnalytics. Least form: no events yet; the
// analytics issue adds them.

namespace Vellgate::Analytics {

class ICharacterAnalytics {
public:
    virtual ~ICharacterAnalytics() = default;
};

} // namespace Vellgate::Analytics
