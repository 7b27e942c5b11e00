/*
 * Places a copy of the chosen robot under an anchor and dresses its mesh renderers, for a running
 * research or for none. The base does the placing and removing and keeps the list of renderers;
 * the two kinds ask Room() whether a research is active and pass ShowRobot their material. The
 * active kind then measures the copy once and rewrites the progress on every update, while the
 * inactive kind is done after placing. Both providers are shared by all instances and must be set
 * before a state is entered.
 */
#include "hideout/presentation/ResearchRobotPresentation.h"

#include "crew/IRobotData.h"
#include "crew/IRobotService.h"
#include "crew/RobotParameters.h"
#include "engine/base/Bounds.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "hideout/ResearchRoom.h"
#include "hideout/RoomEffectsStateKey.h"
#include "ui/presentation/IAssigneePresentation.h"
#include "ui/presentation/TransformSetup.h"
#include "ui/presentation/UIAnimatable.h"

#include <utility>

namespace Vellgate::Hideout::Presentation {

namespace {
struct ResearchRobotServices {
    Engine::Provider<Crew::IRobotService> robots;
    Engine::Provider<Hideout::ResearchRoom> researchRoom;
};

// One shared pair for both kinds, built on first use; InitializeType replaces both providers
// together.
ResearchRobotServices& Services() {
    static ResearchRobotServices services;
    return services;
}

int PropertyId(const char* name) { return Engine::Shader::PropertyToID(name); }
} // namespace

void ResearchRobotPresentation::InitializeType(Engine::Provider<Crew::IRobotService> robots,
                                               Engine::Provider<Hideout::ResearchRoom> researchRoom) {
    Services() = {std::move(robots), std::move(researchRoom)};
}

void ResearchRobotPresentation::ResetTypeForTests() { Services() = {}; }

// For example 2 hours left of 8 gives 1 − 2 ÷ 8 = 0.75, and 2 hours overdue (−2 left) gives 1.25.
// The total must not be zero, as it is the divisor.
double ResearchRobotPresentation::Progress(Engine::TimeSpan timeLeft, Engine::TimeSpan totalTime) {
    return 1.0 - timeLeft.totalHours() / totalTime.totalHours();
}

// Asks the provider on each call instead of keeping the room, so callers follow a replaced
// provider and must handle null.
std::shared_ptr<Hideout::ResearchRoom> ResearchRobotPresentation::Room() {
    return Services().researchRoom ? Services().researchRoom() : nullptr;
}

// Any earlier copy is removed first, even if nothing new can be placed, so false also means that
// nothing is shown. The material is assigned as given, null included.
bool ResearchRobotPresentation::ShowRobot(const std::shared_ptr<Engine::Material>& material) {
    RemoveRobot();
    const std::shared_ptr<Crew::IRobotService> robots = Services().robots ? Services().robots() : nullptr;
    if (!robots || !_robotToShow || !_robotAnchor) return false;
    const UI::Presentation::IAssigneePresentation* presentation = robots->GetRobot(_robotToShow->id()).presentation();
    const UI::Presentation::UIAnimatable* model = presentation ? presentation->uiTemplate() : nullptr;
    Engine::SceneManager* scenes = Engine::SceneManager::active();
    if (!model || !scenes) return false;
    UI::Presentation::UIAnimatable* copy = scenes->Instantiate(*model, _robotAnchor);
    // The setup belongs to the presentation and not to the template, so it has to be applied to
    // each new copy.
    presentation->inWorldTransformSetup().ApplyTo(*copy->transform());
    _shown = copy->sceneObject();
    copy->sceneObject()->GetComponentsInChildren(_renderers, true);
    for (Engine::MeshRenderer* renderer : _renderers)
        renderer->setSharedMaterial(material);
    return true;
}

// The renderers belong to the copy, so the list is emptied together with it; otherwise later
// writes would go through pointers to destroyed renderers. Calling it with nothing shown is
// harmless.
void ResearchRobotPresentation::RemoveRobot() {
    if (Engine::SceneObject* shown = _shown.get()) Engine::Object::Destroy(shown);
    _shown = nullptr;
    _renderers.clear();
}

void ResearchRobotPresentation::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    _robotAnchor = map.Map(_robotAnchor);
    // The copied handle and renderer pointers would lead to the source's robot. They are dropped
    // without destroying anything, and the clone shows its own robot at its next entry.
    _shown = nullptr;
    _renderers.clear();
}

