#pragma once
// One saved onboarding step, named by its asset (its file stem): completed
// is true when the save's set of completed onboarding ids holds the name;
// writing true adds it, false removes it. A write that changes nothing
// leaves the save alone; onCompleted is raised after the write that makes
// the step completed (never for a step already completed, so a handler
// that pays for the step pays once, also across restarts).
//
// Fails: completed before InitializeType throws InvalidOperationError
// "OnboardingSaveKey used before the save game was given."

#include "engine/base/Event.h"
#include "engine/reflect/Provider.h"
#include "onboarding/IOnboardingSaveKey.h"

#include <string>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Persistence::Save {
class ISaveGame;
}

namespace Vellgate::Onboarding {

class OnboardingSaveKey final : public IOnboardingSaveKey {
public:
    const std::string& name() const { return _name; }
    void setName(std::string value) { _name = std::move(value); }

    bool completed() const override;
    void setCompleted(bool value) override;
    Engine::EventView<> onCompleted() { return _onCompleted.view(); }

    static void InitializeType(Engine::Provider<Persistence::Save::ISaveGame> saveGame);
    static void ResetTypeForTests();
    static void Reflect(Engine::TypeBuilder<OnboardingSaveKey>& t);

private:
    std::string _name;
    Engine::Event<> _onCompleted;
};

} // namespace Vellgate::Onboarding
