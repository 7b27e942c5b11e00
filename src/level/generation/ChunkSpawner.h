#pragma once
// The chunk spawner of a game mode over its chunk data provider. DoInit
// (right after construction) gives each chunk id a pool, pre-filled with
// the templates data's levelChunkPoolPreAllocationCount instances: the
// intro templates, then the regular ones; the first template of a name
// wins, later ones of that name share its pool. A template made already
// gets its pool at once; one still in content gets it when a chunk of it is
// first placed (its template built and checked then, LevelChunkTemplateCheck,
// which refuses a broken one with InvalidDataError) or when MakeAllPools asks, and until then counts as a pool with its
// pre-filled instances idle, so draws fall the same either way. A pool
// measures its template's length before it makes instances, which copy it.
// With a drone ride path template, a Main chunk's pre-filled instances get their
// drone ride paths there (an instance the pool makes later, on its first
// placement).
//
// A forced record places the chunk of its id. A rule record draws from the
// deck of its (world, zone, section) key: under Easy and the record's
// transition type for a transition, else under the record's difficulty
// (GetDifficulty) and no transition. A draw passes over empty draws, chunks
// still locked and, for rule chunks, chunks whose pool has no idle
// instance; it tries the deck's count + 1 cards, then gives up. Every draw
// advances the deck.
//
// The instance is put with its entry (as it stands when handed out) on
// position, turned to face forward with world up, and given its drone-ride
// paths from the drone template (when there is one).
//
// Fails (each ends the spawn):
// - GameException "No pool exists for <id>": a chunk without a pool;
// - GameException "Couldn't find chunk prefab with name <name>": a forced
//   record whose name has no chunk data;
// - GameException "Couldn't find chunk prefab for world: .. zone: ..
//   zoneSection: .. difficulty: .. transitionType: .. maxLength: ..": no
//   card fits a rule record;
// - ArgumentOutOfRangeError("requestedDifficulty", "No chunk with the
//   requested difficulty exists");
// - ArgumentOutOfRangeError("selectionParameters") for a record of another
//   kind;
// - the provider's ArgumentError for a deck key never filed;
// - GameException "No intro chunk data exists" when the mode has neither an
//   intro chunk nor any chunk to start on.

#include "core/pools/Pool.h"
#include "core/pools/PoolData.h"
#include "core/pools/PoolFactory.h"
#include "core/util/Bit.h"
#include "core/util/GameException.h"
#include "engine/assets/TemplateRef.h"
#include "engine/base/Errors.h"
#include "engine/base/Random.h"
#include "engine/base/VectorUtil.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "level/chunks/IntroLevelChunk.h"
#include "level/chunks/LevelChunk.h"
#include "level/chunks/LevelChunkTemplateCheck.h"
#include "level/generation/ChunkRuleSelectionParameters.h"
#include "level/generation/ForcedChunkSelectionParameters.h"
#include "level/generation/IChunkSpawner.h"
#include "level/generation/ILevelChunkDataProvider.h"
#include "level/generation/ILevelChunkTemplatesData.h"
#include "level/generation/IRequiredUnlock.h"
#include "level/generation/LevelChunkData.h"
#include "level/generation/LevelChunkDataSet.h"
#include "level/generation/LevelGenerationNames.h"
#include "level/paths/LinePath.h"

#include <concepts>
#include <fmt/format.h>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Vellgate::Level::Generation {

template <class TDataProvider>
requires std::derived_from<TDataProvider, ILevelChunkDataProvider>
class ChunkSpawner : public virtual IChunkSpawner {
public:
    using ChunkPool = Core::Pools::Pool<LevelChunk>;
    using Pools = std::map<std::string, std::shared_ptr<ChunkPool>>;
    using DifficultyDecks = ILevelChunkDataProvider::DifficultyDecks;

