#include "interactables/CurrencySpawnerSingle.h"

#include "engine/loop/Console.h"
#include "engine/reflect/TypeBuilder.h"
#include "interactables/ICurrencySpawnerContext.h"

namespace Vellgate::Interactables {

void CurrencySpawnerSingle::SpawnObjects(bool spawnActive) {
    ICurrencySpawnerContext* spawnContext = context();
    if (!spawnContext) return;
    Economy::CurrencyParameters* currency = GetCurrencyType();
    if (currency && !spawnContext->AllowedToPayout(currency)) {
        Engine::Console::Log("Skipping " + spawnContext->NameOf(currency), sceneObject());
        return;
    }
    if (currency || !PlacesRunnersToken()) {
        if (InteractableObjectBase* placed = Spawn(currency, transform(), _positionOffset)) {
            if (!spawnActive) placed->setActive(false);
            _container.Add(placed, 0);
        }
    }
    _selectionChanged = spawnContext->selectedCharacterChanged().Subscribe([this] { RefreshSpawn(); });
}

void CurrencySpawnerSingle::RefreshSpawn() {
    _container.DespawnAll();
    Economy::CurrencyParameters* currency = GetCurrencyType();
    if (!currency && PlacesRunnersToken()) return;
    _container.Add(Spawn(currency, transform(), _positionOffset), 0);
}

// A runner without a token of its own (the crew's stand-in before any
// character is added) leaves a spot for the runner's token empty: that is
// no currency the spawners lack a case for.
bool CurrencySpawnerSingle::PlacesRunnersToken() const { return _currencySpawnMode == CurrencySpawnMode::CurrentToken; }

void CurrencySpawnerSingle::DespawnObjects() {
    _container.DespawnAll();
    _selectionChanged = Engine::Subscription();
}

void CurrencySpawnerSingle::Reflect(Engine::TypeBuilder<CurrencySpawnerSingle>& t) {
    t.Name("CurrencySpawnerSingle")
        .Base<AbstractCurrencySpawner>()
        .Field("_positionOffset", &CurrencySpawnerSingle::_positionOffset);
}

} // namespace Vellgate::Interactables
