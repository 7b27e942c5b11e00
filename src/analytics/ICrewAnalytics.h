#pragma once
// The analytics events of the crew: so far the unlock of a character
// ("CharacterUnlocked" with "CharacterName").

#include <string_view>

namespace Vellgate::Analytics {

class ICrewAnalytics {
public:
    virtual ~ICrewAnalytics() = default;
    virtual void LogCharacterUnlocked(std::string_view characterName) = 0;
};

} // namespace Vellgate::Analytics