    ChunkSpawner(ILevelChunkTemplatesData* chunkTemplateData, TDataProvider* levelChunkDataProvider,
                 const Paths::LinePath* droneLinePathTemplate)
        : _chunkTemplateData(chunkTemplateData), _levelChunkDataProvider(levelChunkDataProvider),
          _droneLinePathTemplate(droneLinePathTemplate) {
        if (!_chunkTemplateData) throw Engine::ArgumentNullError("chunkTemplateData");
        if (!_levelChunkDataProvider) throw Engine::ArgumentNullError("levelChunkDataProvider");
    }
    ~ChunkSpawner() override = default;

    void DoInit() { SetupPools(); }

    // The zone an intro chunk of that data stands in: one of its zones at
    // random.
    virtual LevelZone IntroZone(const LevelChunkData& data) {
        return static_cast<LevelZone>(Core::Util::Bit::GetRandomSetBit(static_cast<int>(data.zones())));
    }

    LevelChunk* CreateIntroChunk(Engine::Transform* container, Engine::Vector3 position, Engine::Vector3 forward,
                                 const Persistence::Save::ResumeRunSaveData* resumeData, LevelZone& zone,
                                 LevelZoneSection& zoneSection) override {
        (void)resumeData;
        const auto& intros = _levelChunkDataProvider->introChunkData();
        const LevelChunkData* data = nullptr;
        if (!intros.empty()) {
            data = intros[static_cast<std::size_t>(Engine::Random::shared().Range(0, static_cast<int>(intros.size())))];
        } else {
            // Content without an intro chunk still starts: the run begins on
            // the first chunk of the mode's list.
            const auto& names = _levelChunkDataProvider->completeChunkList();
            const auto& byName = _levelChunkDataProvider->levelChunkDataByChunkName();
            for (const std::string& name : names)
                if (auto it = byName.find(name); it != byName.end()) {
                    data = it->second;
                    break;
                }
            if (!data) throw Core::Util::GameException("No intro chunk data exists");
        }
        zone = IntroZone(*data);
        zoneSection = LevelZoneSection::Start;
        return InstantiateChunk(container, position, forward, data->id());
    }

    LevelChunk* CreateChunk(Engine::Transform* container, Engine::Vector3 position, Engine::Vector3 forward,
                            const ChunkSelectionParameters& selectionParameters) override {
        if (const auto* rule = dynamic_cast<const ChunkRuleSelectionParameters*>(&selectionParameters))
            return CreateRuleChunk(container, position, forward, *rule);
        if (const auto* forced = dynamic_cast<const ForcedChunkSelectionParameters*>(&selectionParameters))
            return CreateForcedChunk(container, position, forward, *forced);
        throw Engine::ArgumentOutOfRangeError("selectionParameters");
    }

    // The id of the template an instance was made from (its own name when
    // it came from no pool).
    static std::string ChunkId(const LevelChunk& chunk) {
        if (const auto* pool = dynamic_cast<const ChunkPool*>(chunk.poolReference()))
            if (const Engine::SceneObject* source = pool->poolData().template_) return source->name();
        return chunk.name();
    }

    // One pool per chunk id whose template is built, in id order.
    const Pools& levelChunkPools() const { return _levelChunkPools; }
    // Chunk ids whose pool waits for its template.
    std::size_t pendingPoolCount() const { return _pendingPools.size(); }
    // Builds every template still waiting and makes its pool, in id order.
    void MakeAllPools() {
        while (!_pendingPools.empty())
            MakePool(_pendingPools.begin()->first);
    }
    // Every chunk template with a pool, in id order.
    std::vector<LevelChunk*> pooledTemplates() const {
        std::vector<LevelChunk*> templates;
        for (const auto& [id, pool] : _levelChunkPools)
            if (Engine::SceneObject* root = pool->poolData().template_)
                if (auto* chunk = root->GetComponent<LevelChunk>()) templates.push_back(chunk);
        return templates;
    }
    // Instances of every pool, idle and in use.
    int pooledInstanceCount() const {
        int count = 0;
        for (const auto& [id, pool] : _levelChunkPools)
            count += pool->instanceCount();
        return count;
    }

protected:
    virtual void SetupPools() {
        if (const auto* intros = _chunkTemplateData->introChunkTemplates()) CreateChunkPoolLists(*intros, nullptr);
        if (const auto* chunks = _chunkTemplateData->chunkTemplates()) CreateChunkPoolLists(*chunks, nullptr);
    }

