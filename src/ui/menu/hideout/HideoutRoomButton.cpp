/*
 * Drives one room's button from the room's unlock state, its breadcrumb and its taps. Init binds
 * the room and screen slot, subscribes and refreshes once; later RefreshView calls may start the
 * unlock sequence, whose last step refreshes again to show the open state. The active flags of the
 * scene objects serve as shared state: the refresh and the breadcrumb handler both write them, and
 * the edge glow is worked out from them afterwards. The journey provider is shared by all buttons.
 */
#include "ui/menu/hideout/HideoutRoomButton.h"

#include "core/logging/Log.h"
#include "core/util/StringExtensions.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "hideout/HideoutRoom.h"
#include "liveops/progression/IPlayersJourneyService.h"
#include "localization/IStrings.h"
#include "ui/core/HideoutRoomScreen.h"
#include "ui/core/IUISystem.h"
#include "ui/core/ScreenResources.h"
#include "ui/core/View.h"
#include "ui/core/ViewServices.h"
#include "ui/menu/Breadcrumb.h"
#include "ui/menu/IMainScreen.h"
#include "ui/menu/hideout/JourneyChapter.h"

namespace Vellgate::UI::Menu::HideoutMenu {

namespace {

Engine::Provider<LiveOps::Progression::IPlayersJourneyService> playersJourneyProvider;

void SetActive(Engine::SceneObject* object, bool active) {
    if (object) object->SetActive(active);
}

// Reads the object's own flag; a missing object counts as hidden.
bool Shown(const Engine::SceneObject* object) { return object && object->activeSelf(); }

void SetText(Engine::Label* label, std::string text) {
    if (label) label->setText(std::move(text));
}

void SetAlpha(Engine::CanvasGroup* group, float alpha) {
    if (group) group->setAlpha(alpha);
}

// Fades group from 0 to 1 over duration on the active tween manager (at
// once without one).
void FadeIn(Engine::CanvasGroup* group, float duration) {
    if (!group) return;
    Engine::TweenManager* tweens = Engine::TweenManager::active();
    group->setAlpha(0.0f);
    if (!tweens || duration <= 0.0f) {
        group->setAlpha(1.0f);
        return;
    }
    // Ends an earlier fade on this group, found by the target set below, so that two tweens don't
    // write the same alpha.
    tweens->Kill(group);
    tweens->To<float>([group] { return group->alpha(); }, [group](float a) { group->setAlpha(a); }, 1.0f, duration)
        ->SetTarget(group)
        .SetLink(group->sceneObject());
}

} // namespace

// The room, subscriptions, effect flags and sequence stay at their defaults, so a copy needs its
// own Init. A new designer field has to be added to this list, or copies fall back to its default
// value.
HideoutRoomButton::HideoutRoomButton(const HideoutRoomButton& other)
    : Engine::Behaviour(other), _thisButton(other._thisButton), _lockedOverlay(other._lockedOverlay),
      _callToActionOverlay(other._callToActionOverlay), _lockedStateGroup(other._lockedStateGroup),
      _unlockedStateGroup(other._unlockedStateGroup), _newRoomGroup(other._newRoomGroup),
      _roomInfoGroup(other._roomInfoGroup), _edgeGlow(other._edgeGlow),
      _lockedDescriptionPre(other._lockedDescriptionPre), _lockedDescriptionPost(other._lockedDescriptionPost),
      _lockedRoomLabel(other._lockedRoomLabel), _newRoomLabel(other._newRoomLabel), _roomInfoName(other._roomInfoName),
      _roomLevelLabel(other._roomLevelLabel), _newRoomCanvasGroup(other._newRoomCanvasGroup),
      _lockedOverlayCanvasGroup(other._lockedOverlayCanvasGroup), _roomInfoCanvasGroup(other._roomInfoCanvasGroup),
      _unlockType(other._unlockType), _breadcrumb(other._breadcrumb),
      _callToActionParameters(other._callToActionParameters), _newUnlockParameters(other._newUnlockParameters),
      _unlockingReward(other._unlockingReward), _unlockEffectApexTime(other._unlockEffectApexTime),
      _newRoomFadeInDuration(other._newRoomFadeInDuration), _effectInitialDelay(other._effectInitialDelay),
      _edgeGlowFadeInDuration(other._edgeGlowFadeInDuration) {}

HideoutRoomButton::~HideoutRoomButton() { KillUnlockEffect(); }

void HideoutRoomButton::OnDestroy() { KillUnlockEffect(); }

// The sequence's callbacks capture this button and its overlay, so OnDestroy and the destructor
// both end it here. A second call finds the pointer empty and does nothing.
void HideoutRoomButton::KillUnlockEffect() {
    if (_unlockSequence) _unlockSequence->Kill();
    _unlockSequence.reset();
}

// An empty key gives empty text without a lookup; a key with no translation is shown as it is.
std::string HideoutRoomButton::Text(const std::string& key) {
    if (key.empty()) return {};
    return Core::View::strings().Get(key).value_or(key);
}

void HideoutRoomButton::Init(Vellgate::Hideout::HideoutRoom* room, std::string screenSlot) {
    _hideoutRoom = room;
    _screenSlot = std::move(screenSlot);
    if (_thisButton) _clicked = _thisButton->onClick().Subscribe([this] { OnPressed(); });
    SetActive(_callToActionOverlay, false);
    if (_breadcrumb)
        _breadcrumbChanged = _breadcrumb->onBreadcrumbChanged().Subscribe(
            [this](bool active, BreadcrumbTemplateParameters* parameters) { OnBreadcrumbChanged(active, parameters); });
    SetText(_newRoomLabel, Text("NewRoom"));
    SetText(_roomInfoName, room ? Text(room->displayNameKeyShort()) : std::string());
    RefreshView(0.0f);
    // Set after the first refresh on purpose: that refresh shows a newly unlocked room as open and
    // leaves _playedUnlockEffect false, so the next one can still run the effect.
    _allowUnlockEffect = true;
}

// The fallback of 1 also covers a missing provider, a null service and an unset reward.
int HideoutRoomButton::StoryChapter() const {
    const auto journey = playersJourneyProvider ? playersJourneyProvider() : nullptr;
    return SingleChapterRewarding(journey.get(), _unlockingReward).value_or(1);
}

float HideoutRoomButton::RefreshView(float unlockAnimDelay) {
    if (!_hideoutRoom) return unlockAnimDelay;
    const bool unlocked = _hideoutRoom->isUnlocked();
    const bool fresh = _hideoutRoom->isNewlyUnlocked();
    // While the effect is pending, open is false although the room is unlocked, so the button
    // keeps its locked look until the apex.
    const bool play = fresh && _allowUnlockEffect && !_playedUnlockEffect;
    const bool open = unlocked && !play;

    SetActive(_lockedOverlay, !open);
    SetActive(_lockedStateGroup, !open);
    SetActive(_newRoomGroup, fresh && open);
    // Depends on the line before: the new-room group replaces the unlocked group. Without a
    // new-room group the unlocked one is shown for a fresh room too.
    SetActive(_unlockedStateGroup, open && !Shown(_newRoomGroup));
    SetActive(_roomInfoGroup, open);

    const int level = _hideoutRoom->currentLevel();
    // Tests unlocked rather than open, so the level label is already filled in while the effect
    // still holds the button in its locked look.
    const bool showLevel = unlocked && level > 0;
    if (_roomLevelLabel) {
        _roomLevelLabel->sceneObject()->SetActive(showLevel);
        if (showLevel)
            _roomLevelLabel->setText(Vellgate::Core::Util::StringExtensions::Format(Text("LevelFormat"), level));
    }

    bool pressable = true;
    // Also runs for a room whose effect is starting. A Milestone or Internal button is therefore
    // not pressable until the refresh at the apex takes the open path.
    if (!open) {
        SetText(_lockedRoomLabel, Text(_hideoutRoom->displayNameKeyShort()));
        switch (_unlockType) {
        case HideoutRoomUnlockType::Story:
            SetText(_lockedDescriptionPost,
                    Vellgate::Core::Util::StringExtensions::Format(Text("HideoutLockedUnlockChapter"), StoryChapter()));
            SetText(_lockedDescriptionPre, Text("HideoutLockedDescriptionUnlocksIn"));
            break;
        case HideoutRoomUnlockType::Milestone:
            SetText(_lockedDescriptionPost, Text("HideoutLockedUnlockMilestone"));
            SetText(_lockedDescriptionPre, Text("HideoutLockedDescriptionToUnlocks"));
            pressable = false;
            break;
        case HideoutRoomUnlockType::Internal:
            // Undoes the activation above; the locked overlay itself stays on.
            SetActive(_lockedStateGroup, false);
            pressable = false;
            break;
        }
    }
    if (_thisButton) _thisButton->setInteractable(pressable);
    // Has to follow the group changes, since the glow is derived from their active flags.
    RefreshEdgeGlow();

    if (play) {
        // Holds the room's own effects in the locked state to match the button; the apex releases
        // them. The state machine is updated after each change of the flag.
        _hideoutRoom->setForcedVisuallyLocked(true);
        _hideoutRoom->UpdateEffectsStateMachine();
        // Marked at the start, so that the refresh at the apex takes the open path instead of
        // starting the effect again.
        _playedUnlockEffect = true;
        // With the default timings, two fresh rooms refreshed in a row from delay 0 start at 0.6 s
        // and 0.8 s and reach their apex at 1.1 s and 1.3 s; the next button receives 0.4.
        _unlockEffectStart = _effectInitialDelay + unlockAnimDelay;
        KillUnlockEffect();
        if (Engine::TweenManager* tweens = Engine::TweenManager::active()) {
            _unlockSequence = tweens->CreateSequence();
            _unlockSequence->AppendInterval(_unlockEffectStart);
            if (Engine::CanvasGroup* overlay = _lockedOverlayCanvasGroup) {
                overlay->setAlpha(1.0f);
                _unlockSequence->Append(tweens->To<float>([overlay] { return overlay->alpha(); },
                                                          [overlay](float a) { overlay->setAlpha(a); }, 0.0f,
                                                          _unlockEffectApexTime));
            } else {
                // Without an overlay to fade, the same time still passes, so the apex comes at the
                // same moment.
                _unlockSequence->AppendInterval(_unlockEffectApexTime);
            }
            _unlockSequence->AppendCallback([this] { OnUnlockEffectApex(); });
        } else {
            // Without a tween manager the apex runs inside this call, nested refresh included, and
            // the button is already open on return.
            OnUnlockEffectApex();
        }
        return unlockAnimDelay + 0.2f;
    }
    _hideoutRoom->setForcedVisuallyLocked(false);
    _hideoutRoom->UpdateEffectsStateMachine();
    return unlockAnimDelay;
}

// Runs as the last step of the sequence, or directly without tweens. The refresh comes before the
// fades because it activates the groups they fade in.
void HideoutRoomButton::OnUnlockEffectApex() {
    _unlockSequence.reset();
    RefreshView(0.0f);
    FadeIn(_newRoomCanvasGroup, _newRoomFadeInDuration);
    FadeIn(_roomInfoCanvasGroup, _newRoomFadeInDuration);
    if (_hideoutRoom) {
        _hideoutRoom->setForcedVisuallyLocked(false);
        _hideoutRoom->UpdateEffectsStateMachine();
    }
}

bool HideoutRoomButton::edgeGlowShown() const { return _edgeGlow && _edgeGlow->sceneObject()->activeSelf(); }

void HideoutRoomButton::RefreshEdgeGlow() {
    if (!_edgeGlow) return;
    const bool glow = !Shown(_lockedOverlay) && (Shown(_callToActionOverlay) || Shown(_newRoomGroup));
    Engine::SceneObject* object = _edgeGlow->sceneObject();
    // The fade starts only when the glow goes from hidden to shown; a refresh while it is already
    // shown leaves the alpha alone.
    if (glow && !object->activeSelf()) {
        Engine::Image* image = _edgeGlow;
        Engine::Color start = image->color();
        start.a = 0.0f;
        image->setColor(start);
        if (Engine::TweenManager* tweens = Engine::TweenManager::active()) {
            tweens->Kill(image);
            tweens
                ->To<float>([image] { return image->color().a; },
                            [image](float a) {
                                // Reads the colour anew at each step, so the fade changes the
                                // alpha and keeps any tint set meanwhile.
                                Engine::Color c = image->color();
                                c.a = a;
                                image->setColor(c);
                            },
                            1.0f, _edgeGlowFadeInDuration)
                ->SetTarget(image)
                .SetLink(object);
        }
    }
    object->SetActive(glow);
}

void HideoutRoomButton::OnBreadcrumbChanged(bool active, BreadcrumbTemplateParameters* parameters) {
    // Parameters are told apart by address, so the breadcrumb must report the very objects this
    // button's fields point to.
    if (parameters && parameters == _newUnlockParameters && _hideoutRoom && _hideoutRoom->isUnlocked()) {
        SetAlpha(_newRoomCanvasGroup, 1.0f);
        SetActive(_newRoomGroup, true);
        if (_newRoomLabel) _newRoomLabel->sceneObject()->SetActive(_hideoutRoom->isNewlyUnlocked());
    }
    // Worked out after the new-room group is updated, because the call to action gives way to it
    // and to the locked overlay. Null parameters hide it.
    SetActive(_callToActionOverlay, active && parameters && parameters == _callToActionParameters &&
                                        !Shown(_newRoomGroup) && !Shown(_lockedOverlay));
    RefreshEdgeGlow();
}

void HideoutRoomButton::OnPressed() {
    if (!_hideoutRoom) return;
    if (_hideoutRoom->isUnlocked()) {
        Core::HideoutRoomScreen* screen = FindScreen();
        // Leaves before the navigation is switched off, so a missing screen doesn't strand the
        // player without the bar.
        if (!screen) {
            Vellgate::Core::Logging::Log::Create("HideoutRoomButton")
                ->Warning("No room screen in the slot \"" + _screenSlot + "\".", sceneObject());
            return;
        }
        if (auto* main = sceneObject()->GetComponentInParent<IMainScreen>(true))
            main->SetNavigationActive(false, false, nullptr);
        screen->Show();
    }
    // A locked story room points at the players' journey, whose popup is
    // not part of the menu yet.
}

// Null for an empty slot name, an unbound slot, or a bound screen of another type.
Core::HideoutRoomScreen* HideoutRoomButton::FindScreen() const {
    if (_screenSlot.empty()) return nullptr;
    Core::ScreenResources& screens = Core::View::system().screens();
    // A bound slot's template is handed to its instance when the screen is
    // first made (at the preload), so the binding alone says it is there.
    if (!screens.IsBound(_screenSlot)) return nullptr;
    return dynamic_cast<Core::HideoutRoomScreen*>(screens.TryGetBound(_screenSlot));
}

// Buttons ask the provider at each refresh of a locked Story room, so a text already set keeps its
// old chapter until the next refresh.
void HideoutRoomButton::InitializeType(Engine::Provider<LiveOps::Progression::IPlayersJourneyService> playersJourney) {
    playersJourneyProvider = std::move(playersJourney);
}

void HideoutRoomButton::ResetTypeForTests() { playersJourneyProvider = {}; }

// Remaps the scene pointers copied by the constructor. The breadcrumb parameters and the reward
// are left as they are, since they are matched by address against objects from outside the button.
void HideoutRoomButton::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    _thisButton = map.Map(_thisButton);
    _lockedOverlay = map.Map(_lockedOverlay);
    _callToActionOverlay = map.Map(_callToActionOverlay);
    _lockedStateGroup = map.Map(_lockedStateGroup);
    _unlockedStateGroup = map.Map(_unlockedStateGroup);
    _newRoomGroup = map.Map(_newRoomGroup);
    _roomInfoGroup = map.Map(_roomInfoGroup);
    _edgeGlow = map.Map(_edgeGlow);
    _lockedDescriptionPre = map.Map(_lockedDescriptionPre);
    _lockedDescriptionPost = map.Map(_lockedDescriptionPost);
    _lockedRoomLabel = map.Map(_lockedRoomLabel);
    _newRoomLabel = map.Map(_newRoomLabel);
    _roomInfoName = map.Map(_roomInfoName);
    _roomLevelLabel = map.Map(_roomLevelLabel);
    _newRoomCanvasGroup = map.Map(_newRoomCanvasGroup);
    _lockedOverlayCanvasGroup = map.Map(_lockedOverlayCanvasGroup);
    _roomInfoCanvasGroup = map.Map(_roomInfoCanvasGroup);
    _breadcrumb = map.Map(_breadcrumb);
}

} // namespace Vellgate::UI::Menu::HideoutMenu
