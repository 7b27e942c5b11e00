/*
 * Describes the currency pickups to the engine in two passes: one registers type names and fields
 * for reflection, the other adds the component classes to the factory. Coins and coloured tokens
 * go through shared templates, while types with fields of their own are written out singly. The
 * reflected names are plain strings, so renaming a C++ member leaves them unchanged, and a new
 * component needs an entry in both functions.
 */
#include "run/CurrencyPickupTypes.h"

#include "economy/CurrencyParameters.h"
#include "engine/assets/ComponentFactory.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "interactables/CoinBagCustomizer.h"
#include "interactables/CoinPickup.h"
#include "interactables/CoinPickupBag.h"
#include "interactables/FiveCoinPickup.h"
#include "interactables/HammerPickup.h"
#include "interactables/TokenPickupBlue.h"
#include "interactables/TokenPickupGreen.h"
#include "interactables/TokenPickupPack.h"
#include "interactables/TokenPickupPurple.h"
#include "interactables/TokenPickupRed.h"
#include "interactables/TokenPickupYellow.h"

namespace Vellgate::Run {

using namespace Interactables;

namespace {

// The parts every currency pickup template names.
template <class T>
void ReflectCurrencyPickup(Engine::TypeBuilder<T>& t, const char* name) {
    // The builder's type depends on T, so Base needs the template keyword to parse as a member
    // template. T must have these three members, its own or inherited, or the instantiation fails
    // to compile.
    t.Name(name)
        .template Base<Engine::Behaviour>()
        .Field("_modelContainer", &T::_modelContainer)
        .Field("rotatable", &T::rotatable)
        .Field("modelTransform", &T::modelTransform);
}

template <class T>
void RegisterCoin(Engine::TypeRegistry& registry, const char* name) {
    // The lambda copies only the pointer, so name must stay valid for as long as the lambda may be
    // called; the string literals passed below last for the whole program.
    registry.Register<T>([name](Engine::TypeBuilder<T>& t) {
        ReflectCurrencyPickup(t, name);
        t.Field("_coinParameters", &T::_coinParameters)
            .Field("animationMagnitudeX", &T::animationMagnitudeX)
            .Field("_multiplierAnimation", &T::_multiplierAnimation);
    });
}

template <class T>
void RegisterToken(Engine::TypeRegistry& registry, const char* name) {
    // The same pointer rule holds here. The five colours share one extra field and differ only in
    // class and registered name.
    registry.Register<T>([name](Engine::TypeBuilder<T>& t) {
        ReflectCurrencyPickup(t, name);
        t.Field("_tokenParameters", &T::_tokenParameters);
    });
}

} // namespace

void RegisterCurrencyPickupTypes(Engine::TypeRegistry& registry) {
    RegisterCoin<CoinPickup>(registry, "CoinPickup");
    RegisterCoin<FiveCoinPickup>(registry, "FiveCoinPickup");
    RegisterToken<TokenPickupRed>(registry, "TokenPickupRed");
    RegisterToken<TokenPickupGreen>(registry, "TokenPickupGreen");
    RegisterToken<TokenPickupBlue>(registry, "TokenPickupBlue");
    RegisterToken<TokenPickupYellow>(registry, "TokenPickupYellow");
    RegisterToken<TokenPickupPurple>(registry, "TokenPickupPurple");
    // ModelMap is registered as a type only: it declares no Behaviour base and has no entry in the
    // component factory. Its reflected field "mesh" binds to the member meshName.
    registry.Register<TokenPickupPack::ModelMap>([](Engine::TypeBuilder<TokenPickupPack::ModelMap>& t) {
        t.Name("TokenPickupPack.ModelMap")
            .Field("type", &TokenPickupPack::ModelMap::type)
            .Field("mesh", &TokenPickupPack::ModelMap::meshName);
    });
    registry.Register<TokenPickupPack>([](Engine::TypeBuilder<TokenPickupPack>& t) {
        ReflectCurrencyPickup(t, "TokenPickupPack");
        t.Field("_baseValue", &TokenPickupPack::_baseValue)
            .Field("_objects", &TokenPickupPack::_objects)
            .Field("_mapping", &TokenPickupPack::_mapping);
    });
    // The customizer is a Behaviour without the common pickup fields, so it sets its base directly
    // instead of calling ReflectCurrencyPickup.
    registry.Register<CoinBagCustomizer>([](Engine::TypeBuilder<CoinBagCustomizer>& t) {
        t.Name("CoinBagCustomizer")
            .Base<Engine::Behaviour>()
            .Field("_meshFilter", &CoinBagCustomizer::_meshFilter)
            .Field("_coinBagParameters", &CoinBagCustomizer::_coinBagParameters);
    });
    registry.Register<CoinPickupBag>([](Engine::TypeBuilder<CoinPickupBag>& t) {
        ReflectCurrencyPickup(t, "CoinPickupBag");
        t.Field("_baseValue", &CoinPickupBag::_baseValue)
            .Field("_coinBagCustomizer", &CoinPickupBag::_coinBagCustomizer);
    });
    registry.Register<HammerPickup>([](Engine::TypeBuilder<HammerPickup>& t) {
        ReflectCurrencyPickup(t, "HammerPickup");
        t.Field("_hammerParameters", &HammerPickup::_hammerParameters);
    });
}

void RegisterCurrencyPickupComponents(Engine::ComponentFactory& components) {
    components.Register<CoinPickup>();
    components.Register<FiveCoinPickup>();
    components.Register<TokenPickupRed>();
    components.Register<TokenPickupGreen>();
    components.Register<TokenPickupBlue>();
    components.Register<TokenPickupYellow>();
    components.Register<TokenPickupPurple>();
    components.Register<TokenPickupPack>();
    components.Register<CoinBagCustomizer>();
    components.Register<CoinPickupBag>();
    components.Register<HammerPickup>();
}

} // namespace Vellgate::Run
