#pragma once
// A step of the tutorial, on a trigger collider of a tutorial chunk. When
// the runner enters: a Completed stage logs the tutorial's completion, any
// other stage logs the step entered (by the trigger's world z) and a Start
// stage then also the tutorial's start. The runner itself reports the
// trigger's position to the level as the checkpoint a rewind returns to.

#include "engine/physics/ITriggerReceiver.h"
#include "engine/reflect/Provider.h"
#include "engine/scene/Behaviour.h"

#include <cstdint>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Analytics {
class ITutorialAnalytics;
}

namespace Vellgate::Run::Level {

enum class TutorialCheckpointStage : std::int32_t { NotSet = 0, Completed = 1, Start = 2 };

class TutorialCheckpointTrigger : public Engine::Behaviour, public Engine::ITriggerReceiver {
public:
    static void InitializeType(Engine::Provider<Analytics::ITutorialAnalytics> tutorialAnalytics);

    TutorialCheckpointTrigger() = default;
    TutorialCheckpointTrigger(const TutorialCheckpointTrigger& other)
        : Engine::Behaviour(other), Engine::ITriggerReceiver(),
          _tutorialCheckpointStage(other._tutorialCheckpointStage) {}

    void OnTriggerEnter(Engine::Collider& other) override;

    TutorialCheckpointStage _tutorialCheckpointStage = TutorialCheckpointStage::NotSet;

    static void Reflect(Engine::TypeBuilder<TutorialCheckpointTrigger>& t);

private:
    // Fetched on first use: the trigger may be made before the services.
    std::shared_ptr<Analytics::ITutorialAnalytics> _tutorialAnalytics;
};

} // namespace Vellgate::Run::Level
