/*
 * Runs the guide's slides, bubble and model through a few coroutines that share one stored handle,
 * _animationRoutine. The public calls either apply the end state at once or start SlideIn,
 * ChangeBubble, ScaleRoutine or SlideOut, and each of these empties the handle when it finishes.
 * Both ways of showing go through DoShowCharacter, which builds the model afresh, and both ways of
 * hiding end in ClearGuide. The character service and the presentation lookup are static and
 * shared by all guides, so they are installed before a guide can resolve its default character.
 */
#include "ui/presentation/CharacterGuide.h"

#include "crew/CharacterParameters.h"
#include "crew/ICharacterDataService.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/routines/WaitForSeconds.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"
#include "ui/core/IUISound.h"
#include "ui/core/UIPositionTween.h"
#include "ui/presentation/IAssigneePresentation.h"
#include "ui/presentation/OnboardingWidgets.h"
#include "ui/presentation/RenderedImage.h"
#include "ui/presentation/UIAnimatable.h"

namespace Vellgate::UI::Presentation {

namespace {

constexpr float ChangeMessagePause = 0.2f;
constexpr float ScaleCharacterDuration = 0.2f;
// The bubble is not closed all the way while its text changes.
constexpr float ChangeMessageClosedScale = 0.001f;

Engine::Provider<Crew::ICharacterDataService>& CharacterDataServiceProvider() {
    static Engine::Provider<Crew::ICharacterDataService> provider;
    return provider;
}

CharacterGuide::PresentationOf& PresentationLookup() {
    static CharacterGuide::PresentationOf lookup;
    return lookup;
}

} // namespace

void CharacterGuide::InitializeType(Engine::Provider<Crew::ICharacterDataService> characterDataService) {
    CharacterDataServiceProvider() = std::move(characterDataService);
}

void CharacterGuide::SetPresentationOf(PresentationOf presentationOf) {
    PresentationLookup() = std::move(presentationOf);
}

// With both emptied, DefaultCharacter gives null, and a guide without a custom character shows no
// model.
void CharacterGuide::ResetTypeForTests() {
    CharacterDataServiceProvider() = nullptr;
    PresentationLookup() = nullptr;
}

// The placement is saved here, before ShowCharacter can overwrite _transformSetup, so that
// ClearGuide can bring it back. The sounds are made once and then kept.
void CharacterGuide::Awake() {
    SetBubbleScale(0.0f);
    if (!_slideInAudioInstance) _slideInAudioInstance = CreateWidgetSound(_slideInAudio);
    if (!_slideOutAudioInstance) _slideOutAudioInstance = CreateWidgetSound(_slideOutAudio);
    _defaultTransformSetup = _transformSetup;
}

UIAnimatable* CharacterGuide::characterObject() const { return _characterObject.get(); }

// Counts the handles that still lead to an object, so a copy destroyed elsewhere no longer counts
// although its entry is still in the list.
int CharacterGuide::addedObjectCount() const {
    int count = 0;
    for (const auto& object : _addedObjects)
        if (object) ++count;
    return count;
}

void CharacterGuide::StopAnimation(Engine::RoutineHandle handle) {
    if (handle) StopRoutine(handle);
}

IAssigneePresentation* CharacterGuide::PresentationOfCharacter(Crew::CharacterData& character) {
    auto& lookup = PresentationLookup();
    return lookup ? lookup(character) : nullptr;
}

// Goes from the designer's character to its id, from the id to the service's data, and from there
// to the presentation. A missing character, provider, lookup or service gives null, which callers
// take as "no model".
IAssigneePresentation* CharacterGuide::DefaultCharacter() const {
    if (!_character) return nullptr;
    auto& provider = CharacterDataServiceProvider();
    auto& lookup = PresentationLookup();
    if (!provider || !lookup) return nullptr;
    std::shared_ptr<Crew::ICharacterDataService> service = provider();
    if (!service) return nullptr;
    return lookup(service->Get(_character->id()));
}

void CharacterGuide::DoShowCharacter() {
    // The flag tells "not chosen yet" from "chosen, but there is none", which a null pointer alone
    // can't. The default is thus looked up at the first show, not in Awake, when the service may
    // not be installed yet.
    if (!_shownChosen) {
        _currentShownAssignee = DefaultCharacter();
        _shownChosen = true;
    }
    // The old model goes before the checks below, so a character without a presentation or
    // template leaves the image empty instead of showing the previous one.
    if (_characterObject && _characterRender) _characterRender->Clear();
    _characterObject = nullptr;
    if (!_currentShownAssignee || !_characterRender) return;
    UIAnimatable* model = _currentShownAssignee->uiTemplate();
    Engine::SceneManager* scenes = Engine::SceneManager::active();
    if (!model || !scenes) return;
    UIAnimatable* instance = scenes->Instantiate(*model);
    // Steady and Still share _transformSetup, which a custom placement from ShowCharacter
    // overwrites. Defeated has a placement of its own that a custom one doesn't touch.
    const TransformSetup* placement = nullptr;
    switch (_characterAnimation) {
    case CharacterAnimation::Still:
        instance->PlayStillIdleAnimation();
        placement = &_transformSetup;
        break;
    case CharacterAnimation::Defeated:
        instance->PlayDefeatedIdleAnimation();
        placement = &_transformSetupDefeated;
        break;
    case CharacterAnimation::Steady:
        instance->PlaySteadyIdleAnimation();
        placement = &_transformSetup;
        break;
    }
    _characterRender->AddObject(instance->sceneObject(), placement);
    _characterObject = instance;
}

void CharacterGuide::WriteBubble(const std::string& message, const std::string& title) {
    if (_speechBubbleLabel) _speechBubbleLabel->setText(message);
    if (_speechBubbleTitle) {
        _speechBubbleTitle->setEnabled(!title.empty());
        if (!title.empty()) _speechBubbleTitle->setText(title);
    }
}

// Appends to the copies already in the bubble; ChangeMessage runs DestroyAddedObjects first to
// replace them. Null templates are skipped, and each copy is activated because its template may be
// inactive.
void CharacterGuide::AddObjects(const std::vector<Engine::SceneObject*>& objectsToAdd) {
    Engine::SceneManager* scenes = Engine::SceneManager::active();
    if (!scenes) return;
    for (Engine::SceneObject* templateObject : objectsToAdd) {
        if (!templateObject) continue;
        Engine::SceneObject* copy = scenes->Instantiate(*templateObject, _speechBubbleContent);
        copy->SetActive(true);
        _addedObjects.emplace_back(copy);
    }
}

void CharacterGuide::DestroyAddedObjects() {
    for (auto& handle : _addedObjects) {
        if (Engine::SceneObject* object = handle.get()) {
            // Switched off first, so that the copy is out of sight at once, whenever the
            // destruction takes effect.
            object->SetActive(false);
            Engine::Object::Destroy(object);
        }
    }
    _addedObjects.clear();
}

void CharacterGuide::SetBubbleScale(float value) {
    if (_speechBubbleRoot) _speechBubbleRoot->setLocalScale(Engine::Vector3(value));
}

// Ends the tweens whose target is the bubble root. The one started by ScaleRoutine has the
// render's transform as its target.
void CharacterGuide::StopBubbleTweens() {
    if (Engine::TweenManager* tweens = Engine::TweenManager::active(); tweens && _speechBubbleRoot)
        tweens->Kill(static_cast<Engine::Transform*>(_speechBubbleRoot));
}

// The result may be null, so the routines test it before they yield it.
std::shared_ptr<Engine::Tween> CharacterGuide::ScaleBubble(float to, const Engine::AnimationCurve& curve) {
    return ScaleWidget(_speechBubbleRoot, to, _speechBubbleAnimationTime, curve);
}

void CharacterGuide::PlaySound(const std::shared_ptr<Core::IUISound>& sound) {
    if (sound) sound->Play();
}

Engine::RoutineHandle CharacterGuide::ShowMessage(const std::string& message, const std::string& title, bool instant,
                                                  const std::vector<Engine::SceneObject*>& objectsToAdd) {
    WriteBubble(message, title);
    AddObjects(objectsToAdd);
    // The instant path leaves a running routine alone and returns its handle, so a caller that
    // jumps to the end stops that routine first with StopAnimation.
    if (instant) {
        DoShowCharacter();
        if (_positionTween) _positionTween->SetState(true, true);
        SetBubbleScale(1.0f);
        return _animationRoutine;
    }
    // Two slides at once would drive the same position tween. The handle is emptied as well, so an
    // inactive guide returns an empty one instead of the stopped routine's.
    StopRoutine(_animationRoutine);
    _animationRoutine = {};
    if (sceneObject()->activeInHierarchy()) _animationRoutine = StartRoutine(SlideIn(true));
    return _animationRoutine;
}

Engine::Routine CharacterGuide::SlideIn(bool withBubble) {
    DoShowCharacter();
    if (_positionTween) _positionTween->SetState(true, false);
    PlaySound(_slideInAudioInstance);
    // Checks the position tween once a frame, so the bubble opens only after the character has
    // arrived. Without a position tween there is no wait.
    while (_positionTween && _positionTween->isAnimating())
        co_yield nullptr;
    if (withBubble) {
        if (auto tween = ScaleBubble(1.0f, _speechBubbleAnimationCurveIn)) co_yield tween;
    }
    _animationRoutine = {};
}

Engine::RoutineHandle CharacterGuide::ChangeMessage(const std::string& message, const std::string& title, bool instant,
                                                    const std::vector<Engine::SceneObject*>& objectsToAdd) {
    if (instant) {
        WriteBubble(message, title);
        DestroyAddedObjects();
        AddObjects(objectsToAdd);
        return _animationRoutine;
    }
    _animationRoutine = StartRoutine(ChangeBubble(message, title, objectsToAdd));
    return _animationRoutine;
}

// The arguments are taken by value because the routine runs on after ChangeMessage has returned,
// when references to its arguments could dangle. The vector's copy still holds plain pointers, so
// the templates must live until AddObjects has run. With the default bubble time the change takes
// about 0.8 s: 0.3 to close, 0.2 of pause and 0.3 to open.
Engine::Routine CharacterGuide::ChangeBubble(std::string message, std::string title,
                                             std::vector<Engine::SceneObject*> objects) {
    if (auto tween = ScaleBubble(ChangeMessageClosedScale, _speechBubbleAnimationCurveOut)) co_yield tween;
    // Text and extras are swapped while the bubble is at its smallest, so the player doesn't see
    // them change.
    WriteBubble(message, title);
    DestroyAddedObjects();
    AddObjects(objects);
    co_yield Engine::WaitForSeconds(ChangeMessagePause);
    if (auto tween = ScaleBubble(1.0f, _speechBubbleAnimationCurveIn)) co_yield tween;
    _animationRoutine = {};
}

// The bubble is emptied and shut at once, even when the character slides in. A custom character
// stays the guide's choice for later shows until another is given or the guide is cleared. Its
// pointer is kept, so it must stay valid that long.
Engine::RoutineHandle CharacterGuide::ShowCharacter(IAssigneePresentation* customCharacter,
                                                    const TransformSetup* customTransformSetup, bool instant) {
    if (_speechBubbleLabel) _speechBubbleLabel->setText(std::string());
    if (_speechBubbleTitle) _speechBubbleTitle->setText(std::string());
    SetBubbleScale(0.0f);
    if (customCharacter) {
        _currentShownAssignee = customCharacter;
        _shownChosen = true;
    }
    // Overwrites the working placement; the guide's own one stays in _defaultTransformSetup.
    if (customTransformSetup) _transformSetup = *customTransformSetup;
    if (instant) {
        DoShowCharacter();
        if (_positionTween) _positionTween->SetState(true, true);
        return _animationRoutine;
    }
    StopRoutine(_animationRoutine);
    _animationRoutine = {};
    if (sceneObject()->activeInHierarchy()) _animationRoutine = StartRoutine(SlideIn(false));
    return _animationRoutine;
}

Engine::RoutineHandle CharacterGuide::ScaleCharacter(Engine::Vector3 scale, bool instant) {
    if (instant) {
        if (_characterRender) _characterRender->transform()->setLocalScale(scale);
        return _animationRoutine;
    }
    _animationRoutine = StartRoutine(ScaleRoutine(scale));
    return _animationRoutine;
}

// Starts the tween without waiting for it. The routine ends one frame later while the tween runs
// on for its 0.2 s, so waiting for the returned handle doesn't wait for the full scale. Without a
// tween manager the scale is set directly.
Engine::Routine CharacterGuide::ScaleRoutine(Engine::Vector3 scale) {
    Engine::TweenManager* tweens = Engine::TweenManager::active();
    if (_characterRender && tweens) {
        Engine::Transform* target = _characterRender->transform();
        // The tween's functions hold a handle, not the raw pointer, so they can tell when the
        // transform is gone and then leave it alone.
        Engine::Handle<Engine::Transform> handle = target;
        tweens
            ->To<Engine::Vector3>([handle] { return handle ? handle->localScale() : Engine::Vector3(1.0f); },
                                  [handle](Engine::Vector3 value) {
                                      if (handle) handle->setLocalScale(value);
                                  },
                                  scale, ScaleCharacterDuration)
            ->SetTarget(target)
            .SetLink(_characterRender->sceneObject());
    } else if (_characterRender) {
        _characterRender->transform()->setLocalScale(scale);
    }
    co_yield nullptr;
    _animationRoutine = {};
}

// The instant path does in one call what SlideOut spreads over frames: bubble shut, character
// moved out, guide cleared.
Engine::RoutineHandle CharacterGuide::Hide(bool instant) {
    if (instant) {
        StopBubbleTweens();
        SetBubbleScale(0.0f);
        if (_positionTween) _positionTween->SetState(false, true);
        ClearGuide();
        return {};
    }
    StopRoutine(_animationRoutine);
    _animationRoutine = {};
    if (!sceneObject()->activeInHierarchy()) return {};
    _animationRoutine = StartRoutine(SlideOut());
    return _animationRoutine;
}

Engine::Routine CharacterGuide::SlideOut() {
    // A tween still opening the bubble would work against the closing one, as both drive the same
    // scale.
    StopBubbleTweens();
    if (auto tween = ScaleBubble(0.0f, _speechBubbleAnimationCurveOut)) co_yield tween;
    if (_positionTween) _positionTween->SetState(false, false);
    PlaySound(_slideOutAudioInstance);
    while (_positionTween && _positionTween->isAnimating())
        co_yield nullptr;
    // Cleared only after the slide, so the model stays visible while it leaves.
    ClearGuide();
    _animationRoutine = {};
}

void CharacterGuide::ClearGuide() {
    if (_speechBubbleLabel) _speechBubbleLabel->setText(std::string());
    DestroyAddedObjects();
    if (_characterRender) _characterRender->Clear();
    _characterObject = nullptr;
    // The saved placement is empty if Awake hasn't run on this guide. The current one is then
    // taken as the default, since the last line of this method needs a value.
    if (!_defaultTransformSetup) _defaultTransformSetup = _transformSetup;
    _currentShownAssignee = DefaultCharacter();
    // Counts as chosen even when the default is null, so the next show uses this result without
    // another lookup.
    _shownChosen = true;
    _transformSetup = *_defaultTransformSetup;
}

// The copy constructor takes over all members, so state that belongs to the running original is
// reset here. With the handles kept, the clone could destroy the original's extra objects or stop
// its routine. The clone makes its own sounds and saves its own placement in Awake, and picks its
// character at its first show.
std::unique_ptr<Engine::Component> CharacterGuide::Clone() const {
    auto copy = std::unique_ptr<CharacterGuide>(new CharacterGuide(*this));
    copy->_addedObjects.clear();
    copy->_animationRoutine = {};
    copy->_characterObject = nullptr;
    copy->_slideInAudioInstance.reset();
    copy->_slideOutAudioInstance.reset();
    copy->_defaultTransformSetup.reset();
    copy->_currentShownAssignee = nullptr;
    copy->_shownChosen = false;
    return copy;
}

// Maps the pointers to scene parts onto the clone's own. _character isn't mapped, so the clone
// keeps the same character as its source.
void CharacterGuide::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    _positionTween = map.Map(_positionTween);
    _characterRender = map.Map(_characterRender);
    _speechBubbleLabel = map.Map(_speechBubbleLabel);
    _speechBubbleTitle = map.Map(_speechBubbleTitle);
    _speechBubbleRoot = map.Map(_speechBubbleRoot);
    _speechBubbleContent = map.Map(_speechBubbleContent);
}

