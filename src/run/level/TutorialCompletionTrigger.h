#pragma once
// The end of a tutorial, on a trigger collider of a tutorial chunk: when
// the runner enters, the tutorial of its data is marked completed in the
// save's onboarding record at once (the run may still end before the end
// of the level). From the next run on the normal run builds a normal
// level.

#include "engine/physics/ITriggerReceiver.h"
#include "engine/reflect/Provider.h"
#include "engine/scene/Behaviour.h"

#include <string>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Persistence::Save {
class ISaveGame;
}

namespace Vellgate::Run::Level {

class TutorialCompletionTrigger : public Engine::Behaviour, public Engine::ITriggerReceiver {
public:
    static void InitializeType(Engine::Provider<Persistence::Save::ISaveGame> saveGame);

    TutorialCompletionTrigger() = default;
    TutorialCompletionTrigger(const TutorialCompletionTrigger& other) = default;

    void OnTriggerEnter(Engine::Collider& other) override;

    // The tutorial this trigger completes, by its key; designer data.
    std::string _tutorialKey;

    static void Reflect(Engine::TypeBuilder<TutorialCompletionTrigger>& t);
};

} // namespace Vellgate::Run::Level
