/*
 * Chooses art blocks by weighted chance, takes them from per-template pools and places them along
 * a chunk's rows of slots. Control runs from FillSegments through FillSegment to
 * SpawnObjectOnSlot, which has GetSpawnCriteria set up the shared criteria and GetTemplate draw
 * from the world's entries that pass them. The slots' isAllocated flags carry the result from one
 * placement to the next, and from the left row to the right one, so the order of filling matters.
 * The constructor builds the pools and the per-world lists that the rest relies on; the preload
 * methods fill those pools ahead of use.
 */
#include "level/art/ArtblockGeneration.h"

#include "core/logging/Log.h"
#include "core/pools/PoolData.h"
#include "core/pools/PoolFactory.h"
#include "core/util/HRandom.h"
#include "economy/records/IUnlockService.h"
#include "engine/base/TextFormat.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "level/art/ArtblockChunk.h"
#include "level/art/ArtblockChunkData.h"
#include "level/art/RoadArtData.h"
#include "level/art/UpdateSpecificArtData.h"
#include "level/art/UpdateSpecificArtObject.h"
#include "level/generation/LevelGenerationNames.h"

#include <algorithm>

namespace Vellgate::Level::Art {

namespace {

// True when the two flag values have at least one bit in common: 6 and 4 share bit 4, while 6 and
// 1 share nothing. A value without bits shares with nothing, itself included.
template <class Flags>
bool Shares(Flags a, Flags b) {
    return (static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b)) != 0;
}

const char* SideName(Side side) {
    switch (side) {
    case Side::Left:
        return "Left";
    case Side::Right:
        return "Right";
    default:
        return "None";
    }
}

// The components are in w, x, y, z order, so the leading 1 is what makes this the rotation that
// turns nothing.
const Engine::Quaternion Identity(1.0f, 0.0f, 0.0f, 0.0f);

} // namespace

const std::shared_ptr<Core::Logging::Log> ArtblockGeneration::_log = Core::Logging::Log::Create("ArtblockGeneration");

// ---- criteria ------------------------------------------------------------------

void ArtblockGeneration::BaseCriteria::Update(int maxSize, LevelZone zone, LevelZoneSection section, Side side,
                                              int maxRoadSize) {
    // These limits hold for one choice only; the next GetSpawnCriteria call overwrites them.
    _maxSize = maxSize;
    _zone = zone;
    _section = section;
    _side = side;
    _maxRoadSize = maxRoadSize;
}

// A road block has to meet both size limits. With room for 4 but a road limit of 2, a road block
// of size 3 is refused while any other block of size 3 can pass; a road limit of 0 rules out every
// road block of size 1 or more.
bool ArtblockGeneration::BaseCriteria::Evaluate(const ArtblockChunk& chunk) const {
    return chunk.size() <= _maxSize && Shares(chunk.zones(), _zone) && Shares(chunk.sections(), _section) &&
           ArtblockSideExtension::IsFlagSet(chunk.side(), _side) && (!chunk.isRoad() || chunk.size() <= _maxRoadSize);
}

// Limits only Spanner blocks. Bridges pass here whatever their size, as their span is checked by
// EnforceBridgeCriteria.
bool ArtblockGeneration::CheckSpannerCriteria::Evaluate(const ArtblockChunk& chunk) const {
    return chunk.specialType() != ArtblockChunk::SpecialChunkType::Spanner || chunk.size() <= _maxSpannerSize;
}

// The size must equal the free span, not just fit in it: with 4 free slots opposite, a bridge of
// size 3 is refused.
bool ArtblockGeneration::EnforceBridgeCriteria::Evaluate(const ArtblockChunk& chunk) const {
    return chunk.specialType() == ArtblockChunk::SpecialChunkType::Bridge && chunk.size() == _maxSpannerSize;
}

bool ArtblockGeneration::PreventBridgeCriteria::Evaluate(const ArtblockChunk& chunk) const {
    return chunk.specialType() != ArtblockChunk::SpecialChunkType::Bridge;
}

// Disabled criteria are skipped, so they neither accept nor refuse. The bridge rules are switched
// on and off this way without changing the array.
bool ArtblockGeneration::CriteriaCollection::Evaluate(const ArtblockChunk& chunk) const {
    for (const Criteria* criteria : _allCriterias)
        if (criteria->enabled() && !criteria->Evaluate(chunk)) return false;
    return true;
}

