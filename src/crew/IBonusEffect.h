#pragma once
// One switched-on bonus effect, as the bonus-effect service lists it: the
// id of the talent or perk that built it (analyticsName, which analytics
// reports for the active effects) and its text form (the statistics
// popup's line). Every kind derives from BonusEffect<T>; the talent or perk
// that built an effect owns it.

#include <string>

namespace Vellgate::Crew {

class IBonusEffect {
public:
    virtual ~IBonusEffect() = default;
    virtual const std::string& analyticsName() const = 0;
    virtual std::string ToString() const = 0;
};

} // namespace Vellgate::Crew
