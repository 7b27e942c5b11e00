/*
 * Builds the chunk decks from the templates data and answers lookups in them. DoInit first
 * describes the templates and creates one owned record for each that is kept, then deals the
 * enabled ones into decks by world, zone, section and difficulty. Decks and lists hold plain
 * pointers to these records, so the provider must outlive their use. The lookups need DoInit to
 * have run.
 */
#include "level/generation/LevelChunkDataProvider.h"

#include "core/util/Bit.h"
#include "engine/base/Errors.h"
#include "level/chunks/IntroLevelChunk.h"
#include "level/generation/ILevelChunkTemplatesData.h"
#include "level/generation/LevelChunkData.h"
#include "level/generation/LevelChunkDescription.h"

#include <array>

namespace Vellgate::Level::Generation {

namespace {

constexpr std::array<LevelZoneSection, 3> CachedZoneSections{LevelZoneSection::Start, LevelZoneSection::Middle,
                                                             LevelZoneSection::End};

template <class Map, class Key>
auto& AtKey(Map& map, const Key& key) {
    // Uses find instead of operator[], so that asking for an unknown key throws and does not leave
    // an empty deck behind.
    const auto it = map.find(key);
    if (it == map.end()) throw Engine::ArgumentError("The given key was not present in the dictionary.", "key");
    return it->second;
}

} // namespace

LevelChunkDataProvider::LevelChunkDataProvider(ILevelChunkTemplatesData* chunkTemplateData)
    : _chunkTemplateData(chunkTemplateData) {
    if (!_chunkTemplateData) throw Engine::ArgumentNullError("chunkTemplateData");
}

LevelChunkDataProvider::~LevelChunkDataProvider() = default;

const std::vector<std::string>& LevelChunkDataProvider::completeChunkList() const {
    return _chunkTemplateData->completeChunkList();
}

const ILevelChunkDataProvider::EnabledChunks& LevelChunkDataProvider::enabledChunks() const {
    return _chunkTemplateData->enabledChunks();
}

ILevelChunkDataProvider::DifficultyDecks&
LevelChunkDataProvider::GetLevelChunksByDifficulty(LevelWorld world, LevelZone zone, LevelZoneSection section) {
    // Decks are filed under one zone and one section at a time, so a combined value is not a valid
    // key. A combination that no enabled chunk fills throws.
    return AtKey(AtKey(AtKey(levelChunks, world), zone), section);
}

ILevelChunkDataProvider::DifficultiesBySection
LevelChunkDataProvider::GetAvailableDifficultyBySection(LevelWorld world, LevelZone zone) const {
    DifficultiesBySection result;
    for (const auto& [section, difficulties] : AtKey(AtKey(levelChunks, world), zone)) {
        std::vector<LevelChunkDifficulty>& list = result[section];
        // Transition chunks are filed under Easy, so a section can list Easy though its only chunk
        // there is a transition.
        for (const auto& entry : difficulties)
            list.push_back(entry.first);
    }
    return result;
}

void LevelChunkDataProvider::DoInit() {
    // Must come first: BuildChunkList reads the flags and the records by name that SetupData
    // fills. SetupData only adds to the intro list, while BuildChunkList clears its target.
    SetupData();
    BuildChunkList(levelChunks);
}

void LevelChunkDataProvider::SetupData() {
    if (const auto* intro = _chunkTemplateData->introChunkTemplates())
        for (const auto& chunk : *intro)
            if (chunk) _introChunkData.push_back(CreateChunkData(Describe(chunk)));
    if (const auto* templates = _chunkTemplateData->chunkTemplates()) {
        const EnabledChunks& enabled = _chunkTemplateData->enabledChunks();
        for (const auto& chunk : *templates) {
            if (!chunk) continue;
            const LevelChunkDescription description = Describe(chunk);
            const auto flag = enabled.find(description.name);
            // A name without an entry in the enabled map counts as disabled. The flag is stored
            // even when ShouldDisableChunk then keeps the record from being made.
            enabledLevelChunks.insert_or_assign(description.name, flag != enabled.end() && flag->second);
            if (!ShouldDisableChunk(description)) CreateChunkData(description);
        }
    }
}

void LevelChunkDataProvider::BuildChunkList(LevelChunks& target) const {
    target.clear();
    for (const auto& [name, enabled] : enabledLevelChunks) {
        if (!enabled) continue;
        const auto found = _levelChunkDataByChunkName.find(name);
        // An enabled name can lack a record, because ShouldDisableChunk held it back in SetupData.
        if (found == _levelChunkDataByChunkName.end()) continue;
        const LevelChunkData& data = *found->second;
        // A transition chunk goes under Easy whatever its own difficulty, so a Hard transition is
        // found in the Easy decks.
        const LevelChunkDifficulty key =
            data.transitionType() != LevelChunkTransitionType::None ? LevelChunkDifficulty::Easy : data.difficulty();
        // Only the low eight bits count as zones: a value with all bits set, -1, becomes 255 and
        // gives eight zones.
        for (int zoneBit : Core::Util::Bit::GetIndividualSetBits(static_cast<int>(data.zones()) & 0xFF)) {
            for (LevelZoneSection section : CachedZoneSections) {
                if ((data.allowedZoneSections() & section) == LevelZoneSection::None) continue;
                // The same pointer is added once per zone and section, so two zones with two
                // allowed sections make four cards of one record. The operator[] calls create the
                // levels on the way, so only combinations that have a chunk exist.
                target[data.world()][static_cast<LevelZone>(zoneBit)][section][key]
                    .GetDataSet(data.transitionType())
                    .Add(&data);
            }
        }
    }
}

LevelChunkDescription LevelChunkDataProvider::Describe(const Engine::TemplateReference& chunkTemplate) const {
    return _chunkTemplateData->Describe(chunkTemplate);
}

const LevelChunkData* LevelChunkDataProvider::CreateChunkData(const LevelChunkDescription& description) {
    // Each record is allocated on its own, so pointers to it stay valid when the owning list
    // grows.
    _ownedChunkData.push_back(std::make_unique<LevelChunkData>(description));
    const LevelChunkData* data = _ownedChunkData.back().get();
    // Keeps the first record under a name. Intro chunks are created first, so one of them wins
    // over a later chunk with the same name, though both records are owned.
    _levelChunkDataByChunkName.try_emplace(data->id(), data);
    return data;
}

} // namespace Vellgate::Level::Generation