// ---- construction ----------------------------------------------------------------

ArtblockGeneration::ArtblockGeneration(const ArtblockChunkData* artblockChunkData,
                                       const UpdateSpecificArtData* updateSpecificArtData,
                                       const RoadArtData* roadArtData, Economy::IUnlockService* unlockService,
                                       const Generation::NormalRunLevelGenerationData* normalRunLevelGenerationData)
    : _updateSpecificArtData(updateSpecificArtData), _roadArtData(roadArtData),
      _normalRunLevelGenerationData(normalRunLevelGenerationData),
      _criteriaCollection({&_baseCriteria, &_enforceBridgeCriteria, &_preventBridgeCriteria, &_checkSpannerCriteria}),
      _unlockService(unlockService) {
    // Without chunk data _map stays empty, and GetTemplate then returns null for every world.
    if (artblockChunkData) {
        for (const ArtblockDataEntry& entry : artblockChunkData->artblockDataEntries()) {
            if (!entry._artblockChunk) {
                _log->Error("Skipping null chunk in ArtblockChunkData!");
                continue;
            }
            // Blocks are noted here by the unlock state at construction; the list is not extended
            // later, and OnWorldsUnlocked goes through these blocks alone.
            const ArtblockChunk* block = entry._artblockChunk;
            if (_unlockService && _unlockService->AreAnyUnlocked(block->world(), block->zones()))
                _partlyUnlocked.push_back(block);
            Core::Pools::PoolData data;
            data.allocCount = PoolAllocCountArtBlocks;
            data.template_ = entry._artblockChunk->sceneObject();
            _artBlockPools[entry._artblockChunk] = Core::Pools::PoolFactory::CreatePool<ArtblockChunk>(data);
            // The entry is copied, and _map is not changed after the constructor. The pointers
            // GetTemplate collects into these vectors depend on that.
            _map[entry._artblockChunk->world()].push_back(entry);
        }
    }
    // A non-empty list also proves that _unlockService is not null, since blocks are added only
    // when it is set. The callbacks hold this, so the object must not move while they are
    // subscribed.
    if (!_partlyUnlocked.empty()) {
        _worldsUnlocked =
            _unlockService->onLevelWorldsUnlocked().Subscribe([this](LevelWorld worlds) { OnWorldsUnlocked(worlds); });
        _zonesUnlocked = _unlockService->onLevelZonesUnlocked().Subscribe(
            [this](LevelWorld world, LevelZone zones) { OnZonesUnlocked(world, zones); });
    }
    // The candidate list of a draw holds at most one world's entries; sized
    // once, so drawing a template never allocates.
    std::size_t mostEntries = 0;
    for (const auto& [world, entries] : _map)
        mostEntries = std::max(mostEntries, entries.size());
    _templateFilter.reserve(mostEntries);
    if (_updateSpecificArtData)
        for (const UpdateSpecificArtData::ArtTypeEntry& type : _updateSpecificArtData->entries())
            for (const UpdateSpecificArtData::ZoneEntry& zone : type.zoneEntries()) {
                if (!zone._template) continue;
                Core::Pools::PoolData data;
                data.allocCount = PoolAllocCountUpdateSpecificArt;
                data.template_ = zone._template->sceneObject();
                _updateSpecificArtObjectPools[zone._template] =
                    Core::Pools::PoolFactory::CreatePool<UpdateSpecificArtObject>(data);
            }
    if (_roadArtData)
        for (const RoadArtData::WorldSetting& world : _roadArtData->worldSettings())
            for (const RoadArtData::ZoneSetting& zone : world.zoneSettings())
                for (const RoadArtData::RoadArtEntry& entry : zone.roadArtEntries()) {
                    // Release art and road art share one pool map keyed by template. A template
                    // already used as release art keeps that pool instead of having it replaced by
                    // a second one.
                    if (!entry._artTemplate || _updateSpecificArtObjectPools.count(entry._artTemplate)) continue;
                    Core::Pools::PoolData data;
                    data.allocCount = PoolAllocCountRoadArt;
                    data.template_ = entry._artTemplate->sceneObject();
                    _updateSpecificArtObjectPools[entry._artTemplate] =
                        Core::Pools::PoolFactory::CreatePool<UpdateSpecificArtObject>(data);
                }
}

