/*
 * Assembles a robot's menu model on demand and answers the other queries from the robot's
 * parameters or one shared identity setup. The generator provider belongs to the whole class, so a
 * single InitializeType call serves presentations made before or after it. Replacing the provider
 * doesn't rebuild a model that a presentation already holds.
 */
#include "crew/robots/RobotPresentation.h"

#include "crew/RobotParameters.h"
#include "crew/robots/RobotModel.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "ui/presentation/TransformSetup.h"

#include <utility>

namespace Vellgate::Crew::Robots {

namespace {
// A function-local static is constructed on first use, so the provider exists whenever
// InitializeType runs, whatever the order of static initialisation.
Engine::Provider<RobotModelGenerator>& ModelGenerator() {
    static Engine::Provider<RobotModelGenerator> provider;
    return provider;
}

const UI::Presentation::TransformSetup& Identity() {
    static const UI::Presentation::TransformSetup setup;
    return setup;
}
} // namespace

void RobotPresentation::InitializeType(Engine::Provider<RobotModelGenerator> generator) {
    ModelGenerator() = std::move(generator);
}

// Clears the provider only; templates already held by presentations are left alone.
void RobotPresentation::ResetTypeForTests() { ModelGenerator() = nullptr; }

std::string RobotPresentation::displayName() const { return _parameters->displayName(); }

const Hideout::ColorAffinity* RobotPresentation::colorAffinity() const { return _parameters->colorAffinity(); }

UI::Presentation::UIAnimatable* RobotPresentation::uiTemplate() const {
    if (RobotUIAnimation* built = _uiTemplate.get()) return built;
    const auto& provider = ModelGenerator();
    const std::shared_ptr<RobotModelGenerator> generator = provider ? provider() : nullptr;
    Engine::SceneManager* scenes = Engine::SceneManager::active();
    // Tested before the container is created, so a failed call leaves no empty template root.
    // Nothing is remembered either: a call made too early returns null, and a later one can still
    // build the model.
    if (!generator || !scenes) return nullptr;
    Engine::SceneObject* container = scenes->CreateTemplate("RobotModel " + _parameters->id());
    RobotUIAnimation* built = generator->Instantiate(_parameters->preset(), container->transform());
    _uiTemplate = built;
    return built;
}

const UI::Presentation::TransformSetup& RobotPresentation::uiTransformSetup() const { return Identity(); }
const UI::Presentation::TransformSetup& RobotPresentation::inWorldTransformSetup() const { return Identity(); }
const UI::Presentation::TransformSetup& RobotPresentation::uiThumbnailTransformSetup() const { return Identity(); }
const UI::Presentation::TransformSetup& RobotPresentation::uiAssigneePopupCellTransformSetup() const {
    return Identity();
}
const UI::Presentation::TransformSetup& RobotPresentation::uiResearchAssignmentCellTransformSetup() const {
    return Identity();
}

} // namespace Vellgate::Crew::Robots