    virtual const LevelChunkData* GetRuleChunkData(const ChunkRuleSelectionParameters& selectionParameters,
                                                   LevelChunkDifficulty& difficulty) {
        DifficultyDecks& decks = _levelChunkDataProvider->GetLevelChunksByDifficulty(
            selectionParameters.world, selectionParameters.zone, selectionParameters.zoneSection);
        LevelChunkDataSet* deck = nullptr;
        if (selectionParameters.transitionType != LevelChunkTransitionType::None) {
            difficulty = LevelChunkDifficulty::Easy;
            auto it = decks.find(LevelChunkDifficulty::Easy);
            if (it == decks.end())
                throw Engine::ArgumentError("The given key was not present in the dictionary.", "key");
            deck = &it->second.GetDataSet(selectionParameters.transitionType);
        } else {
            difficulty = GetDifficulty(selectionParameters.difficulty, decks);
            auto it = decks.find(difficulty);
            if (it == decks.end())
                throw Engine::ArgumentError("The given key was not present in the dictionary.", "key");
            deck = &it->second.GetDataSet(LevelChunkTransitionType::None);
        }
        return GetNextAvailableChunk(*deck, selectionParameters.maxLength, selectionParameters.estimatedRunSpeed, true);
    }

    virtual LevelChunkDifficulty GetDifficulty(LevelChunkDifficulty requestedDifficulty,
                                               const DifficultyDecks& availableChunksByDifficulty) {
        if (availableChunksByDifficulty.contains(requestedDifficulty)) return requestedDifficulty;
        throw Engine::ArgumentOutOfRangeError("requestedDifficulty", "No chunk with the requested difficulty exists");
    }

    template <class TChunk>
    void CreateChunkPoolLists(const std::vector<Engine::TemplateRef<TChunk>>& templates,
                              const std::function<bool(const LevelChunkDescription&)>& disableChunkPredicate) {
        for (const Engine::TemplateRef<TChunk>& chunkTemplate : templates) {
            if (!chunkTemplate) continue;
            const LevelChunkDescription description = _chunkTemplateData->Describe(chunkTemplate);
            if (disableChunkPredicate && disableChunkPredicate(description)) continue;
            if (_levelChunkPools.contains(description.name) || _pendingPools.contains(description.name)) continue;
            if (chunkTemplate.isBuilt()) CreateChunkPool(*chunkTemplate.get());
            else _pendingPools.emplace(description.name, chunkTemplate);
        }
    }

    // Builds the waiting template of the id and makes its pool.
    ChunkPool& MakePool(const std::string& id) {
        const auto waiting = _pendingPools.find(id);
        if (waiting == _pendingPools.end()) throw Core::Util::GameException("No pool exists for " + id);
        const Engine::TemplateReference chunkTemplate = waiting->second;
        LevelChunk& chunk = *LevelChunkTemplateCheck::Checked(chunkTemplate);
        _pendingPools.erase(waiting);
        return CreateChunkPool(chunk);
    }

    ChunkPool& CreateChunkPool(LevelChunk& chunkTemplate) {
        // Instances carry the length their template measured at the origin
        // unturned; a template the chunk catalogue describes is not measured
        // yet, and an instance measuring itself on the track after a turn
        // comes out short.
        if (chunkTemplate.exitConfigs() && !chunkTemplate.exitConfigs()->empty()) chunkTemplate.length();
        Core::Pools::PoolData data;
        data.template_ = chunkTemplate.sceneObject();
        data.allocCount = _chunkTemplateData->levelChunkPoolPreAllocationCount();
        auto pool = Core::Pools::PoolFactory::CreatePool<LevelChunk>(data);
        // A Main chunk's drone ride paths come with its instances, not with
        // its first placement in a run.
        if (_droneLinePathTemplate)
            pool->ForEachInactive(
                [this](LevelChunk& chunk) { chunk.GenerateDroneRidePathsIfNeeded(*_droneLinePathTemplate); });
        return *_levelChunkPools.emplace(chunkTemplate.name(), std::move(pool)).first->second;
    }