void ResearchRobotPresentation::Reflect(Engine::TypeBuilder<ResearchRobotPresentation>& t) {
    t.Name("ResearchRobotPresentation")
        .Base<Engine::Behaviour>()
        .Field("_stateKey", &ResearchRobotPresentation::_stateKey)
        .Field("_robotAnchor", &ResearchRobotPresentation::_robotAnchor)
        .Field("_robotToShow", &ResearchRobotPresentation::_robotToShow)
        .Method("InitializeType", &ResearchRobotPresentation::InitializeType);
}

void ResearchActiveRobotPresentation::OnEnteredState() {
    // Cleared first so that each early return below leaves Update idle; it is set again only once
    // the copy and its property block are ready.
    _running = false;
    const std::shared_ptr<Hideout::ResearchRoom> room = Room();
    if (!room || !room->GetActiveResearch()) {
        RemoveRobot();
        return;
    }
    const Crew::RobotSharedParameters* shared = _robotToShow ? _robotToShow->_sharedParameters : nullptr;
    if (!ShowRobot(shared ? shared->_researchProgressMaterial : nullptr)) return;
    // The first renderer's box starts the union, since a default Bounds would count as a box of
    // its own and could widen the result. Boxes from y 0 to 1 and from 0.5 to 2 give bottom 0 and
    // top 2.
    Engine::Bounds bounds;
    for (std::size_t i = 0; i < _renderers.size(); ++i) {
        if (i == 0) bounds = _renderers[i]->bounds();
        else bounds.Encapsulate(_renderers[i]->bounds());
    }
    // Drops the values of an earlier entry. Bottom and top are written once here and stay in the
    // block, so WriteProgress has to change only the progress.
    _block.Clear();
    _block.SetFloat(PropertyId(BottomProperty), bounds.min().y);
    _block.SetFloat(PropertyId(TopProperty), bounds.max().y);
    _running = true;
    // Writes the first progress at once, so the robot does not show without its properties until
    // the next update.
    Update();
}

// Does nothing before a successful entry. If the research ends while the state lasts, the last
// written progress stays. After leaving, the renderer list is empty, so no renderer is written to.
void ResearchActiveRobotPresentation::Update() {
    if (!_running) return;
    const std::shared_ptr<Hideout::ResearchRoom> room = Room();
    const Hideout::ResearchRoom::AssignmentInfo* research = room ? room->GetActiveResearch() : nullptr;
    if (!research) return;
    WriteProgress(Progress(research->signedTimeLeft(), research->totalTime()));
}

void ResearchActiveRobotPresentation::WriteProgress(double progress) {
    // The property name is looked up once for all instances, as this runs on every update.
    static const int progressId = PropertyId(ProgressProperty);
    _block.SetFloat(progressId, static_cast<float>(progress));
    for (Engine::MeshRenderer* renderer : _renderers)
        renderer->SetPropertyBlock(_block);
}

void ResearchActiveRobotPresentation::Reflect(Engine::TypeBuilder<ResearchActiveRobotPresentation>& t) {
    t.Name("ResearchActiveRobotPresentation").Base<ResearchRobotPresentation>();
}

// The reverse of the active kind's test: a running research removes the robot here. A missing room
// counts as no research, so the robot can still be shown.
void ResearchInActiveRobotPresentation::OnEnteredState() {
    const std::shared_ptr<Hideout::ResearchRoom> room = Room();
    if (room && room->GetActiveResearch()) {
        RemoveRobot();
        return;
    }
    ShowRobot(_idleRobotMaterial);
}

void ResearchInActiveRobotPresentation::Reflect(Engine::TypeBuilder<ResearchInActiveRobotPresentation>& t) {
    t.Name("ResearchInActiveRobotPresentation")
        .Base<ResearchRobotPresentation>()
        .Field("_idleRobotMaterial", &ResearchInActiveRobotPresentation::_idleRobotMaterial);
}

} // namespace Vellgate::Hideout::Presentation
