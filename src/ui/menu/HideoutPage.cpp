/*
 * Takes the hideout page through its life: Loaded fetches the services and binds buttons to rooms,
 * Enabled builds a model instance and starts the room refresh, GainedFocus may start the
 * introduction, and Disabled drops the instance and stops the refresh. Buttons, rooms and the
 * model's room references are joined by index in the room store's order, so these lists must
 * agree. The introduction works on what Enabled left behind, the model in its starting pose and
 * the facade's material. Its callbacks run later, when the instance may be gone, so they test the
 * page's pointers again.
 */
#include "ui/menu/HideoutPage.h"

#include "core/logging/Log.h"
#include "core/util/StringExtensions.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/routines/WaitForSecondsRealtime.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "hideout/HideoutRoom.h"
#include "hideout/RoomEffectsStateApplicator.h"
#include "hideout/RoomService.h"
#include "hideout/RoomStore.h"
#include "liveops/progression/IPlayersJourneyService.h"
#include "localization/IStrings.h"
#include "ui/core/IUISystem.h"
#include "ui/core/OnboardingHandle.h"
#include "ui/core/View.h"
#include "ui/menu/IMainScreen.h"
#include "ui/menu/StatusBarManager.h"
#include "ui/menu/hideout/HideoutModelReferences.h"
#include "ui/menu/hideout/HideoutRoomButton.h"
#include "ui/menu/hideout/IHideoutIntroduction.h"
#include "ui/menu/hideout/JourneyChapter.h"
#include "ui/menu/hideout/WorldSpaceUIConversion.h"
#include "ui/presentation/UI3DCamera.h"
#include "ui/presentation/UI3DImageWithEvent.h"

#include <glm/glm.hpp>

