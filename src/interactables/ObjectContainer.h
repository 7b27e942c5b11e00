#pragma once
// The pickups one spawner has out in the level, each with the index it was
// placed at, in placing order. Spawn asks a delegate for each index in the
// calling frame (a spawner's SpawnDelayed places them a frame apart); a
// step that yields no pickup is skipped and its index stays unused. An entry goes stale on its own when its pickup is
// collected or recycled (the pool's spawn check), so DespawnAll returns only what is still this spawner's. Keeps its
// storage across spawns: reuse allocates nothing once it held as many entries before.

#include "core/pools/PoolHandle.h"
#include "interactables/CoinPickup.h"
#include "interactables/CoinPickupBag.h"
#include "interactables/FiveCoinPickup.h"
#include "interactables/HackBallPickup.h"
#include "interactables/HammerPickup.h"
#include "interactables/SpeedBoostPickup.h"
#include "interactables/TokenPickupBlue.h"
#include "interactables/TokenPickupGreen.h"
#include "interactables/TokenPickupPurple.h"
#include "interactables/TokenPickupRed.h"
#include "interactables/TokenPickupYellow.h"

#include <variant>
#include <vector>

namespace Vellgate::Interactables {

class ObjectContainer {
public:
    // Records a pickup of one of the placed classes; others are ignored.
    void Add(InteractableObjectBase* object, int index);
    // Records a pickup without spawning it, at the next index.
    void AddObject(InteractableObjectBase* object) { Add(object, static_cast<int>(_entries.size())); }
    // spawn(i) for i in 0..count-1; each pickup it gives is recorded and
    // shown or hidden as active says.
    template <class F>
    void Spawn(int count, F&& spawn, bool active) {
        for (int i = 0; i < count; ++i)
            Place(spawn(i), i, active);
    }
    template <class F>
    void Spawn(F&& spawn, bool active) {
        Place(spawn(), 0, active);
    }
    // Records what one step placed and shows or hides it.
    void Place(InteractableObjectBase* object, int index, bool active);
    // reposition(object, index) for each live pickup, with the index it was
    // placed at (hidden pickups included).
    template <class F>
    void RepositionObjects(F&& reposition) const {
        ForEach([&](int index, InteractableObjectBase* object) { reposition(object, index); });
    }
    bool IsAnyActive() const;
    // The live entries' objects, in placing order (index, object).
    template <class F>
    void ForEach(F&& visit) const {
        for (const auto& entry : _entries)
            if (InteractableObjectBase* object = Resolve(entry)) visit(entry.index, object);
    }
    int count() const;
    // Despawns every pickup still out, then forgets all entries.
    void DespawnAll();

private:
    using AnyHandle =
        std::variant<std::monostate, Core::Pools::PoolHandle<CoinPickup>, Core::Pools::PoolHandle<FiveCoinPickup>,
                     Core::Pools::PoolHandle<TokenPickupRed>, Core::Pools::PoolHandle<TokenPickupGreen>,
                     Core::Pools::PoolHandle<TokenPickupBlue>, Core::Pools::PoolHandle<TokenPickupYellow>,
                     Core::Pools::PoolHandle<TokenPickupPurple>, Core::Pools::PoolHandle<CoinPickupBag>,
                     Core::Pools::PoolHandle<HammerPickup>, Core::Pools::PoolHandle<SpeedBoostPickup>,
                     Core::Pools::PoolHandle<HackBallPickup>>;
    struct Entry {
        AnyHandle handle;
        int index = 0;
    };
    static InteractableObjectBase* Resolve(const Entry& entry);

    std::vector<Entry> _entries;
};

} // namespace Vellgate::Interactables
