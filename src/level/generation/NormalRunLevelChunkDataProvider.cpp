/*
 * Builds and hands out the chunk data that the normal run draws from. SetupData turns templates
 * into LevelChunkData and files them as a resume list, tutorial decks, and milestone and padding
 * sets keyed by world and single zone, then lets the base provider do its own set-up. The getters
 * look things up in these containers and return pointers or references into them, so results must
 * not be kept across another SetupData. A missing world or zone gives null or 0, while a missing
 * tutorial deck throws.
 */
#include "level/generation/NormalRunLevelChunkDataProvider.h"

#include "core/util/Bit.h"
#include "core/util/GameException.h"
#include "engine/base/Errors.h"
#include "level/chunks/LevelChunk.h"
#include "level/chunks/MilestoneLevelChunk.h"
#include "level/chunks/TutorialLevelChunk.h"
#include "level/generation/ILevelGenerationSettingsData.h"
#include "level/generation/INormalRunLevelChunkTemplatesData.h"
#include "level/generation/LevelChunkData.h"
#include "level/generation/PowerupTutorialData.h"
#include "level/generation/TutorialData.h"
#include "level/generation/TutorialDataExtensions.h"
#include "level/generation/TutorialProvider.h"

#include <algorithm>

namespace Vellgate::Level::Generation {

namespace {

// A template so that const and non-const maps both work, with the pointer const to match. It uses
// find because operator[] would insert an empty set, and a later lookup would then no longer
// report null. Pass a single zone: the keys are single bits, so a combination of zones finds
// nothing.
template <class Sets>
auto* FindSet(Sets& sets, LevelWorld world, LevelZone zone) {
    const auto byWorld = sets.find(world);
    // The cast gives both returns the same type, which the deduced return type requires. The end
    // iterator is not dereferenced, as decltype does not evaluate its operand.
    if (byWorld == sets.end()) return static_cast<decltype(&byWorld->second.begin()->second)>(nullptr);
    const auto byZone = byWorld->second.find(zone);
    return byZone == byWorld->second.end() ? nullptr : &byZone->second;
}

// Zone1 to Zone8 only.
Core::Util::Bit::SetBits ZoneBits(LevelZone zones) {
    // For example, 0x105 is cut to 0x05, whose two bits file the chunk under two zones. A value
    // without any of these bits files it under none.
    return Core::Util::Bit::GetIndividualSetBits(static_cast<int>(zones) & 0xFF);
}

} // namespace

NormalRunLevelChunkDataProvider::NormalRunLevelChunkDataProvider(
    INormalRunLevelChunkTemplatesData* chunkTemplateData, const ILevelGenerationSettingsData* generationSettingsData,
    const TutorialProvider* tutorialProvider)
    : LevelChunkDataProvider(chunkTemplateData), _generationSettingsData(generationSettingsData),
      _chunkTemplateData(chunkTemplateData), _tutorialProvider(tutorialProvider) {
    // Checked once here because later methods use the settings without a test. The tutorial
    // provider may be null, which only leaves out the primary tutorial's deck.
    if (!_generationSettingsData) throw Engine::ArgumentNullError("generationSettingsData");
}

float NormalRunLevelChunkDataProvider::maxLevelChunkLength() const { return _chunkTemplateData->maxLevelChunkLength(); }

bool NormalRunLevelChunkDataProvider::IsWorldEnabled(LevelWorld world) const {
    const auto& worlds = _generationSettingsData->enabledWorlds();
    return std::ranges::find(worlds, world) != worlds.end();
}

// Has two users: the base provider for its rule decks, and the padding step of SetupData.
bool NormalRunLevelChunkDataProvider::ShouldDisableChunk(const LevelChunkDescription& chunk) const {
    if (!IsWorldEnabled(chunk.world)) return true;
    for (LevelWorld exit : chunk.exitWorlds)
        if (!IsWorldEnabled(exit)) return true;
    return false;
}

void NormalRunLevelChunkDataProvider::SetupData() {
    if (const auto* resume = _chunkTemplateData->resumeChunkTemplates())
        for (const auto& chunk : *resume)
            if (chunk) _resumeChunkData.push_back(CreateChunkData(Describe(chunk)));

    // Cleared before filling, so that a repeated set-up does not leave a second deck for the same
    // tutorial.
    _tutorialChunkData.clear();
    _powerupTutorialChunkData.clear();
    if (_tutorialProvider) CreateTutorialDeck(_tutorialProvider->primaryTutorialData(), nullptr);
    for (const PowerupTutorialData* tutorial : _chunkTemplateData->powerupTutorialDataList())
        CreateTutorialDeck(tutorial, &_powerupTutorialChunkData);

    // Old sets have to go before the templates are added again, since a set refuses two chunks of
    // equal length and would throw on a repeat.
    _milestoneChunks.clear();
    if (const auto* milestones = _chunkTemplateData->milestoneChunkTemplates()) {
        for (const auto& chunk : *milestones) {
            if (!chunk) continue;
            const LevelChunkDescription description = Describe(chunk);
            const LevelChunkData* data = CreateChunkData(description);
            // One data object is shared by the sets of all its zones: a template allowing two
            // zones is added to two sets as the same pointer. operator[] creates a set on first
            // use, so zones without a template have no entry.
            for (int zone : ZoneBits(description.zones))
                _milestoneChunks[description.world][static_cast<LevelZone>(zone)].Add(data);
        }
    }

    _paddingChunks.clear();
    for (const auto& chunk : _chunkTemplateData->paddingChunkTemplates()) {
        if (!chunk) continue;
        const LevelChunkDescription description = Describe(chunk);
        // Tested before CreateChunkData, so a disabled padding template leaves no data behind.
        if (ShouldDisableChunk(description)) continue;
        const LevelChunkData* data = CreateChunkData(description);
        for (int zone : ZoneBits(description.zones))
            _paddingChunks[description.world][static_cast<LevelZone>(zone)].Add(data);
    }

    LevelChunkDataProvider::SetupData();
}

// The list is an optional second place to record the chunks; the primary tutorial passes null.
void NormalRunLevelChunkDataProvider::CreateTutorialDeck(const BaseTutorialData* tutorialData,
                                                         std::vector<const LevelChunkData*>* list) {
    if (!tutorialData || TutorialDataExtensions::IsCompleted(*tutorialData)) return;
    // The deck must not reshuffle, because tutorial chunks form a sequence with an end that the
    // spawner asks for.
    LevelChunkDataSet deck(false);
    for (const auto& chunk : tutorialData->levelChunks()) {
        if (!chunk) continue;
        const LevelChunkData* data = CreateChunkData(Describe(chunk));
        deck.Add(data);
        if (list) list->push_back(data);
    }
    // Stored even when the tutorial has no usable chunks, so the lookup then finds an empty deck
    // and does not throw.
    _tutorialChunkData.emplace_back(tutorialData, std::move(deck));
}

const std::vector<PowerupTutorialData*>& NormalRunLevelChunkDataProvider::powerupTutorialDataList() const {
    return _chunkTemplateData->powerupTutorialDataList();
}

LevelChunkDataSet& NormalRunLevelChunkDataProvider::GetTutorialChunkDataSet(const BaseTutorialData& tutorialData) {
    // Matched by address: a copy of the tutorial data is not found, even with the same name.
    // Tutorials already complete at set-up are not found either.
    for (auto& [tutorial, deck] : _tutorialChunkData)
        if (tutorial == &tutorialData) return deck;
    throw Core::Util::GameException("levelChunk data does not exist for " + tutorialData.name());
}

// Resets the primary and powerup decks alike, as they share one list. Nothing is rebuilt, so
// references from GetTutorialChunkDataSet stay valid.
void NormalRunLevelChunkDataProvider::ResetProgressInTutorials() {
    for (auto& [tutorial, deck] : _tutorialChunkData)
        deck.Reset();
}

MilestoneLevelChunkDataSet* NormalRunLevelChunkDataProvider::GetMilestoneChunks(LevelWorld world, LevelZone zone) {
    return FindSet(_milestoneChunks, world, zone);
}

LevelChunkDataSet* NormalRunLevelChunkDataProvider::GetPaddingChunks(LevelWorld world, LevelZone zone) {
    return FindSet(_paddingChunks, world, zone);
}

float NormalRunLevelChunkDataProvider::GetMaxMilestoneLength(LevelWorld world, LevelZone zone) const {
    const MilestoneLevelChunkDataSet* set = FindSet(_milestoneChunks, world, zone);
    // 0 stands for no milestone set, the case where GetMilestoneChunks returns null.
    return set ? set->maxChunkLength() : 0.0f;
}

PrioritizedAlternativeDifficulties
NormalRunLevelChunkDataProvider::GetPrioritizedAlternativeDifficulties(LevelChunkDifficulty originalDifficulty) const {
    const std::vector<LevelChunkDifficulty>& difficulties = _generationSettingsData->chunkDifficulties();
    const auto it = std::ranges::find(difficulties, originalDifficulty);
    // The index tells where the alternatives start from: the second entry of the list gives 1. A
    // difficulty missing from the list gives -1, which the result's class has to accept.
    const int index = it == difficulties.end() ? -1 : static_cast<int>(it - difficulties.begin());
    return PrioritizedAlternativeDifficulties(difficulties, index);
}

} // namespace Vellgate::Level::Generation
