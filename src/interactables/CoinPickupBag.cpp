/*
 * Spawns coin bags whose currency and amount differ from bag to bag, and reports them to the run
 * context. Spawn takes a bag from the pool, stores its data and only then finishes the spawn,
 * which calls for that data in OnSpawn. The context comes from a provider shared by all bags and
 * is asked for anew at each use.
 */
#include "interactables/CoinPickupBag.h"

#include "interactables/CoinBagCustomizer.h"
#include "interactables/IPickupRunContext.h"

namespace Vellgate::Interactables {

namespace {
std::function<IPickupRunContext*()>& Provider() {
    static std::function<IPickupRunContext*()> instance;
    return instance;
}
IPickupRunContext* Context() { return Provider() ? Provider()() : nullptr; }
} // namespace

void CoinPickupBag::InitializeType(std::function<IPickupRunContext*()> runContext) {
    Provider() = std::move(runContext);
}

CoinPickupBag* CoinPickupBag::Spawn(Economy::CurrencyParameters* coinBagParameters, int baseValue,
                                    Engine::Transform* parent, Engine::Vector3 localPosition,
                                    Engine::Quaternion rotation) {
    if (!pool()) throw Engine::InvalidOperationError("The pickup class CoinPickupBag has no pool yet");
    // With a parent the local position is turned into a world point; without one it is used as it
    // stands.
    CoinPickupBag* bag =
        pool()->Get(parent, parent ? parent->TransformPoint(localPosition) : localPosition, Normalised(rotation));
    // Must come before the base Spawn: OnSpawn throws while _coinBagParameters is null.
    bag->Initialize(coinBagParameters, baseValue);
    return InteractableObject<CoinPickupBag>::Spawn(bag);
}

void CoinPickupBag::Initialize(Economy::CurrencyParameters* coinBagParameters, int baseValue) {
    CurrencyPickup<CoinPickupBag>::Initialize();
    _baseValue = baseValue;
    _coinBagParameters = coinBagParameters;
}

void CoinPickupBag::OnCloned(const Engine::CloneMap& map) {
    CurrencyPickup<CoinPickupBag>::OnCloned(map);
    // Points the copy at its own customizer instead of the template's.
    _coinBagCustomizer = map.Map(_coinBagCustomizer);
}

void CoinPickupBag::OnSpawn() {
    CurrencyPickup<CoinPickupBag>::OnSpawn();
    if (!_coinBagParameters)
        throw Engine::InvalidOperationError(
            "_coinBagParameters is null. Please use Spawn(CoinBagParameters...) to create coin bags");
    IPickupRunContext* context = Context();
    if (!context) return;
    if (_coinBagCustomizer) _coinBagCustomizer->UpdateMesh(baseValue(), _coinBagParameters, *context);
    context->CoinBagSpawn(models());
}

void CoinPickupBag::OnDespawn() {
    CurrencyPickup<CoinPickupBag>::OnDespawn();
    // A pooled bag must not carry its currency into the next spawn, or the null check in OnSpawn
    // would miss a bag spawned without parameters.
    _coinBagParameters = nullptr;
    IPickupRunContext* context = Context();
    if (context && context->isInRun()) context->CoinBagDespawn(models());
}

} // namespace Vellgate::Interactables