void ArtblockGeneration::OnWorldsUnlocked(LevelWorld worlds) {
    for (const ArtblockChunk* block : _partlyUnlocked)
        if (block->world() == worlds) PreloadBlock(block);
}

void ArtblockGeneration::OnZonesUnlocked(LevelWorld world, LevelZone zones) {
    // Zones of a world that is still locked preload nothing. The service pointer needs no check
    // because this runs only from the subscription made when it was set.
    if (!_unlockService->IsUnlocked(world)) return;
    auto entries = _map.find(world);
    if (entries == _map.end()) return;
    for (const ArtblockDataEntry& entry : entries->second)
        if ((entry._artblockChunk->zones() & zones) != LevelZone::None) PreloadBlock(entry._artblockChunk);
}

// The constant is 0, so this makes nothing today: pools fill on demand and
// through PreloadArtBlocks before a run.
void ArtblockGeneration::PreloadBlock(const ArtblockChunk* block) {
    auto pool = _artBlockPools.find(block);
    if (pool != _artBlockPools.end() && pool->second->inactiveCount() < PoolAllocCountArtBlocks)
        pool->second->PreloadEntries(PoolAllocCountArtBlocks);
}

void ArtblockGeneration::PreloadArtBlocks(int liveSlots) {
    if (liveSlots <= 0) return;
    // Walked in data order (not the pools' address order), so the blocks
    // are made in the same order every run.
    for (const auto& [world, entries] : _map)
        for (const ArtblockDataEntry& entry : entries) {
            const ArtblockChunk* block = entry._artblockChunk;
            auto pool = _artBlockPools.find(block);
            if (pool == _artBlockPools.end()) continue;
            // Keeps the division below valid for a block that reports size 0.
            const int size = std::max(1, block->size());
            // Spanners and bridges pass the criteria only on the left row, so about half the slots
            // can ask for them, rounded up: 25 live slots give 13.
            const int slots =
                block->specialType() == ArtblockChunk::SpecialChunkType::None ? liveSlots : (liveSlots + 1) / 2;
            // Rounds up, so a partly filled stretch still counts as one block. With 25 slots and
            // size 3 this is 27 / 3 = 9; for a spanner of size 3, 13 slots give 15 / 3 = 5.
            const int target = (slots + size - 1) / size;
            const int missing = target - pool->second->instanceCount();
            // Instances already made count towards the target, and the shortfall is added to the
            // idle ones. With a target of 9, 6 instances and 2 of them idle, 3 are missing and the
            // pool is asked for 5 idle.
            if (missing > 0) pool->second->PreloadEntries(pool->second->inactiveCount() + missing);
        }
}

void ArtblockGeneration::PreloadArt(int live) {
    if (live <= 0) return;
    for (const auto& [templateObject, pool] : _updateSpecificArtObjectPools) {
        // Same shortfall rule as PreloadArtBlocks, but one placement takes one instance, so live
        // is the target itself.
        const int missing = live - pool->instanceCount();
        if (missing > 0) pool->PreloadEntries(pool->inactiveCount() + missing);
    }
}

void ArtblockGeneration::PrimeFillRoutines(int chunks) {
    if (chunks <= 0) return;
    // Routines start suspended: made and dropped unrun, their frames go
    // back to the recycled blocks a chunk's dressing takes them from.
    std::vector<Engine::Routine> frames;
    // Two frames per chunk, because a FillSegments frame stays alive while the FillSegment it
    // yielded runs. All are held until the end of the method; dropping each at once would let the
    // next reuse its memory and leave fewer recycled blocks than needed.
    frames.reserve(2 * static_cast<std::size_t>(chunks));
    for (int i = 0; i < chunks; ++i) {
        frames.push_back(
            FillSegments(Side::Left, nullptr, LevelWorld::Main, LevelZone::Zone1, LevelZoneSection::Middle));
        frames.push_back(
            FillSegment(nullptr, LevelWorld::Main, LevelZone::Zone1, LevelZoneSection::Middle, Side::Left));
    }
}

// ---- dressing --------------------------------------------------------------------

