#pragma once
// Placed in level chunks where a world begins: when something enters its
// trigger volume during a normal run (or a mode derived from it), the
// mode's in-run screen is asked to announce the area (its notification
// display shows each world once). Other modes, and no run at all, ignore
// it. The run comes from the provider handed in by InitializeType.
//
// Fails: a trigger without area data logs an error and does nothing.

#include "engine/physics/ITriggerReceiver.h"
#include "engine/reflect/Provider.h"
#include "engine/scene/Behaviour.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Economy {
class AreaData;
}

namespace Vellgate::Run {
class IRunProvider;
}

namespace Vellgate::Run::Level {

class NewAreaTrigger final : public Engine::Behaviour, public Engine::ITriggerReceiver {
public:
    NewAreaTrigger() = default;
    NewAreaTrigger(const NewAreaTrigger& other) = default;

    Economy::AreaData* _areaData = nullptr;

    void OnTriggerEnter(Engine::Collider& other) override;

    static void InitializeType(Engine::Provider<IRunProvider> appRunStateProvider);
    static void ResetTypeForTests();

    static void Reflect(Engine::TypeBuilder<NewAreaTrigger>& t);
};

} // namespace Vellgate::Run::Level
