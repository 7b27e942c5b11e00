#pragma once
// One active bonus effect as its readers see it: the name the analytics
// report it by, and its kind. An effect kind is named by its class name
// (as each kind's effectType is); IsOfKind is true for the effect's own
// kind and every kind it derives from, since a reader asking for a kind
// means that kind and those built on it.

#include <string>
#include <string_view>

namespace Vellgate::Crew {

class IBonusEffect {
public:
    virtual ~IBonusEffect() = default;
    virtual const std::string& analyticsName() const = 0;
    virtual bool IsOfKind(std::string_view effectType) const = 0;
};

} // namespace Vellgate::Crew