namespace Vellgate::UI::Menu {

namespace {

// Shared by all pages and read in Loaded, so a page loaded before InitializeType has no services
// and treats the hideout as locked.
Engine::Provider<Vellgate::Hideout::RoomStore> roomStoreProvider;
Engine::Provider<Vellgate::Hideout::RoomService> roomServiceProvider;
Engine::Provider<LiveOps::Progression::IPlayersJourneyService> playersJourneyProvider;

// The screen registry's slot of each room, in the room store's order.
constexpr std::array<const char*, 5> RoomScreenSlots = {"vault", "workshop", "mission", "robot", "research"};

// A key without a translation is shown as the key itself, so a label does not go blank.
std::string Text(const std::string& key) { return Core::View::strings().Get(key).value_or(key); }

// Handed to the conversions as a function, so the camera can be looked up at the time of use; null
// while there is no UI 3D camera.
Engine::Camera* UI3DRenderCamera() {
    Presentation::UI3DCamera* camera = Presentation::UI3DImage::ui3DCamera();
    return camera ? camera->camera() : nullptr;
}

void Lerp(const Presentation::TransformSetup& from, const Presentation::TransformSetup& to, float t,
          Engine::Transform& transform) {
    Presentation::TransformSetup now;
    now.position = glm::mix(from.position, to.position, t);
    now.rotation = glm::mix(from.rotation, to.rotation, t);
    now.scale = glm::mix(from.scale, to.scale, t);
    now.ApplyTo(transform);
}

} // namespace

HideoutPage::HideoutPage() = default;

// Members missing from this list, such as the services, the conversions and the instances, start
// empty in the copy and are filled by its own Loaded and Enabled. The copied pointers still name
// the template's objects until OnCloned maps them. A new designer field has to be added here, or
// the copy silently gets its default.
HideoutPage::HideoutPage(const HideoutPage& other)
    : Page(other), _unlockLootParameter(other._unlockLootParameter), _roomButtonGroup(other._roomButtonGroup),
      _lockedStateGroup(other._lockedStateGroup), _lockedStateLabel1(other._lockedStateLabel1),
      _lockedStateLabel2(other._lockedStateLabel2), _lockedStateLabel3(other._lockedStateLabel3),
      _missionButton(other._missionButton), _robotButton(other._robotButton), _researchButton(other._researchButton),
      _workshopButton(other._workshopButton), _vaultButton(other._vaultButton), _hideoutRender(other._hideoutRender),
      _hideoutModelTemplate(other._hideoutModelTemplate),
      _hideoutModelIntroductionTransformSetup(other._hideoutModelIntroductionTransformSetup),
      _hideoutModelTransformSetup(other._hideoutModelTransformSetup),
      _hideoutFacadeModelTemplate(other._hideoutFacadeModelTemplate),
      _hideoutFacadeMaterial(other._hideoutFacadeMaterial),
      _hideoutIntroTweenDuration(other._hideoutIntroTweenDuration), _hideoutIntroEase(other._hideoutIntroEase),
      _hideoutIntroFadeStart(other._hideoutIntroFadeStart), _hideoutIntroFadeEnd(other._hideoutIntroFadeEnd),
      _hideoutRoomButtonsFadeInDuration(other._hideoutRoomButtonsFadeInDuration) {}

HideoutPage::~HideoutPage() = default;

void HideoutPage::InitializeType(Engine::Provider<Vellgate::Hideout::RoomStore> roomStore,
                                 Engine::Provider<Vellgate::Hideout::RoomService> roomService,
                                 Engine::Provider<LiveOps::Progression::IPlayersJourneyService> playersJourney) {
    roomStoreProvider = std::move(roomStore);
    roomServiceProvider = std::move(roomService);
    playersJourneyProvider = std::move(playersJourney);
}

void HideoutPage::ResetTypeForTests() {
    roomStoreProvider = {};
    roomServiceProvider = {};
    playersJourneyProvider = {};
}

// No room service counts as locked, which also keeps the introduction from starting.
bool HideoutPage::hideoutLocked() const { return !_roomService || !_roomService->isUnlocked(); }

void HideoutPage::Loaded() {
    if (roomStoreProvider) _roomStore = roomStoreProvider();
    if (roomServiceProvider) _roomService = roomServiceProvider();
    if (playersJourneyProvider) _playersJourney = playersJourneyProvider();
    _introduction = sceneObject()->GetComponent<HideoutMenu::IHideoutIntroduction>();

    // The buttons in the room store's order: vault, workshop, mission, robot, research.
    const std::array<HideoutMenu::HideoutRoomButton*, 5> byRoom = {_vaultButton, _workshopButton, _missionButton,
                                                                   _robotButton, _researchButton};
    // One index picks the button, its room and its screen slot: i = 2 joins the mission button,
    // the store's third room and "mission". Without a store the button is still initialised, with
    // a null room.
    for (std::size_t i = 0; i < byRoom.size(); ++i) {
        HideoutMenu::HideoutRoomButton* button = byRoom[i];
        if (!button) continue;
        Vellgate::Hideout::HideoutRoom* room = _roomStore ? _roomStore->allRooms()[i].get() : nullptr;
        button->Init(room, RoomScreenSlots[i]);
    }
    // This is the refresh order and not the room order: entry 0 is the workshop, whose room index
    // is 1. Do not use an index of this array on rooms or references.
    _allButtons = {_workshopButton, _vaultButton, _missionButton, _robotButton, _researchButton};

    // Emptied first so that loading again does not add a second conversion for each button.
    _conversions.clear();
    if (_hideoutRender) {
        auto* render = Engine::RectTransform::Of(_hideoutRender->sceneObject());
        for (std::size_t i = 0; i < byRoom.size(); ++i) {
            if (!byRoom[i]) continue;
            // The guide is looked up through _hideoutInstance at each call because every enable
            // makes a new model; a guide pointer stored here would outlive its model. The result
            // is null while no model exists.
            _conversions.emplace_back(
                render,
                [this, i]() -> Engine::RectTransform* {
                    return _hideoutInstance ? _hideoutInstance->rooms()[i]->_uiGuide : nullptr;
                },
                Engine::RectTransform::Of(byRoom[i]->sceneObject()), &UI3DRenderCamera);
        }
        // Adjusting after each draw keeps the buttons over their rooms while the flight moves the
        // model.
        _afterRendered = _hideoutRender->onAfterRendered().Subscribe([this] {
            for (const HideoutMenu::WorldSpaceUIConversion& conversion : _conversions)
                conversion.Adjust();
        });
    }

    if (_introduction) _introduction->RepayFirstRoomIfLost();
}

int HideoutPage::lockedChapter() const {
    return HideoutMenu::SingleChapterRewarding(_playersJourney.get(), _unlockLootParameter).value_or(-1);
}

void HideoutPage::Enabled() {
    const bool locked = hideoutLocked();
    // Read once, so that button alpha, model pose and facade all follow the same answer during
    // this enable.
    const bool explained = !_introduction || _introduction->explained();

    if (_lockedStateGroup) _lockedStateGroup->SetActive(locked);
    if (locked && _lockedStateGroup) {
        const int chapter = lockedChapter();
        if (chapter < 0) log()->Error("Unable to find Hideout unlock in Player's Journey! Check setup.");
        if (_lockedStateLabel1) _lockedStateLabel1->setText(Text("HideoutLockedDescriptionUnlocksIn"));
        if (_lockedStateLabel2)
            _lockedStateLabel2->setText(
                Vellgate::Core::Util::StringExtensions::Format(Text("HideoutLockedUnlockChapter"), chapter));
        if (_lockedStateLabel3) _lockedStateLabel3->setText(Text("HideoutName"));
    }
    // Alpha 0 hides the buttons until the end of the introduction fades them in.
    if (_roomButtonGroup) _roomButtonGroup->setAlpha(explained ? 1.0f : 0.0f);

    // Cleared first, so that a missing template or render leaves null and not a pointer from an
    // earlier enable.
    _hideoutInstance = nullptr;
    _facadeInstance = nullptr;
    if (_hideoutRender && _hideoutModelTemplate) {
        Engine::SceneObject* model = _hideoutRender->InstantiateAndAddObject(
            *_hideoutModelTemplate->sceneObject(),
            explained ? &_hideoutModelTransformSetup : &_hideoutModelIntroductionTransformSetup);
        _hideoutInstance = model ? model->GetComponent<HideoutMenu::HideoutModelReferences>() : nullptr;
    }

    // Brings the state machines up to date before the applicators below receive them.
    UpdateRoomStates();
    if (_roomStore && _hideoutInstance) {
        const auto& rooms = _roomStore->allRooms();
        const auto references = _hideoutInstance->rooms();
        // References are indexed by the store's order, so the model needs one for each room.
        for (std::size_t i = 0; i < rooms.size(); ++i)
            if (rooms[i] && references[i]->_effectsStateApplicator)
                references[i]->_effectsStateApplicator->setEffectsStateMachine(&rooms[i]->effectsStateMachine());
    }

    if (explained) {
        // Each button gets its start delay and returns the one for the next: if the first returned
        // 0.5, the second would start from 0.5. Missing buttons leave the delay as it is.
        float delay = 0.0f;
        for (HideoutMenu::HideoutRoomButton* button : _allButtons)
            if (button) delay = button->RefreshView(delay);
    } else if (_hideoutInstance && _hideoutFacadeModelTemplate) {
        // As a child of the model, the facade is carried along by the flight.
        if (Engine::SceneManager* scenes = Engine::SceneManager::active())
            _facadeInstance = scenes->Instantiate(*_hideoutFacadeModelTemplate, _hideoutInstance->transform());
        // The page fades its own copy, so the designer's material keeps its colour. The copy is
        // made once and reused by later enables.
        if (!_facadeInstanceMaterial)
            _facadeInstanceMaterial = _hideoutFacadeMaterial
                                          ? std::make_shared<Engine::Material>(*_hideoutFacadeMaterial)
                                          : std::make_shared<Engine::Material>();
        // An earlier flight may have left the reused copy partly or fully transparent.
        _facadeInstanceMaterial->setColor(Engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
        if (_facadeInstance) {
            std::vector<Engine::MeshRenderer*> renderers;
            _facadeInstance->GetComponentsInChildren(renderers, true);
            // With one material on all renderers, a single alpha tween fades the whole facade.
            for (Engine::MeshRenderer* renderer : renderers)
                renderer->setSharedMaterial(_facadeInstanceMaterial);
        }
    }

    if (sceneObject()->activeInHierarchy()) {
        // The old handle is stopped before it is overwritten; otherwise its loop could go on
        // beside the new one.
        StopRoutine(_updateRoomStatesRoutine);
        _updateRoomStatesRoutine = StartRoutine(UpdateRoomStatesRoutine());
    }
}

// The instance pointers are only borrowed, so they are reset together with the render's content.
// The conversions and the flight read null as "no model".
void HideoutPage::Disabled() {
    if (_hideoutRender) _hideoutRender->Clear();
    _hideoutInstance = nullptr;
    _facadeInstance = nullptr;
    StopRoutine(_updateRoomStatesRoutine);
    _updateRoomStatesRoutine = {};
}

void HideoutPage::UpdateRoomStates() {
    if (!_roomStore) return;
    for (const auto& room : _roomStore->allRooms())
        if (room) room->UpdateEffectsStateMachine();
}

// The loop has no exit of its own and runs until its handle is stopped.
Engine::Routine HideoutPage::UpdateRoomStatesRoutine() {
    while (true) {
        UpdateRoomStates();
        co_yield Engine::WaitForSecondsRealtime(1.0f);
    }
}

void HideoutPage::GainedFocus() {
    if (_roomService) _roomService->HideoutSeen();
    ExplainHideoutIfNeeded();
}

// Switches navigation and status bar together. ExplainHideoutIfNeeded turns both off and leaves it
// to the callbacks it passes on to turn them back on.
void HideoutPage::SetNavigationAndStatusBar(bool menu) {
    if (auto* main = sceneObject()->GetComponentInParent<IMainScreen>(true))
        main->SetNavigationActive(menu, false, nullptr);
    statusBarManager().SetStatusBarMode(menu ? StatusBarMode::Default : StatusBarMode::None, false, false);
}

// Starts every button at delay 0 and ignores the returned delays, unlike the chained refresh in
// Enabled.
void HideoutPage::RefreshButtons() {
    for (HideoutMenu::HideoutRoomButton* button : _allButtons)
        if (button) button->RefreshView(0.0f);
}

void HideoutPage::ExplainHideoutIfNeeded() {
    if (!_introduction || _introduction->explained()) return;
    // Focus can come back while a sequence is still waiting or playing, and this keeps a second
    // one from being queued. A finished guide does not block, so a later focus can go on to the
    // real introduction.
    if (_currentOnboarding && _currentOnboarding->state() != Core::OnboardingHandle::PlaybackState::Done) return;
    if (hideoutLocked()) return;

    SetNavigationAndStatusBar(false);
    if (!_introduction->characterUnlocked()) {
        // The first function lets the guide ask whether the page has lost focus; the second
        // restores the menu and shows the locked state.
        _currentOnboarding =
            system().QueueOnboardingSequence(_introduction->Guide([this] { return !isFocused(); },
                                                                  [this] {
                                                                      SetNavigationAndStatusBar(true);
                                                                      if (_lockedStateGroup)
                                                                          _lockedStateGroup->SetActive(true);
                                                                  }));
        return;
    }

    _introduction->PayFirstRoomIfNeeded();
    // Null when there is no active tween manager, and it is passed on to the introduction as such.
    std::shared_ptr<Engine::Tween> flight = CreateFlight();
    if (_roomStore)
        for (const auto& room : _roomStore->allRooms())
            if (room) {
                // The rooms are made to look locked for the introduction. Updating each machine at
                // once shows this without waiting for the next pass of the one-second loop.
                room->setForcedVisuallyLocked(true);
                room->UpdateEffectsStateMachine();
            }
    _currentOnboarding = system().QueueOnboardingSequence(_introduction->Introduction(flight, [this] {
        SetNavigationAndStatusBar(true);
        if (_roomButtonGroup) {
            Engine::CanvasGroup* group = _roomButtonGroup;
            if (Engine::TweenManager* tweens = Engine::TweenManager::active()) {
                // Ends an earlier fade on the same group, so that two tweens do not write its
                // alpha in turn.
                tweens->Kill(group);
                tweens
                    ->To<float>([group] { return group->alpha(); }, [group](float a) { group->setAlpha(a); }, 1.0f,
                                _hideoutRoomButtonsFadeInDuration)
                    ->SetTarget(group)
                    .SetLink(group->sceneObject());
            } else {
                // Without tweens the buttons appear at once; they would otherwise stay at the
                // alpha 0 set by Enabled.
                group->setAlpha(1.0f);
            }
        }
        // Enabled skips the buttons while the introduction is pending, so they are brought up to
        // date here.
        RefreshButtons();
    }));
}

// Builds the flight as a sequence: the move from introduction pose to final pose, the facade's
// fade laid over it, and a last step that switches the facade off. It is returned paused, so that
// the introduction can choose when it plays.
std::shared_ptr<Engine::Tween> HideoutPage::CreateFlight() {
    Engine::TweenManager* tweens = Engine::TweenManager::active();
    if (!tweens) return nullptr;
    const float duration = _hideoutIntroTweenDuration;
    std::shared_ptr<Engine::Sequence> flight = tweens->CreateSequence();
    // The instance may be cleared by a disable while the flight waits.
    auto pose = std::make_shared<float>(0.0f);
    // Tweens a single number from 0 to 1, so the ease acts alike on position, rotation and scale.
    // Both functions share ownership of the number, which therefore lives as long as the tween
    // does.
    std::shared_ptr<Engine::Tween> move =
        tweens->To<float>([pose] { return *pose; },
                          [this, pose](float t) {
                              *pose = t;
                              if (_hideoutInstance)
                                  Lerp(_hideoutModelIntroductionTransformSetup, _hideoutModelTransformSetup, t,
                                       *_hideoutInstance->transform());
                          },
                          1.0f, duration);
    move->SetEase(_hideoutIntroEase);
    flight->Append(move);
    // The functions hold the material themselves, so the fade does not depend on the page's
    // pointer. With the defaults of 2.5 s, 0.4 and 0.75, it starts at 1.0 s, lasts 0.875 s and
    // ends at 1.875 s, before the move is over. Without a facade material the flight is the move
    // alone.
    if (std::shared_ptr<Engine::Material> material = _facadeInstanceMaterial) {
        auto fade = tweens->To<float>([material] { return material->color().a; },
                                      [material](float a) {
                                          Engine::Color c = material->color();
                                          c.a = a;
                                          material->setColor(c);
                                      },
                                      0.0f, duration * (_hideoutIntroFadeEnd - _hideoutIntroFadeStart));
        fade->SetEase(Engine::Ease::Linear);
        // Inserted at its own start time to overlap the move; appending it would make it wait for
        // the move's end.
        flight->Insert(duration * _hideoutIntroFadeStart, fade);
    }
    flight->AppendCallback([this] {
        if (_facadeInstance) _facadeInstance->SetActive(false);
    });
    flight->Pause();
    return flight;
}

void HideoutPage::OnLockedStateClicked() {
    // The players' journey popup is not part of the menu yet; the locked
    // state names the chapter instead.
    log()->Warning("The players' journey popup is not available.");
}

// Redirects the copied pointers from the template's objects to the clone's. The model and facade
// templates, the loot parameter and the material are not mapped and stay shared. A new field
// pointing at an object inside the page needs a line here, or the clone would act on the
// template's object.
void HideoutPage::OnCloned(const Engine::CloneMap& map) {
    Page::OnCloned(map);
    _roomButtonGroup = map.Map(_roomButtonGroup);
    _lockedStateGroup = map.Map(_lockedStateGroup);
    _lockedStateLabel1 = map.Map(_lockedStateLabel1);
    _lockedStateLabel2 = map.Map(_lockedStateLabel2);
    _lockedStateLabel3 = map.Map(_lockedStateLabel3);
    _missionButton = map.Map(_missionButton);
    _robotButton = map.Map(_robotButton);
    _researchButton = map.Map(_researchButton);
    _workshopButton = map.Map(_workshopButton);
    _vaultButton = map.Map(_vaultButton);
    _hideoutRender = map.Map(_hideoutRender);
}

} // namespace Vellgate::UI::Menu
