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
    if (InteractableObjectBase* placed = Spawn(currency, transform(), _positionOffset)) {
        if (!spawnActive) placed->setActive(false);
        _container.Add(placed, 0);
    }
    _selectionChanged = spawnContext->selectedCharacterChanged().Subscribe([this] { RefreshSpawn(); });
}

void CurrencySpawnerSingle::RefreshSpawn() {
    _container.DespawnAll();
    _container.Add(Spawn(transform(), _positionOffset), 0);
}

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
