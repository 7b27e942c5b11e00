/*
 * Runs the common course of a celebration and leaves two hooks to derived flows: ContentAnimation
 * during the reveal and PostFlowAnimation after it. Flow opens the tap window only when the reveal
 * is over, then waits for _isClicked while the post-flow routine runs beside it. DoEnd cleans up
 * the content module and stops that routine if it is still going.
 */
#include "onboarding/celebrations/GeneralCelebrationFlow.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/routines/WaitForSeconds.h"
#include "engine/routines/WaitUntil.h"
#include "engine/scene/CloneMap.h"
#include "engine/ui/Button.h"
#include "ui/core/View.h"
#include "ui/core/ViewServices.h"
#include "ui/menu/StatusBarManager.h"
#include "ui/presentation/celebration/CelebrationContentModule.h"

namespace Vellgate::Onboarding {

GeneralCelebrationFlow::GeneralCelebrationFlow() = default;

GeneralCelebrationFlow::GeneralCelebrationFlow(const GeneralCelebrationFlow& other)
    : AbstractCelebrationFlowBase(other), _celebrationContentModule(other._celebrationContentModule),
      _requiresUserInput(other._requiresUserInput), _tapButton(other._tapButton) {}

GeneralCelebrationFlow::~GeneralCelebrationFlow() = default;

UI::Menu::StatusBarManager* GeneralCelebrationFlow::StatusBar() {
    if (!UI::Core::ViewServices::installed()) return nullptr;
    // Asked afresh (the services own it); none where the views' services have no status bar.
    try {
        // A lookup that throws is turned into null, so callers must test the result before each
        // use.
        return UI::Core::ViewServices::Get<UI::Menu::StatusBarManager>().get();
    } catch (const std::exception&) {
        return nullptr;
    }
}

const Localization::IStrings* GeneralCelebrationFlow::Strings() {
    if (!UI::Core::ViewServices::installed()) return nullptr;
    try {
        return &UI::Core::View::strings();
    } catch (const std::exception&) {
        return nullptr;
    }
}

void GeneralCelebrationFlow::Awake() {
    AbstractCelebrationFlowBase::Awake();
    if (_tapButton) _tapped = _tapButton->onClick().Subscribe([this] { Clicked(); });
}

void GeneralCelebrationFlow::Init(std::shared_ptr<PresentationObject> payload) {
    AbstractCelebrationFlowBase::Init(std::move(payload));
    _canClick = false;
    _isClicked = false;
    // Reads _payload because the parameter was moved into the base class above.
    if (_celebrationContentModule && _payload) _celebrationContentModule->Init(*_payload, overrideRenderObject());
}

// Each tap reaches the content module, but only one made after the reveal sets _isClicked.
void GeneralCelebrationFlow::Clicked() {
    if (_canClick) _isClicked = true;
    if (_celebrationContentModule) _celebrationContentModule->Clicked();
}

void GeneralCelebrationFlow::DoEnd() {
    AbstractCelebrationFlowBase::DoEnd();
    if (_celebrationContentModule) _celebrationContentModule->Cleanup();
    // The routine may not have started, or may have finished already, hence the test.
    if (_postFlowRoutine.IsRunning()) StopRoutine(_postFlowRoutine);
}

Engine::Routine GeneralCelebrationFlow::ContentAnimation() { co_return; }
Engine::Routine GeneralCelebrationFlow::PostFlowAnimation() { co_return; }

Engine::Routine GeneralCelebrationFlow::Flow() {
    co_yield Engine::WaitForSeconds(StartDelay);
    // Lives in this coroutine's frame, so the address passed to AnimateContent stays valid across
    // the yield. Without a module the routine is moved out and awaited directly.
    Engine::Routine extra = ContentAnimation();
    if (_celebrationContentModule) co_yield _celebrationContentModule->AnimateContent(_requiresUserInput, &extra);
    else co_yield std::move(extra);
    _canClick = true;
    // Started separately rather than yielded, so a tap can end the flow before it finishes. The
    // currency flow, for example, needs at least 1.1 s here.
    _postFlowRoutine = StartRoutine(PostFlowAnimation());
    co_yield Engine::WaitUntil([this] { return _isClicked; });
}

// Points the clone at its own module and button; otherwise Awake could bind to the template's
// button.
void GeneralCelebrationFlow::OnCloned(const Engine::CloneMap& map) {
    AbstractCelebrationFlowBase::OnCloned(map);
    _celebrationContentModule = map.Map(_celebrationContentModule);
    _tapButton = map.Map(_tapButton);
}

void GeneralCelebrationFlow::Reflect(Engine::TypeBuilder<GeneralCelebrationFlow>& t) {
    t.Name("GeneralCelebrationFlow")
        .Base<AbstractCelebrationFlowBase>()
        .Field("_celebrationContentModule", &GeneralCelebrationFlow::_celebrationContentModule)
        .Field("_requiresUserInput", &GeneralCelebrationFlow::_requiresUserInput)
        .Field("_tapButton", &GeneralCelebrationFlow::_tapButton);
}

} // namespace Vellgate::Onboarding