Engine::Routine ArtblockGeneration::FillSegments(Side side, std::vector<ArtblockContainer::Artsegment>* artSegments,
                                                 LevelWorld world, LevelZone zone, LevelZoneSection section) {
    // The count is read once and the vector is used again after each suspension, so the caller
    // must keep it alive and unchanged until the routine ends.
    const std::size_t count = artSegments->size();
    for (std::size_t i = 0; i < count; ++i) {
        // Only the outermost segment takes on the chunk's section. For an End section with three
        // segments the values are Middle, Middle, End; a lone segment gets End or Start directly.
        LevelZoneSection segmentSection = LevelZoneSection::Middle;
        if (section == LevelZoneSection::End && i + 1 == count) segmentSection = LevelZoneSection::End;
        if (section == LevelZoneSection::Start && i == 0) segmentSection = LevelZoneSection::Start;
        co_yield FillSegment(&(*artSegments)[i], world, zone, segmentSection, side);
    }
}

Engine::Routine ArtblockGeneration::FillSegment(ArtblockContainer::Artsegment* segment, LevelWorld world,
                                                LevelZone zone, LevelZoneSection segmentSection, Side side) {
    const Slots& slots = segment->slots;
    const int count = static_cast<int>(slots.size());
    const int last = count - 1;
    int next = 0;
    while (next < count) {
        // The next run of free slots sharing one bridge rule. Placements
        // only cover slots of the run being filled (and slots across the
        // track), so the runs after it are the same as if cut up front.
        if (slots[static_cast<std::size_t>(next)]->isAllocated) {
            // A free slot can have become allocated since the segments were built, when a spanner
            // or bridge on the other row reserved it.
            ++next;
            continue;
        }
        const int first = next;
        // The run also ends where allowBridge changes, so one rule holds for all of it. Free slots
        // with no, no, yes, yes, yes give a run of 2 and then a run of 3.
        while (next + 1 < count && !slots[static_cast<std::size_t>(next + 1)]->isAllocated &&
               slots[static_cast<std::size_t>(next + 1)]->allowBridge ==
                   slots[static_cast<std::size_t>(next)]->allowBridge)
            ++next;
        const int length = next - first + 1;
        // Steps past the run before anything is placed, so the outer loop resumes behind it
        // however the blocks below divide it up.
        ++next;

        int i = first;
        int s = length;
        // Only the run that reaches the segment's last slot can take the End block. For a run over
        // slots 4 to 9, an End block of size 2 covers 8 and 9; s drops to 4 and the loop below
        // fills 4 to 7, with i still at 4.
        if (segmentSection == LevelZoneSection::End && first + length - 1 == last && segment->isEndSegment &&
            !slots[static_cast<std::size_t>(last)]->isAllocated) {
            if (ArtblockChunk* placed = SpawnObjectOnSlot(slots, last, s, world, zone, LevelZoneSection::End, side,
                                                          false, SpawnDirection::RearToFront))
                s -= placed->size();
            else
                _log->Error(
                    Engine::Format("Failed to spawn end artblock for world {0}, zone {1}, side {2} and max size {3}",
                                   LevelWorldName(world), Generation::LevelZoneText(zone), SideName(side), s));
        }
        // Starts afresh for each run, so a road block that closed the run before does not count
        // against this one's first block.
        bool previousWasRoad = false;
        while (s > 0) {
            // Waits before each attempt, so a slot that nothing fits also costs a frame. Slots and
            // segment must stay alive across this wait.
            co_yield nullptr;
            // The Start section is asked for only at slot 0 of the segment. If that slot is
            // allocated or nothing fits it, later slots are tried as Middle.
            const LevelZoneSection section =
                segmentSection == LevelZoneSection::Start && i == 0 && segment->isStartSegment
                    ? LevelZoneSection::Start
                    : LevelZoneSection::Middle;
            if (ArtblockChunk* placed = SpawnObjectOnSlot(slots, i, s, world, zone, section, side, previousWasRoad,
                                                          SpawnDirection::FrontToRear)) {
                previousWasRoad = placed->isRoad();
                i += placed->size();
                s -= placed->size();
            } else {
                // Gives up this slot and tries the next with one less room. previousWasRoad is
                // kept, so a road block before the gap still counts as the previous one.
                ++i;
                --s;
            }
        }
    }
}

