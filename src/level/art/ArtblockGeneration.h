#pragma once
// Dresses the art-block containers of chunks and owns the pools of the
// release's art blocks, release art and road art; also the game's
// IUpdateSpecificArtProvider. Made once by the composition root from the
// release bundle's parts.
//
// A container's segments are filled one run of free slots at a time: in
// an end segment of a zone's End section an End block first takes the
// run's tail (rear to front, no wait before it), then blocks are placed
// front to rear, one per frame, each chosen by weight among the world's
// blocks that pass the criteria: size within the room, zone, section and
// side shared, roads only on road slots and (first choice) not straight
// after a road, spanners only where the slots opposite are free, and on
// bridge slots only a bridge spanning the free room exactly (first choice)
// or anything but a bridge (second choice). Spanners and bridges are only
// placed on the left and reserve the slots opposite. A slot nothing fits
// stays empty.
//
// Unlocks: blocks of which some zone of their world is unlocked when the
// service is made have their pools preloaded again (to
// PoolAllocCountArtBlocks) when their world unlocks, and blocks of an
// unlocked world when zones they share unlock; the service listens to the
// unlock service only when some block was partly unlocked.
//
// Fails: an art block entry without a block is skipped with "Skipping null
// chunk in ArtblockChunkData!"; an end run nothing fits logs "Failed to
// spawn end artblock for world {0}, zone {1}, side {2} and max size {3}"
// and is filled front to rear. Main thread only; the criteria and the
// filter list are shared by every container and reused for each choice.

#include "core/pools/Pool.h"
#include "engine/base/Subscription.h"
#include "engine/routines/Routine.h"
#include "level/art/ArtblockContainer.h"
#include "level/art/ArtblockDataEntry.h"
#include "level/art/ArtblockSide.h"
#include "level/art/IUpdateSpecificArtProvider.h"
#include "level/generation/LevelWorld.h"
#include "level/generation/LevelZone.h"
#include "level/generation/LevelZoneSection.h"

#include <array>
#include <map>
#include <memory>
#include <vector>

namespace Vellgate::Core::Logging {
class Log;
}
namespace Vellgate::Economy {
class IUnlockService;
}
namespace Vellgate::Level::Generation {
class NormalRunLevelGenerationData;
}

namespace Vellgate::Level::Art {

class ArtblockChunk;
class ArtblockChunkData;
class RoadArtData;
class UpdateSpecificArtData;
class UpdateSpecificArtObject;

class ArtblockGeneration : public IUpdateSpecificArtProvider {
public:
    enum class SpawnDirection { FrontToRear = 0, RearToFront = 1 };

    static constexpr int PoolAllocCountArtBlocks = 0;
    static constexpr int PoolAllocCountUpdateSpecificArt = 1;
    static constexpr int PoolAllocCountRoadArt = 1;

    class Criteria {
    public:
        virtual ~Criteria() = default;
        bool enabled() const { return _enabled; }
        void setEnabled(bool value) { _enabled = value; }
        virtual bool Evaluate(const ArtblockChunk& chunk) const = 0;

    protected:
        explicit Criteria(bool enabled) : _enabled(enabled) {}

    private:
        bool _enabled;
    };
    class BaseCriteria final : public Criteria {
    public:
        BaseCriteria() : Criteria(true) {}
        void Update(int maxSize, LevelZone zone, LevelZoneSection section, Side side, int maxRoadSize);
        bool Evaluate(const ArtblockChunk& chunk) const override;

    private:
        int _maxSize = 0;
        LevelZone _zone = LevelZone::None;
        LevelZoneSection _section = LevelZoneSection::None;
        Side _side = Side::None;
        int _maxRoadSize = 0;
    };
    class CheckSpannerCriteria final : public Criteria {
    public:
        CheckSpannerCriteria() : Criteria(true) {}
        void Update(int maxSpannerSize) { _maxSpannerSize = maxSpannerSize; }
        bool Evaluate(const ArtblockChunk& chunk) const override;

    private:
        int _maxSpannerSize = 0;
    };
    class EnforceBridgeCriteria final : public Criteria {
    public:
        EnforceBridgeCriteria() : Criteria(false) {}
        void Update(int maxSpannerSize) { _maxSpannerSize = maxSpannerSize; }
        bool Evaluate(const ArtblockChunk& chunk) const override;

    private:
        int _maxSpannerSize = 0;
    };
    class PreventBridgeCriteria final : public Criteria {
    public:
        PreventBridgeCriteria() : Criteria(false) {}
        bool Evaluate(const ArtblockChunk& chunk) const override;
    };
    class CriteriaCollection {
    public:
        explicit CriteriaCollection(std::array<Criteria*, 4> all) : _allCriterias(all) {}
        bool Evaluate(const ArtblockChunk& chunk) const;

