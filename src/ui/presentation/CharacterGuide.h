#pragma once
// A 3D character that slides into view to guide the player, with a speech
// bubble holding a message, an optional title (an empty title hides the
// title label) and optional extra objects (copies of templates placed in
// the bubble). Onboarding steps show, change and hide its message, show
// another character or scale it, and wait for the routine it returns.
// Several guides may exist at once, each with its own default character
// and placement.
//
// Animated calls return the handle of the routine they started on the
// guide, or the one already stored when they start none (an empty handle
// for none). ShowMessage, ShowCharacter and Hide stop the stored routine
// first; ChangeMessage and ScaleCharacter replace the handle without
// stopping it. A guide whose object is not active in the scene starts no
// slide and returns what it has stored (Hide: none).
//
// Hiding clears the guide: message emptied, extra objects destroyed, model
// removed, and the default character and placement back.

#include "engine/base/AnimationCurve.h"
#include "engine/base/Math.h"
#include "engine/reflect/Provider.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Handle.h"
#include "ui/presentation/CharacterAnimation.h"
#include "ui/presentation/TransformSetup.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class CloneMap;
class Label;
class RectTransform;
class SceneObject;
class Tween;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Crew {
class CharacterData;
class CharacterParameters;
class ICharacterDataService;
} // namespace Vellgate::Crew

namespace Vellgate::UI::Core {
class IUISound;
class UIPositionTween;
} // namespace Vellgate::UI::Core

namespace Vellgate::UI::Presentation {

class IAssigneePresentation;
class RenderedImage;
class UIAnimatable;

class CharacterGuide : public Engine::Behaviour {
public:
    // How a character's data is drawn in the UI (null: the character has
    // no UI presentation, and the guide shows no model for it).
    using PresentationOf = std::function<IAssigneePresentation*(Crew::CharacterData&)>;

    // Designer data.
    Core::UIPositionTween* _positionTween = nullptr;
    RenderedImage* _characterRender = nullptr;
    Crew::CharacterParameters* _character = nullptr;
    TransformSetup _transformSetup;
    TransformSetup _transformSetupDefeated;
    Engine::Label* _speechBubbleLabel = nullptr;
    Engine::Label* _speechBubbleTitle = nullptr;
    Engine::RectTransform* _speechBubbleRoot = nullptr;
    Engine::RectTransform* _speechBubbleContent = nullptr;
    float _speechBubbleAnimationTime = 0.3f;
    Engine::AnimationCurve _speechBubbleAnimationCurveIn = Engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    Engine::AnimationCurve _speechBubbleAnimationCurveOut = Engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    // UI sound definitions by name; empty: silent.
    std::string _slideInAudio;
    std::string _slideOutAudio;
    CharacterAnimation _characterAnimation = CharacterAnimation::Steady;

    Engine::RoutineHandle ShowMessage(const std::string& message, const std::string& title, bool instant,
                                      const std::vector<Engine::SceneObject*>& objectsToAdd);
    Engine::RoutineHandle ChangeMessage(const std::string& message, const std::string& title, bool instant,
                                        const std::vector<Engine::SceneObject*>& objectsToAdd);
    // customCharacter and customTransformSetup may be null (the current or
    // default character, the guide's own placement).
    Engine::RoutineHandle ShowCharacter(IAssigneePresentation* customCharacter,
                                        const TransformSetup* customTransformSetup, bool instant);
    Engine::RoutineHandle ScaleCharacter(Engine::Vector3 scale, bool instant);
    Engine::RoutineHandle Hide(bool instant);
    // The idle used from the next model on.
    void SetAnimation(CharacterAnimation anim) { _characterAnimation = anim; }
    // Stops a routine this guide started (the onboarding steps stop their
    // own before jumping to the end).
    void StopAnimation(Engine::RoutineHandle handle);

    bool isAnimating() const { return _animationRoutine.IsRunning(); }
    IAssigneePresentation* currentShownAssignee() const { return _currentShownAssignee; }
    UIAnimatable* characterObject() const;
    int addedObjectCount() const;
    const TransformSetup& transformSetup() const { return _transformSetup; }

    static void InitializeType(Engine::Provider<Crew::ICharacterDataService> characterDataService);
    // How characters are drawn in the UI; until one is given, guides show
    // no model for a character of their own.
    static void SetPresentationOf(PresentationOf presentationOf);
    static void ResetTypeForTests();
    // The UI presentation of a character through the installed lookup (null
    // without one).
    static IAssigneePresentation* PresentationOfCharacter(Crew::CharacterData& character);
    static void Reflect(Engine::TypeBuilder<CharacterGuide>& t);
    std::unique_ptr<Engine::Component> Clone() const override;
    void OnCloned(const Engine::CloneMap& map) override;

protected:
    void Awake() override;

private:
    void DoShowCharacter();
    void WriteBubble(const std::string& message, const std::string& title);
    void AddObjects(const std::vector<Engine::SceneObject*>& objectsToAdd);
    void DestroyAddedObjects();
    std::shared_ptr<Engine::Tween> ScaleBubble(float to, const Engine::AnimationCurve& curve);
    void StopBubbleTweens();
    void SetBubbleScale(float value);
    void ClearGuide();
    IAssigneePresentation* DefaultCharacter() const;
    void PlaySound(const std::shared_ptr<Core::IUISound>& sound);
    Engine::Routine SlideIn(bool withBubble);
    Engine::Routine ChangeBubble(std::string message, std::string title, std::vector<Engine::SceneObject*> objects);
    Engine::Routine ScaleRoutine(Engine::Vector3 scale);
    Engine::Routine SlideOut();

    std::vector<Engine::Handle<Engine::SceneObject>> _addedObjects;
    Engine::RoutineHandle _animationRoutine;
    Engine::Handle<UIAnimatable> _characterObject;
    std::shared_ptr<Core::IUISound> _slideInAudioInstance;
    std::shared_ptr<Core::IUISound> _slideOutAudioInstance;
    std::optional<TransformSetup> _defaultTransformSetup;
    IAssigneePresentation* _currentShownAssignee = nullptr;
    bool _shownChosen = false;
};

} // namespace Vellgate::UI::Presentation
