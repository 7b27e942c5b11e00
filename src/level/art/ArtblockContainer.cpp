/*
 * Turns the designer's two rows of slots beside a chunk into runtime slots and segments, then has
 * the art-block generation fill them. Set-up happens once, in Awake or at the first Spawn, and
 * uses up the designer slots: they are checked, copied, linked across the track and destroyed.
 * After that Spawn and Despawn can alternate on the same runtime slots, with Despawn freeing what
 * Spawn allocated.
 */
#include "level/art/ArtblockContainer.h"

#include "engine/base/Errors.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "level/art/ArtblockChunk.h"
#include "level/art/ArtblockGeneration.h"
#include "level/art/ArtblockSlot.h"

#include <algorithm>

namespace Vellgate::Level::Art {

// Only designer data is copied. Runtime slots and segments point into the source's own storage, so
// the copy has to build its own.
ArtblockContainer::ArtblockContainer(const ArtblockContainer& other)
    : Engine::Behaviour(other), _overrideWorld(other._overrideWorld), _leftSlots(other._leftSlots),
      _rightSlots(other._rightSlots) {}

void ArtblockContainer::InitializeType(std::function<ArtblockGeneration*()> artblockGeneration) {
    _artblockGeneration = std::move(artblockGeneration);
}

ArtblockGeneration* ArtblockContainer::artblockGeneration() {
    return _artblockGeneration ? _artblockGeneration() : nullptr;
}

void ArtblockContainer::OnCloned(const Engine::CloneMap& map) {
    // The copied lists still point at the source's slots; the map swaps each for its counterpart
    // in the clone. This has to be done before SetUp reads the lists.
    for (ArtblockSlot*& slot : _leftSlots)
        slot = map.Map(slot);
    for (ArtblockSlot*& slot : _rightSlots)
        slot = map.Map(slot);
}

void ArtblockContainer::Awake() { SetUp(); }

int ArtblockContainer::slotCount() const {
    // SetUp empties the designer rows, so afterwards the count comes from the runtime slots, which
    // hold one entry for each designer slot, pre-occupied ones included.
    return static_cast<int>(_isSetUp ? _runtimeSlots.size() : _leftSlots.size() + _rightSlots.size());
}

// Collects the problems of both rows rather than stopping at the first, so one error message names
// them all.
void ArtblockContainer::CheckSlots(std::vector<std::string>& problems) const {
    auto inRow = [](const std::vector<ArtblockSlot*>& row, const ArtblockSlot* slot) {
        return std::find(row.begin(), row.end(), slot) != row.end();
    };
    auto check = [&](const std::vector<ArtblockSlot*>& own, const std::vector<ArtblockSlot*>& other) {
        for (const ArtblockSlot* slot : own) {
            if (!slot) {
                problems.emplace_back("A slot of the art-block container is missing!");
                continue;
            }
            const std::string name = slot->sceneObject()->name();
            const ArtblockSlot* opposite = slot->oppositeSlot;
            // The tests run from specific to general: a slot on the same side is also absent from
            // the other row, so it must be caught first to get its own message. Only a slot found
            // in the other row is asked whether it faces back.
            if (!opposite) problems.push_back("The art-block slot " + name + " has no opposite slot!");
            else if (inRow(own, opposite))
                problems.push_back("The art-block slot " + name + " faces a slot on its own side!");
            else if (!inRow(other, opposite))
                problems.push_back("The art-block slot " + name + " faces a slot of another container!");
            else if (opposite->oppositeSlot != slot)
                problems.push_back("The art-block slot " + name + " faces a slot that does not face it back!");
        }
    };
    check(_leftSlots, _rightSlots);
    check(_rightSlots, _leftSlots);
}

// Cuts a row into runs of free slots, split by pre-occupied ones. With five slots and index 2
// pre-occupied, it makes a start segment of slots 0 and 1 and an end segment of slots 3 and 4,
// each of size 2. If the first or last slot is pre-occupied, no segment gets the start or end
// mark.
void ArtblockContainer::FindSegments(const std::vector<ArtblockSlot*>& row, std::vector<Artsegment>& segments,
                                     std::vector<std::pair<const ArtblockSlot*, RuntimeArtblockSlot*>>& table) {
    segments.clear();
    Artsegment* current = nullptr;
    const int last = static_cast<int>(row.size()) - 1;
    for (int index = 0; index <= last; ++index) {
        const ArtblockSlot* slot = row[static_cast<std::size_t>(index)];
        RuntimeArtblockSlot& runtime = _runtimeSlots.emplace_back();
        runtime.preOccupied = slot->_preOccupied;
        runtime.allowBridge = slot->_allowBridge;
        runtime.allowRoad = slot->_allowRoad;
        // The parent and local offset are kept because the slot's own object may be destroyed at
        // the end of SetUp.
        runtime.rootTransform = slot->transform()->parent();
        runtime.offset = slot->transform()->localPosition();
        table.emplace_back(slot, &runtime);
        if (slot->_preOccupied) {
            runtime.isAllocated = true;
            // Closes the run; the next free slot opens a new segment. The pre-occupied slot joins
            // none, so neither filling nor Despawn reaches it and it stays allocated.
            current = nullptr;
            continue;
        }
        if (!current) {
            current = &segments.emplace_back();
            current->isStartSegment = index == 0;
        }
        current->slots.push_back(&runtime);
        ++current->size;
        // Set again for each slot added, so it ends up true only if the segment reaches the last
        // slot of the row.
        current->isEndSegment = index == last;
    }
}

void ArtblockContainer::SetUp() {
    if (_isSetUp) return;
    std::vector<std::string> problems;
    CheckSlots(problems);
    if (!problems.empty()) {
        std::string message = "The art-block container of " + sceneObject()->name() + " is broken:";
        for (const std::string& problem : problems)
            message += " " + problem;
        // Thrown before anything is changed, so the designer rows stay intact and a later call
        // checks them again.
        throw Engine::InvalidDataError(message);
    }
    // Runtime slots are pointed at by segments and by each other: the
    // storage is sized once so it never moves.
    _runtimeSlots.clear();
    _runtimeSlots.reserve(_leftSlots.size() + _rightSlots.size());
    std::vector<std::pair<const ArtblockSlot*, RuntimeArtblockSlot*>> table;
    FindSegments(_leftSlots, _leftArtSegments, table);
    FindSegments(_rightSlots, _rightArtSegments, table);
    auto runtimeOf = [&table](const ArtblockSlot* slot) -> RuntimeArtblockSlot* {
        for (const auto& [key, value] : table)
            if (key == slot) return value;
        return nullptr;
    };
    // Needs both rows in the table, as opposites lie across the track, and must read the designer
    // slots before they are destroyed below.
    for (const auto& [slot, runtime] : table)
        runtime->oppositeSlot = runtimeOf(slot->oppositeSlot);

    Engine::SceneManager* manager = Engine::SceneManager::active();
    for (const auto& [slot, runtime] : table) {
        auto* owned = const_cast<ArtblockSlot*>(slot);
        if (!manager) break;
        // A pre-occupied slot loses only its component and its object stays in the scene; a free
        // slot's object was just a marker and goes entirely.
        if (slot->_preOccupied) manager->Destroy(owned);
        else manager->Destroy(owned->sceneObject());
    }
    // The rows would otherwise keep pointers to destroyed slots.
    _leftSlots.clear();
    _rightSlots.clear();
    _isSetUp = true;
}

Engine::Routine ArtblockContainer::Spawn(LevelWorld world, LevelZone zone, LevelZoneSection section) {
    // Does nothing after Awake has run, but covers a container spawned before that.
    SetUp();
    if (_overrideWorld != LevelWorld::None) world = _overrideWorld;
    ArtblockGeneration* generation = artblockGeneration();
    if (!generation) co_return;
    // The segments are handed over by address and filled over time, left side first, so the
    // container must outlive the routine.
    co_yield generation->FillSegments(Side::Left, &_leftArtSegments, world, zone, section);
    co_yield generation->FillSegments(Side::Right, &_rightArtSegments, world, zone, section);
}

void ArtblockContainer::Despawn() {
    for (std::vector<Artsegment>* row : {&_leftArtSegments, &_rightArtSegments})
        for (Artsegment& segment : *row)
            for (RuntimeArtblockSlot* slot : segment.slots) {
                slot->isAllocated = false;
                if (slot->chunk) {
                    ArtblockChunk* block = slot->chunk;
                    // Cleared before the block despawns, so the slot no longer refers to it while
                    // its despawn hooks run.
                    slot->chunk = nullptr;
                    block->Despawn();
                }
            }
}

// Lists the same three designer fields as the copy constructor; the runtime state is not
// reflected.
void ArtblockContainer::Reflect(Engine::TypeBuilder<ArtblockContainer>& t) {
    t.Name("ArtblockContainer")
        .Base<Engine::Behaviour>()
        .Field("_overrideWorld", &ArtblockContainer::_overrideWorld)
        .Field("_leftSlots", &ArtblockContainer::_leftSlots)
        .Field("_rightSlots", &ArtblockContainer::_rightSlots);
}

} // namespace Vellgate::Level::Art