    private:
        std::array<Criteria*, 4> _allCriterias;
    };

    using Slots = std::vector<RuntimeArtblockSlot*>;

    ArtblockGeneration(const ArtblockChunkData* artblockChunkData, const UpdateSpecificArtData* updateSpecificArtData,
                       const RoadArtData* roadArtData, Economy::IUnlockService* unlockService,
                       const Generation::NormalRunLevelGenerationData* normalRunLevelGenerationData);
    ArtblockGeneration(const ArtblockGeneration&) = delete;
    ArtblockGeneration& operator=(const ArtblockGeneration&) = delete;

    // Fills every art block pool with as many idle blocks as a track
    // holding liveSlots dressed slots at once could ask of it (spanners and
    // bridges only take left slots), so a steady run never makes one: the
    // pools start empty and, filled on demand only, keep growing whenever
    // the random choice or a newly reached world asks more of a block than
    // ever before.
    void PreloadArtBlocks(int liveSlots);
    // Fills every release-art and road-art pool to live instances (what a
    // track holding that many placements at once could ask of one).
    void PreloadArt(int live);
    // Leaves recycled frames for the fill routines of as many chunks
    // dressed at once (a fork's branch dresses beside the track).
    void PrimeFillRoutines(int chunks);

    Engine::Routine FillSegments(Side side, std::vector<ArtblockContainer::Artsegment>* artSegments, LevelWorld world,
                                 LevelZone zone, LevelZoneSection section);
    Engine::Routine FillSegment(ArtblockContainer::Artsegment* segment, LevelWorld world, LevelZone zone,
                                LevelZoneSection segmentSection, Side side);
    ArtblockChunk* SpawnObjectOnSlot(const Slots& slots, int index, int maxSize, LevelWorld world, LevelZone zone,
                                     LevelZoneSection section, Side side, bool previousWasRoad,
                                     SpawnDirection spawnDirection);
    CriteriaCollection& GetSpawnCriteria(const Slots& slots, int index, int maxSize, LevelZone zone,
                                         LevelZoneSection section, Side side, bool allowRoad, bool enforceBridge);
    ArtblockChunk* GetTemplate(LevelWorld world, const CriteriaCollection& criteria);
    // The weighted pick of GetTemplate for a draw r in [0, total]: the first
    // entry at which the running sum of rarities reaches r.
    static ArtblockChunk* PickByRarity(const std::vector<const ArtblockDataEntry*>& candidates, float r);

    UpdateSpecificArtObject* GetUpdateSpecificArtObject(ArtObjectType type, LevelZone zone,
                                                        Engine::Transform* parent) override;
    UpdateSpecificArtObject* GetRoadArtObject(RoadArtType type, LevelWorld world, LevelZone zone,
                                              Engine::Transform* parent) override;

private:
    using ArtPool = Core::Pools::Pool<UpdateSpecificArtObject>;
    UpdateSpecificArtObject* TakeArt(UpdateSpecificArtObject* templateObject, int allocCount,
                                     Engine::Transform* parent);
    void OnWorldsUnlocked(LevelWorld worlds);
    void OnZonesUnlocked(LevelWorld world, LevelZone zones);
    void PreloadBlock(const ArtblockChunk* block);

    std::map<LevelWorld, std::vector<ArtblockDataEntry>> _map;
    std::map<const ArtblockChunk*, std::shared_ptr<Core::Pools::Pool<ArtblockChunk>>> _artBlockPools;
    std::map<const UpdateSpecificArtObject*, std::shared_ptr<ArtPool>> _updateSpecificArtObjectPools;
    const UpdateSpecificArtData* _updateSpecificArtData;
    const RoadArtData* _roadArtData;
    const Generation::NormalRunLevelGenerationData* _normalRunLevelGenerationData;
    BaseCriteria _baseCriteria;
    EnforceBridgeCriteria _enforceBridgeCriteria;
    PreventBridgeCriteria _preventBridgeCriteria;
    CheckSpannerCriteria _checkSpannerCriteria;
    CriteriaCollection _criteriaCollection;
    std::vector<const ArtblockDataEntry*> _templateFilter;
    Economy::IUnlockService* _unlockService;
    std::vector<const ArtblockChunk*> _partlyUnlocked;
    Engine::Subscription _worldsUnlocked, _zonesUnlocked;
    static const std::shared_ptr<Core::Logging::Log> _log;
};

} // namespace Vellgate::Level::Art