// Lists the designer data and InitializeType; run-time state such as the routine handle, the added
// objects and the chosen character stays out.
void CharacterGuide::Reflect(Engine::TypeBuilder<CharacterGuide>& t) {
    t.Name("CharacterGuide")
        .Base<Engine::Behaviour>()
        .Method("InitializeType", &CharacterGuide::InitializeType)
        .Field("_positionTween", &CharacterGuide::_positionTween)
        .Field("_characterRender", &CharacterGuide::_characterRender)
        .Field("_character", &CharacterGuide::_character)
        .Field("_transformSetup", &CharacterGuide::_transformSetup)
        .Field("_transformSetupDefeated", &CharacterGuide::_transformSetupDefeated)
        .Field("_speechBubbleLabel", &CharacterGuide::_speechBubbleLabel)
        .Field("_speechBubbleTitle", &CharacterGuide::_speechBubbleTitle)
        .Field("_speechBubbleRoot", &CharacterGuide::_speechBubbleRoot)
        .Field("_speechBubbleContent", &CharacterGuide::_speechBubbleContent)
        .Field("_speechBubbleAnimationTime", &CharacterGuide::_speechBubbleAnimationTime)
        .Field("_speechBubbleAnimationCurveIn", &CharacterGuide::_speechBubbleAnimationCurveIn)
        .Field("_speechBubbleAnimationCurveOut", &CharacterGuide::_speechBubbleAnimationCurveOut)
        .Field("_slideInAudio", &CharacterGuide::_slideInAudio)
        .Field("_slideOutAudio", &CharacterGuide::_slideOutAudio)
        .Field("_characterAnimation", &CharacterGuide::_characterAnimation);
}

} // namespace Vellgate::UI::Presentation
