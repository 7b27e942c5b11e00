/*
 * Plays a run of reward celebrations inside one popup. Show stores the payload and asks the UI
 * system for the popup, retrying through a routine while none can be shown. Showing builds and
 * initialises the flows, and Showed starts TraverseFlows, which plays them in order with a
 * white-out between. _celebrationFlows and _payload.loot are parallel by index once CreateFlows
 * returns, so later removals must take from both. FinishTraversal is the common end of a finished
 * run, a dismissal and an outside close, and _open lets it act once per showing.
 */
#include "onboarding/celebrations/CelebrationPopup.h"

#include "core/app/RoutineUtil.h"
#include "core/logging/Log.h"
#include "economy/Loot.h"
#include "economy/LootParameters.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/routines/WaitUntil.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "onboarding/AbstractCelebrationFlowBase.h"
#include "onboarding/ICelebrateable.h"
#include "onboarding/celebrations/GeneralCelebrationFlow.h"
#include "ui/core/IUISystem.h"
#include "ui/core/ViewServices.h"
#include "ui/menu/StatusBarManager.h"
#include "ui/presentation/celebration/CelebrationTweens.h"

#include <algorithm>

namespace Vellgate::Onboarding {

namespace {
const Core::Logging::Log& PopupLog() {
    static const std::shared_ptr<Core::Logging::Log> log = Core::Logging::Log::Create("CelebrationPopup");
    return *log;
}

UI::Menu::StatusBarManager* StatusBar() { return GeneralCelebrationFlow::StatusBar(); }
} // namespace

CelebrationPopup::CelebrationPopup() = default;

// Only the designer fields are copied; payload, flows and routines start fresh in the copy.
CelebrationPopup::CelebrationPopup(const CelebrationPopup& other)
    : UI::Core::Popup(other), _flowContainer(other._flowContainer), _whiteOutImage(other._whiteOutImage) {}

// The retry routine is started through RoutineUtil and reads this object's members each time it
// resumes, so it must not outlive the popup.
CelebrationPopup::~CelebrationPopup() { Core::App::RoutineUtil::StopRoutine(_retry); }

void CelebrationPopup::Open(UI::Core::IUISystem& ui, Payload payload) {
    _ui = &ui;
    Show(std::move(payload));
}

void CelebrationPopup::Show(Payload payload) {
    if (!_ui && UI::Core::ViewServices::installed()) _ui = &system();
    _payload = std::move(payload);
    // The record in _shown drops the three callbacks but shares the loot entries with _payload.
    // Its own list keeps entries that CreateFlows later erases from the payload.
    Payload record = _payload;
    record.dismissAction = nullptr;
    record.hidAction = nullptr;
    record.showedAction = nullptr;
    _shown.push_back(std::move(record));
    // Set before the request, because RetryShow gives up as soon as _open is false.
    _open = true;
    _dismissRequested = false;
    RequestShow();
}

void CelebrationPopup::RequestShow() {
    if (!_ui) return;
    if (!_ui->CanShowPopup()) {
        if (!_retry.IsRunning()) _retry = Core::App::RoutineUtil::StartRoutine(RetryShow());
        return;
    }
    // Set before the call, so that a Showing that happens inside ShowPopup can clear it again.
    _requested = true;
    _ui->ShowPopup(*this);
}

Engine::Routine CelebrationPopup::RetryShow() {
    while (_open && _ui && !_ui->CanShowPopup())
        co_yield nullptr;
    // The wait also ends when the popup is no longer open, so that is tested again before asking
    // for the show.
    if (!_open || !_ui) co_return;
    _requested = true;
    _ui->ShowPopup(*this);
}

// Where the showing stands decides the way out: still retrying ends at once, requested but not
// current is put off until Showed, and otherwise the run finishes and closes the popup.
void CelebrationPopup::Dismiss() {
    if (!_open) return;
    if (_retry.IsRunning()) {
        // Never shown: nothing to close, and no hide comes, so whoever
        // waits for it goes on now.
        Core::App::RoutineUtil::StopRoutine(_retry);
        FinishTraversal(false);
        // The member is emptied before the action runs, so the action cannot be run a second time,
        // and a payload it sets through a new Show is not overwritten afterwards.
        if (auto action = std::move(_payload.hidAction)) {
            _payload.hidAction = nullptr;
            action();
        }
        return;
    }
    if (_requested && _ui && _ui->currentPopup() != this) {
        // The UI system shows it later; it ends as soon as it has shown.
        _dismissRequested = true;
        return;
    }
    FinishTraversal(true);
}

void CelebrationPopup::TapCurrentFlow() {
    if (_currentFlow) _currentFlow->Tap();
}

void CelebrationPopup::OnClosedAsPopup() {
    // Closed by someone else: the showing ends here.
    if (_open) FinishTraversal(false);
}

void CelebrationPopup::Showing() {
    _requested = false;
    UI::Core::Popup::Showing();
    if (UI::Menu::StatusBarManager* bar = StatusBar())
        bar->SetStatusBarMode(UI::Menu::StatusBarMode::None, true, false);
    // The order is fixed: the reset empties the container, creation fills both lists, and
    // initialisation drops entries that fail. Only then is the front flow one that can be shown,
    // and it is switched on now so it is visible before Showed starts the traversal.
    DoReset();
    CreateFlows();
    InitializeFlows();
    if (!_celebrationFlows.empty()) SetEnableOnFlow(_celebrationFlows.front(), true);
}

void CelebrationPopup::Showed() {
    UI::Core::Popup::Showed();
    // Also reached when the payload had loot but CreateFlows or InitializeFlows removed all of it.
    if (_payload.loot.empty()) PopupLog().Error("Payload does not contain any loot", sceneObject());
    // On this path no traversal starts and showedAction is not called; dismissAction still runs
    // through FinishTraversal.
    if (_dismissRequested || dismissAutomatically) {
        FinishTraversal(true);
        return;
    }
    _traversal = StartRoutine(TraverseFlows());
    if (_payload.showedAction) _payload.showedAction();
}

void CelebrationPopup::Hiding() {
    UI::Core::Popup::Hiding();
    // The fade-in's completion callback captures this popup and starts a second fade, so tweens on
    // the image are killed as hiding begins.
    if (Engine::TweenManager* tweens = Engine::TweenManager::active(); tweens && _whiteOutImage)
        tweens->Kill(_whiteOutImage);
}

void CelebrationPopup::Hid() {
    UI::Core::Popup::Hid();
    if (auto action = std::move(_payload.hidAction)) {
        _payload.hidAction = nullptr;
        action();
    }
}

void CelebrationPopup::DoReset() {
    _celebrationFlows.clear();
    _currentFlow = nullptr;
    // True here means there is no started flow that still needs its DoEnd.
    _currentFlowEnded = true;
    if (_flowContainer)
        for (int i = _flowContainer->childCount() - 1; i >= 0; --i)
            Engine::SceneObject::Destroy(_flowContainer->GetChild(i)->sceneObject());
    if (!_payload.startHidden) SetWhiteOut(Engine::Color::Clear);
}

void CelebrationPopup::CreateFlows() {
    Engine::SceneManager* scenes = Engine::SceneManager::active();
    std::vector<std::size_t> removals;
    auto add = [&](const AbstractCelebrationFlowBase& flowTemplate) {
        AbstractCelebrationFlowBase* flow = scenes ? scenes->Instantiate(flowTemplate, _flowContainer) : nullptr;
        // Made after the UI system gave the popup its font.
        if (flow && _ui) _ui->GiveFont(*flow->sceneObject());
        // A flow that could not be instantiated is stored as null to keep the lists parallel;
        // InitializeFlows then removes it with its entry.
        _celebrationFlows.push_back(flow);
        SetEnableOnFlow(flow, false);
    };
    for (std::size_t i = 0; i < _payload.loot.size(); ++i) {
        const PresentationObject* entry = _payload.loot[i].get();
        // The choice runs from widest to narrowest: the payload's forced flow, then the entry's
        // override, then the flow of the reward kind. The first two need no celebrateable reward,
        // and a forced flow accepts even a null entry.
        if (_payload.forceFlow) {
            add(*_payload.forceFlow);
            continue;
        }
        if (entry && entry->overrideFlow) {
            add(*entry->overrideFlow);
            continue;
        }
        const Economy::LootParameters* kind = entry && entry->reward ? entry->reward->parameters() : nullptr;
        const auto* celebrateable = dynamic_cast<const ICelebrateable*>(kind);
        if (celebrateable && celebrateable->flow()) {
            add(*celebrateable->flow());
        } else if (celebrateable) {
            PopupLog().Error("Flow was not set for loot: " + entry->reward->ToString(), sceneObject());
            removals.push_back(i);
        } else {
            PopupLog().Error("Trying to use loot that is not ICelebrateable for a celebration | " +
                                 (entry && entry->reward ? entry->reward->ToString() : std::string()),
                             sceneObject());
            removals.push_back(i);
        }
    }
    // From the highest index down, so that the entries and flows stay parallel.
    for (auto it = removals.rbegin(); it != removals.rend(); ++it)
        _payload.loot.erase(_payload.loot.begin() + static_cast<std::ptrdiff_t>(*it));
}

void CelebrationPopup::RemoveEntry(std::size_t index) {
    if (AbstractCelebrationFlowBase* flow = _celebrationFlows[index]) Engine::SceneObject::Destroy(flow->sceneObject());
    _celebrationFlows.erase(_celebrationFlows.begin() + static_cast<std::ptrdiff_t>(index));
    _payload.loot.erase(_payload.loot.begin() + static_cast<std::ptrdiff_t>(index));
}

void CelebrationPopup::InitializeFlows() {
    // The index moves on only after a successful Init; after a removal the next pair has slid into
    // the same place.
    for (std::size_t i = 0; i < _celebrationFlows.size();) {
        AbstractCelebrationFlowBase* flow = _celebrationFlows[i];
        std::shared_ptr<PresentationObject>& entry = _payload.loot[i];
        if (!flow) {
            RemoveEntry(i);
            continue;
        }
        // A forced flow may get an entry without anything in it.
        if (!entry) entry = std::make_shared<PresentationObject>();
        // Payload-wide settings are written into the entry before Init, so the flow can read them
        // there. The entry is shared, so other holders of it see the change.
        entry->inAppPayout = _payload.inAppPayout;
        entry->overrideCelebrationModel = _payload.overrideCelebrationModel;
        try {
            flow->Init(entry);
        } catch (const std::exception& error) {
            // Whatever was paid before the popup stays paid; only this entry is not shown.
            PopupLog().Error(error.what(), sceneObject());
            RemoveEntry(i);
            continue;
        }
        ++i;
    }
}

void CelebrationPopup::SetEnableOnFlow(AbstractCelebrationFlowBase* flow, bool active) {
    if (flow) flow->sceneObject()->SetActive(active);
}

Engine::Routine CelebrationPopup::TraverseFlows() {
    AbstractCelebrationFlowBase* last = nullptr;
    bool firstRun = true;
    if (!_payload.startHidden) SetWhiteOut(Engine::Color::Clear);
    for (std::size_t i = 0; i < _celebrationFlows.size(); ++i) {
        AbstractCelebrationFlowBase* flow = _celebrationFlows[i];
        _hidden = false;
        // ShouldShow gets a bare object with only the reward and its subrewards, so a flow cannot
        // decide by the other fields of the entry.
        PresentationObject plain;
        plain.reward = _payload.loot[i]->reward;
        plain.subRewards = _payload.loot[i]->subRewards;
        if (!flow->ShouldShow(plain)) {
            // The first flow is switched on at Showing; a declining one is not left under the next.
            if (flow != last) SetEnableOnFlow(flow, false);
            continue;
        }
        // Nothing is on screen to cover before the first flow shown, so the wait below passes at
        // once.
        if (firstRun) {
            _hidden = true;
            firstRun = false;
        }
        co_yield Engine::WaitUntil([this] { return _hidden; });
        // The previous flow is ended and switched off only after the wait, so it stays visible
        // while the white-out comes up.
        if (last) {
            last->DoEnd();
            SetEnableOnFlow(last, false);
        }
        SetEnableOnFlow(flow, true);
        _currentFlow = flow;
        _currentFlowEnded = false;
        flow->DoStart();
        co_yield flow->Flow();
        last = flow;
        // The last entry ends its flow here and marks it, so FinishTraversal does not end it
        // again. If the third of three flows declines, this is not reached for the second, and
        // FinishTraversal calls its DoEnd instead.
        if (i + 1 == _celebrationFlows.size()) {
            flow->DoEnd();
            _currentFlowEnded = true;
        } else {
            DoWhiteOut(_celebrationFlows[i + 1]->baseColor());
        }
    }
    FinishTraversal(true);
}

void CelebrationPopup::SetWhiteOut(Engine::Color color) {
    if (_whiteOutImage) _whiteOutImage->setColor(color);
}

void CelebrationPopup::DoWhiteOut(Engine::Color color) {
    if (!_whiteOutImage) {
        _hidden = true;
        return;
    }
    auto in = UI::Presentation::CelebrationTweens::Colour(*_whiteOutImage, color, WhiteOutInDuration);
    auto reveal = [this] {
        _hidden = true;
        auto out =
            UI::Presentation::CelebrationTweens::Colour(*_whiteOutImage, Engine::Color::Clear, WhiteOutOutDuration);
        // Holds the full colour for WhiteOutOutDelay before it starts to clear.
        if (out) out->SetDelay(WhiteOutOutDelay);
    };
    if (!in) {
        reveal();
        return;
    }
    in->SetEase(Engine::Ease::OutQuint);
    in->OnComplete(reveal);
}

void CelebrationPopup::FinishTraversal(bool close) {
    if (!_open) return;
    // Cleared before any callback or close, so a call that comes back here, such as
    // OnClosedAsPopup during the close, finds nothing left to do.
    _open = false;
    _dismissRequested = false;
    if (_traversal.IsRunning()) StopRoutine(_traversal);
    // Covers a run cut short: a flow that was started but not ended gets its DoEnd before the
    // dismiss action runs.
    if (_currentFlow && !_currentFlowEnded) {
        _currentFlowEnded = true;
        _currentFlow->DoEnd();
    }
    if (UI::Menu::StatusBarManager* bar = StatusBar()) {
        bar->SetManualUpdateMode(false);
        bar->Refresh();
    }
    if (auto action = std::move(_payload.dismissAction)) {
        _payload.dismissAction = nullptr;
        action();
    }
    // The dismiss action has already run and may have changed what is on screen, so only this
    // popup is closed, and only while it is the current one.
    if (close && _ui && _ui->currentPopup() == this) _ui->CloseCurrentPopup();
}

// The copied pointers still refer to the source's objects; the map turns them into their
// counterparts in the clone.
void CelebrationPopup::OnCloned(const Engine::CloneMap& map) {
    UI::Core::Popup::OnCloned(map);
    _flowContainer = map.Map(_flowContainer);
    _whiteOutImage = map.Map(_whiteOutImage);
}

void CelebrationPopup::Reflect(Engine::TypeBuilder<CelebrationPopup>& t) {
    t.Name("CelebrationPopup")
        .Base<UI::Core::Popup>()
        .Field("_flowContainer", &CelebrationPopup::_flowContainer)
        .Field("_whiteOutImage", &CelebrationPopup::_whiteOutImage);
}

} // namespace Vellgate::Onboarding