ArtblockChunk* ArtblockGeneration::SpawnObjectOnSlot(const Slots& slots, int index, int maxSize, LevelWorld world,
                                                     LevelZone zone, LevelZoneSection section, Side side,
                                                     bool previousWasRoad, SpawnDirection spawnDirection) {
    // The criteria look at the room from its front slot in both directions. Going rear to front
    // from index 9 with room 6, that is slot 4.
    const int start = spawnDirection == SpawnDirection::FrontToRear ? index : index - maxSize + 1;
    // The first choice avoids a road straight after a road and insists on a bridge on bridge
    // slots. The criteria are shared and set anew by each call, so GetTemplate must use them
    // before the next GetSpawnCriteria.
    ArtblockChunk* chosen =
        GetTemplate(world, GetSpawnCriteria(slots, start, maxSize, zone, section, side, !previousWasRoad, true));
    // The second choice drops both wishes together: roads may follow roads, and bridges are ruled
    // out even on bridge slots.
    if (!chosen) chosen = GetTemplate(world, GetSpawnCriteria(slots, start, maxSize, zone, section, side, true, false));
    if (!chosen) return nullptr;

    const int size = chosen->size();
    // A rear-to-front block ends at index. With index 9 and size 2 it starts at slot 8.
    const int firstIndex = spawnDirection == SpawnDirection::RearToFront ? index + 1 - size : index;
    RuntimeArtblockSlot* first = slots[static_cast<std::size_t>(firstIndex)];
    auto pool = _artBlockPools.find(chosen);
    // Returns before any slot is touched, so a failed placement leaves the row as it was.
    if (pool == _artBlockPools.end()) return nullptr;
    // The offset is added along the world axes, without the root's rotation, and the block is
    // taken with no rotation either. Without a root the offset is the position itself.
    const Engine::Vector3 position =
        first->rootTransform ? first->rootTransform->position() + first->offset : first->offset;
    ArtblockChunk* block = pool->second->Get(first->rootTransform, position, Identity);
    // Only the first covered slot records the block; the others are just marked allocated, so the
    // block appears once in the row.
    first->chunk = block;
    block->AdjustForSide(side);

    const bool coversOpposite = chosen->specialType() != ArtblockChunk::SpecialChunkType::None;
    for (int k = 0; k < size; ++k) {
        RuntimeArtblockSlot* slot = slots[static_cast<std::size_t>(firstIndex + k)];
        slot->isAllocated = true;
        // Reserving the slot opposite keeps the right row's later fill out of it: FillSegment
        // skips allocated slots and ends its runs at them.
        if (coversOpposite && slot->oppositeSlot) slot->oppositeSlot->isAllocated = true;
    }
    return block;
}

ArtblockGeneration::CriteriaCollection& ArtblockGeneration::GetSpawnCriteria(const Slots& slots, int index, int maxSize,
                                                                             LevelZone zone, LevelZoneSection section,
                                                                             Side side, bool allowRoad,
                                                                             bool enforceBridge) {
    const int count = static_cast<int>(slots.size());
    // Counts road slots in a row from index and stops at the first that bars roads. With room 4
    // and slots yes, yes, no, yes the result is 2. When roads are not wanted it stays 0.
    int roadRoom = 0;
    if (maxSize >= 1 && allowRoad)
        while (roadRoom < maxSize && index + roadRoom < count &&
               slots[static_cast<std::size_t>(index + roadRoom)]->allowRoad)
            ++roadRoom;
    _baseCriteria.Update(maxSize, zone, section, side, roadRoom);

    // Counts slots in a row whose opposite exists and is free. On the right it stays 0, which
    // refuses spanners and bridges of size 1 or more there.
    int spanRoom = 0;
    if (side == Side::Left)
        while (spanRoom < maxSize && index + spanRoom < count) {
            const RuntimeArtblockSlot* opposite = slots[static_cast<std::size_t>(index + spanRoom)]->oppositeSlot;
            if (!opposite || opposite->isAllocated) break;
            ++spanRoom;
        }

    // On a right-hand bridge slot the first choice still insists on a bridge, finds none for a
    // span of 0, and SpawnObjectOnSlot moves on to its second choice.
    const bool enforcing =
        enforceBridge && index >= 0 && index < count && slots[static_cast<std::size_t>(index)]->allowBridge;
    // Exactly one of the two bridge rules is on after this. Both start disabled, so the collection
    // applies no bridge rule until this method has run once.
    _enforceBridgeCriteria.setEnabled(enforcing);
    _preventBridgeCriteria.setEnabled(!enforcing);
    if (enforcing) _enforceBridgeCriteria.Update(spanRoom);
    _checkSpannerCriteria.Update(spanRoom);
    return _criteriaCollection;
}

