#pragma once
// The current language's text of the keys that the crew's data assets hold
// (names and descriptions of talents, perks, skins and rarities). The crew
// sits below the text service, so the composition root answers it over
// Localization::IStrings: an empty key gives "", a key the table lacks
// gives the key itself.

#include <string>
#include <string_view>

namespace Vellgate::Crew {

class ICrewTexts {
public:
    virtual ~ICrewTexts() = default;
    virtual std::string Get(std::string_view key) const = 0;
};

} // namespace Vellgate::Crew
