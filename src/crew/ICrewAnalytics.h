#pragma once
// The analytics events of the crew. Declared here, beside the characters
// that raise them, so the crew needs nothing above it; analytics records
// them (Analytics::CrewAnalytics):
//   LogCharacterUnlocked  "CharacterUnlocked"  "CharacterName"
//   LogCharacterChanged   "CharacterActivated" "OldCharacterName", "NewCharacterName"
//   LogCharacterLevelUp   "CharacterLevelUp"   "CharacterName", "NewEvolution", "NewLevel"

#include <string_view>

namespace Vellgate::Crew {

class ICrewAnalytics {
public:
    virtual ~ICrewAnalytics() = default;
    // A character-unlock reward was paid out.
    virtual void LogCharacterUnlocked(std::string_view characterName) = 0;
    // The crew page left another runner selected than it found.
    virtual void LogCharacterChanged(std::string_view oldCharacterName, std::string_view newCharacterName) = 0;
    // A level was bought: the level reached and its stars as text.
    virtual void LogCharacterLevelUp(std::string_view characterName, std::string_view newEvolution, int newLevel) = 0;
};

} // namespace Vellgate::Crew