    // Up to count + 1 draws; see the class comment.
    const LevelChunkData* GetNextAvailableChunk(LevelChunkDataSet& deck, float maxLength, float requiredRunSpeed,
                                                bool capCount) const {
        const int draws = deck.count() + 1;
        for (int i = 0; i < draws; ++i) {
            const LevelChunkData* data = deck.GetNextChunkData(maxLength, requiredRunSpeed);
            if (!data) continue;
            if (capCount && IsChunkInUse(data->id())) continue;
            if (!IsChunkUnlocked(*data)) continue;
            return data;
        }
        return nullptr;
    }

    // No idle instance left, or no pool at all; a pool still waiting for its
    // template has its pre-filled instances idle.
    bool IsChunkInUse(const std::string& id) const {
        auto it = _levelChunkPools.find(id);
        if (it != _levelChunkPools.end()) return it->second->inactiveCount() == 0;
        if (_pendingPools.contains(id)) return _chunkTemplateData->levelChunkPoolPreAllocationCount() <= 0;
        return true;
    }

    static bool IsChunkUnlocked(const LevelChunkData& data) {
        if (!data.requiredUnlocks) return true;
        for (const auto& unlock : *data.requiredUnlocks)
            if (!unlock || !unlock->IsUnlocked()) return false;
        return true;
    }

    LevelChunk* CreateForcedChunk(Engine::Transform* container, Engine::Vector3 position, Engine::Vector3 forward,
                                  const ForcedChunkSelectionParameters& record) {
        const auto& byName = _levelChunkDataProvider->levelChunkDataByChunkName();
        auto it = byName.find(record.chunkName);
        if (it == byName.end() || !it->second)
            throw Core::Util::GameException("Couldn't find chunk prefab with name " + record.chunkName);
        return InstantiateChunk(container, position, forward, it->second->id());
    }

    LevelChunk* CreateRuleChunk(Engine::Transform* container, Engine::Vector3 position, Engine::Vector3 forward,
                                const ChunkRuleSelectionParameters& record) {
        LevelChunkDifficulty difficulty = record.difficulty;
        const LevelChunkData* data = GetRuleChunkData(record, difficulty);
        if (!data)
            throw Core::Util::GameException(fmt::format(
                "Couldn't find chunk prefab for world: {} zone: {} zoneSection: {} difficulty: {} transitionType: {} "
                "maxLength: {}",
                LevelWorldName(record.world), LevelZoneText(record.zone), LevelZoneSectionText(record.zoneSection),
                LevelChunkDifficultyText(record.difficulty), LevelChunkTransitionTypeText(record.transitionType),
                record.maxLength));
        return InstantiateChunk(container, position, forward, data->id());
    }

    LevelChunk* InstantiateChunk(Engine::Transform* container, Engine::Vector3 position, Engine::Vector3 forward,
                                 const std::string& levelChunkId) {
        (void)container; // chunks sit at the top of the scene, so an origin shift moves each by itself
        auto it = _levelChunkPools.find(levelChunkId);
        ChunkPool& pool = it != _levelChunkPools.end() ? *it->second : MakePool(levelChunkId);
        LevelChunk* chunk = pool.Get(nullptr, Engine::Vector3{0.0f}, Engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
        const Engine::Vector3 entry = chunk->entryPosition();
        chunk->transform()->setPosition(position - entry);
        chunk->transform()->setRotation(Engine::LookRotation(forward, Engine::Vector3{0.0f, 1.0f, 0.0f}));
        if (_droneLinePathTemplate) chunk->GenerateDroneRidePathsIfNeeded(*_droneLinePathTemplate);
        return chunk;
    }

    ILevelChunkTemplatesData* _chunkTemplateData;
    TDataProvider* _levelChunkDataProvider;
    Pools _levelChunkPools;
    std::map<std::string, Engine::TemplateReference> _pendingPools;
    const Paths::LinePath* _droneLinePathTemplate;
};

} // namespace Vellgate::Level::Generation
