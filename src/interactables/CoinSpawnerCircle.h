#pragma once
// Coins in rings standing upright across the track, centred on the
// spawner, placed one a frame and always visible, each at base level 1.
// Coin i lies in the first ring whose running count exceeds i, at angle
// 2 pi x i / that ring's count (i counts over all rings, so later rings
// start at an angle the earlier ones decide).
//
// The count is the sum over the rings, taken at each spawn, so a circle
// placed directly in a template places its coins as a pooled one does.
//
// Fails: GetPosition beyond all rings logs "Invalid ring data, returning
// zero vector for index {0}" (tag "CoinSpawnerCircle") and gives the
// centre.

#include "interactables/InteractableObjectSpawner.h"
#include "interactables/ObjectContainer.h"

#include <string>
#include <vector>

namespace Vellgate::Core::Logging {
class Log;
}

namespace Vellgate::Interactables {

class CoinSpawnerCircle : public InteractableObjectSpawner {
public:
    struct RingData {
        int _count = 5;
        float _size = 2.0f;

        static void Reflect(Engine::TypeBuilder<RingData>& t);
    };

    CoinSpawnerCircle() = default;
    CoinSpawnerCircle(const CoinSpawnerCircle& other)
        : InteractableObjectSpawner(other), _rings(other._rings), spawnerName(other.spawnerName) {}

    std::vector<RingData> _rings{RingData{}};
    std::string spawnerName = "CoinSpawnerCircle";

    void SpawnObjects(bool spawnActive) override;
    void DespawnObjects() override;
    Engine::Vector3 GetPosition(int i) const;
    int spawnCount() const;
    int spawnedCount() const { return _container.count(); }

    static const Core::Logging::Log& ClassLog();
    static void Reflect(Engine::TypeBuilder<CoinSpawnerCircle>& t);

protected:
    void SpawnDelayedObject(int index) override;

private:
    int _totalCount = 0;
    ObjectContainer _container;
};

} // namespace Vellgate::Interactables
