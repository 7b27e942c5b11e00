#pragma once
// A chunk's two rows of art-block slots (left and right of the track, from
// the chunk's start to its end) and the blocks placed in them. Set up once
// (Awake, or the first Spawn): every slot becomes a RuntimeArtblockSlot,
// the free ones grouped per row into segments split by pre-occupied slots,
// and the slot components go (a pre-occupied slot's object stays: it holds
// the template's own art).
//
// Spawn returns the routine that dresses the container through the
// art-block service, the left row first, for the overriding world when one
// is set; Despawn gives back every block placed so far and frees the slots
// (pre-occupied ones stay allocated). The chunk ends the routine first.
//
// Fails: a slot whose opposite is missing, in its own row, not a slot of
// this container or not facing it back is broken data: SetUp throws
// InvalidDataError listing CheckSlots' problems (the chunk template check
// refuses such templates when the content loads).

#include "engine/routines/Routine.h"
#include "engine/scene/Behaviour.h"
#include "level/art/RuntimeArtblockSlot.h"
#include "level/generation/LevelWorld.h"
#include "level/generation/LevelZone.h"
#include "level/generation/LevelZoneSection.h"

#include <functional>
#include <string>
#include <vector>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Level::Art {

class ArtblockGeneration;
class ArtblockSlot;

class ArtblockContainer : public Engine::Behaviour {
public:
    static constexpr int ArtSpacing = 10;

    struct Artsegment {
        int size = 0;
        std::vector<RuntimeArtblockSlot*> slots;
        bool isStartSegment = false;
        bool isEndSegment = false;
        bool isEmpty() const { return slots.empty(); }
    };

    ArtblockContainer() = default;
    // Designer fields only: a copy sets itself up from its own slots.
    ArtblockContainer(const ArtblockContainer& other);

    // The art-block service the containers dress through; none leaves
    // every container bare.
    static void InitializeType(std::function<ArtblockGeneration*()> artblockGeneration);
    static ArtblockGeneration* artblockGeneration();

    // Frame-stepped: one front-to-rear placement per frame.
    virtual Engine::Routine Spawn(LevelWorld world, LevelZone zone, LevelZoneSection section);
    virtual void Despawn();

    void SetUp();
    bool isSetUp() const { return _isSetUp; }
    const std::vector<Artsegment>& leftArtSegments() const { return _leftArtSegments; }
    const std::vector<Artsegment>& rightArtSegments() const { return _rightArtSegments; }
    // The slots of both rows, before set-up or after it.
    int slotCount() const;
    // Appends one message per broken slot (naming the slot's object).
    void CheckSlots(std::vector<std::string>& problems) const;

    LevelWorld _overrideWorld = LevelWorld::None;
    std::vector<ArtblockSlot*> _leftSlots;
    std::vector<ArtblockSlot*> _rightSlots;

    static void Reflect(Engine::TypeBuilder<ArtblockContainer>& t);
    static void ResetForTests() { _artblockGeneration = nullptr; }

protected:
    void Awake() override;
    void OnCloned(const Engine::CloneMap& map) override;

private:
    void FindSegments(const std::vector<ArtblockSlot*>& row, std::vector<Artsegment>& segments,
                      std::vector<std::pair<const ArtblockSlot*, RuntimeArtblockSlot*>>& table);

    bool _isSetUp = false;
    std::vector<RuntimeArtblockSlot> _runtimeSlots;
    std::vector<Artsegment> _leftArtSegments;
    std::vector<Artsegment> _rightArtSegments;
    static inline std::function<ArtblockGeneration*()> _artblockGeneration;
};

} // namespace Vellgate::Level::Art
