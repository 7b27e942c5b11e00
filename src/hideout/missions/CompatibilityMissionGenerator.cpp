/*
 * Spreads mission requests over several generators and answers whether the character of a colour
 * is unlocked. New missions come from a random active generator that has something to offer,
 * tutorial missions from one dedicated generator, and saved missions from whichever generator can
 * rebuild them. Init must run first, as it stores the character service and sets up the
 * generators.
 */
#include "hideout/missions/CompatibilityMissionGenerator.h"

#include "core/util/CollectionExtensions.h"
#include "crew/CharacterData.h"
#include "crew/ICharacterDataService.h"
#include "hideout/SerializedMissionData.h"
#include "hideout/missions/MissionAssignment.h"
#include "hideout/missions/MissionGenerator.h"

#include <algorithm>

namespace Vellgate::Hideout::Missions {

void CompatibilityMissionGenerator::Init(std::shared_ptr<IHideoutMissionSaveData> saveGame,
                                         std::shared_ptr<Online::IDateTimeProvider> dateTimeProvider,
                                         std::shared_ptr<Crew::ICharacterDataService> characterDataService) {
    _characterDataService = std::move(characterDataService);
    // One generator may stand in several lists; Listed names it once, so it is initialised only
    // once. The shared pointers are copied, not moved, because every generator needs them.
    for (MissionGenerator* generator : Listed())
        generator->Init(saveGame, dateTimeProvider, this);
}

// Merges the active, tutorial and full lists in that order, keeping the first occurrence and
// dropping nulls.
std::vector<MissionGenerator*> CompatibilityMissionGenerator::Listed() const {
    std::vector<MissionGenerator*> listed;
    auto add = [&listed](MissionGenerator* generator) {
        if (generator && std::find(listed.begin(), listed.end(), generator) == listed.end())
            listed.push_back(generator);
    };
    for (MissionGenerator* generator : _activeGenerators)
        add(generator);
    add(_tutorialGenerator);
    for (MissionGenerator* generator : _allGenerators)
        add(generator);
    return listed;
}

void CompatibilityMissionGenerator::SetRegisteredIds(std::function<bool(const std::string&)> registered) {
    for (MissionGenerator* generator : Listed())
        generator->SetRegisteredIds(registered);
}

std::shared_ptr<MissionAssignment> CompatibilityMissionGenerator::GenerateMission(int maxPool) {
    _availableGeneratorsBuffer.clear();
    for (MissionGenerator* generator : _activeGenerators)
        if (generator && generator->HasRelevantGeneratorEntries(maxPool))
            _availableGeneratorsBuffer.push_back(generator);
    // With no candidate there is nothing to draw from, so this must come before the random pick.
    // If two of three active generators have no entries for maxPool, the third is certain to be
    // chosen.
    if (_availableGeneratorsBuffer.empty()) return nullptr;
    return Core::Util::CollectionExtensions::GetRandomElement(_availableGeneratorsBuffer)->GenerateMission(maxPool);
}

std::shared_ptr<MissionAssignment> CompatibilityMissionGenerator::GenerateTutorialMission() {
    return _tutorialGenerator ? _tutorialGenerator->GenerateTutorialMission() : nullptr;
}

std::shared_ptr<MissionAssignment>
CompatibilityMissionGenerator::RegenerateMission(const SerializedMissionData& serializedMissionData) {
    // Searches the full list, not just the active one, so a saved mission can be rebuilt after its
    // generator has left rotation. Several generators may share a version; when one returns null,
    // the next match is tried.
    for (MissionGenerator* generator : _allGenerators) {
        if (!generator || generator->version() != serializedMissionData.version) continue;
        if (std::shared_ptr<MissionAssignment> rebuilt = generator->RegenerateMission(serializedMissionData))
            return rebuilt;
    }
    return nullptr;
}

bool CompatibilityMissionGenerator::IsUnlocked(const ColorAffinity& colorAffinity) const {
    if (!_characterDataService) return false;
    for (const Crew::CharacterData* character : _characterDataService->GetCharacters())
        if (character->colorAffinity() == &colorAffinity) return character->isUnlocked();
    return false;
}

} // namespace Vellgate::Hideout::Missions
