/*
 * Turns the runner's entry into analytics calls. InitializeType stores one provider shared by all
 * triggers; each trigger asks it at its first runner entry and keeps the service it gets.
 */
#include "run/level/TutorialCheckpointTrigger.h"

#include "analytics/ITutorialAnalytics.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "level/chunks/ITrackRunner.h"

namespace Vellgate::Run::Level {

namespace {
Engine::Provider<Analytics::ITutorialAnalytics>& AnalyticsProvider() {
    // Created at the first call, so it doesn't depend on the order in which statics are
    // initialized.
    static Engine::Provider<Analytics::ITutorialAnalytics> provider;
    return provider;
}
} // namespace

void TutorialCheckpointTrigger::InitializeType(Engine::Provider<Analytics::ITutorialAnalytics> tutorialAnalytics) {
    AnalyticsProvider() = std::move(tutorialAnalytics);
}

void TutorialCheckpointTrigger::OnTriggerEnter(Engine::Collider& other) {
    // The collider may sit on a child of the runner, so its parents are searched too.
    if (!other.GetComponentInParent<Vellgate::Level::ITrackRunner>()) return;
    // A null answer isn't kept, so the next entry asks again.
    if (!_tutorialAnalytics && AnalyticsProvider()) _tutorialAnalytics = AnalyticsProvider()();
    if (!_tutorialAnalytics) return;
    if (_tutorialCheckpointStage == TutorialCheckpointStage::Completed) {
        _tutorialAnalytics->LogTutorialCompleted();
        return;
    }
    // Reached by stages other than Completed, including NotSet; a Start stage therefore logs its
    // step before the start.
    _tutorialAnalytics->LogTutorialStepEntered(transform()->position().z);
    if (_tutorialCheckpointStage == TutorialCheckpointStage::Start) _tutorialAnalytics->LogTutorialStarted();
}

void TutorialCheckpointTrigger::Reflect(Engine::TypeBuilder<TutorialCheckpointTrigger>& t) {
    t.Name("TutorialCheckpointTrigger")
        .Base<Engine::Behaviour>()
        .Field("_tutorialCheckpointStage", &TutorialCheckpointTrigger::_tutorialCheckpointStage);
}

} // namespace Vellgate::Run::Level