ArtblockChunk* ArtblockGeneration::GetTemplate(LevelWorld world, const CriteriaCollection& criteria) {
    // Clearing keeps the capacity reserved in the constructor.
    _templateFilter.clear();
    auto found = _map.find(world);
    if (found == _map.end()) return nullptr;
    float total = 0.0f;
    for (const ArtblockDataEntry& entry : found->second)
        if (entry._artblockChunk && criteria.Evaluate(*entry._artblockChunk)) {
            _templateFilter.push_back(&entry);
            total += entry._rarity;
        }
    // Returns before the draw, so a choice without candidates uses up no random number.
    if (_templateFilter.empty()) return nullptr;
    return PickByRarity(_templateFilter, Core::Util::HRandom::Range(0.0f, total));
}

ArtblockChunk* ArtblockGeneration::PickByRarity(const std::vector<const ArtblockDataEntry*>& candidates, float r) {
    if (candidates.empty()) return nullptr;
    float sum = 0.0f;
    // With rarities 1, 3 and 2 the sums are 1, 4 and 6: a draw of 0.5 picks the first entry, 3.5
    // the second and 5 the third. If all rarities are 0, a draw of 0 picks the first.
    for (const ArtblockDataEntry* entry : candidates) {
        sum += entry->_rarity;
        if (sum >= r) return entry->_artblockChunk;
    }
    // Rounding can leave the sum a hair below a draw at the very top.
    return candidates.back()->_artblockChunk;
}

// ---- art for placements -------------------------------------------------------------

UpdateSpecificArtObject* ArtblockGeneration::TakeArt(UpdateSpecificArtObject* templateObject, int allocCount,
                                                     Engine::Transform* parent) {
    // Usually finds a pool made by the constructor; otherwise one is made here and kept for later
    // calls. allocCount matters only in that case. The template must not be null, which both
    // callers check.
    auto found = _updateSpecificArtObjectPools.find(templateObject);
    if (found == _updateSpecificArtObjectPools.end()) {
        Core::Pools::PoolData data;
        data.allocCount = allocCount;
        data.template_ = templateObject->sceneObject();
        found = _updateSpecificArtObjectPools
                    .emplace(templateObject, Core::Pools::PoolFactory::CreatePool<UpdateSpecificArtObject>(data))
                    .first;
    }
    // The art takes the parent's position and rotation at unit scale; without a parent it goes to
    // the world origin, unrotated.
    return found->second->Get(parent, parent ? parent->position() : Engine::Vector3(0.0f),
                              parent ? parent->rotation() : Identity, Engine::Vector3(1.0f));
}

UpdateSpecificArtObject* ArtblockGeneration::GetUpdateSpecificArtObject(ArtObjectType type, LevelZone zone,
                                                                        Engine::Transform* parent) {
    // Null means there is no art to show, either because the data is absent or because it has no
    // template for this type and zone. Callers must expect it.
    if (!_updateSpecificArtData) return nullptr;
    UpdateSpecificArtObject* templateObject = _updateSpecificArtData->GetArtTemplate(type, zone);
    return templateObject ? TakeArt(templateObject, PoolAllocCountUpdateSpecificArt, parent) : nullptr;
}

UpdateSpecificArtObject* ArtblockGeneration::GetRoadArtObject(RoadArtType type, LevelWorld world, LevelZone zone,
                                                              Engine::Transform* parent) {
    if (!_roadArtData) return nullptr;
    UpdateSpecificArtObject* templateObject = _roadArtData->GetTemplate(world, zone, type);
    // Uses the same pools as release art, so a template listed in both sets of data draws on one
    // stock of instances.
    return templateObject ? TakeArt(templateObject, PoolAllocCountRoadArt, parent) : nullptr;
}

} // namespace Vellgate::Level::Art
