#pragma once
// What onboarding sequences work on, under the UI root. The input blockers
// are invisible graphics: "input enabled" means the blocker is off.

#include "engine/scene/Behaviour.h"

namespace Engine {
class CanvasGroup;
class CloneMap;
class Label;
class SceneObject;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::UI::Presentation {
class CharacterGuide;
class OnboardingDialogBox;
class OnboardingHeadline;
} // namespace Vellgate::UI::Presentation

namespace Vellgate::UI::Core {

class Widget;

class OnboardingReferences : public Engine::Behaviour {
public:
    Engine::SceneObject* _backgroundButton = nullptr;
    Widget* _inputBlocker = nullptr;
    Widget* _foregroundInputBlocker = nullptr;
    Engine::CanvasGroup* _darkOverlayCanvasGroup = nullptr;
    Presentation::CharacterGuide* _characterGuide = nullptr;
    Presentation::CharacterGuide* _guardGuide = nullptr;
    Presentation::OnboardingHeadline* _headline = nullptr;
    Presentation::OnboardingDialogBox* _dialogBox = nullptr;
    Engine::Label* _tapToContinueLabel = nullptr;

    Engine::SceneObject* backgroundButton() const { return _backgroundButton; }
    Widget* inputBlocker() const { return _inputBlocker; }
    Widget* foregroundInputBlocker() const { return _foregroundInputBlocker; }
    Engine::CanvasGroup* darkOverlayCanvasGroup() const { return _darkOverlayCanvasGroup; }
    Presentation::CharacterGuide* characterGuide() const { return _characterGuide; }
    Presentation::CharacterGuide* guardGuide() const { return _guardGuide; }
    Presentation::OnboardingHeadline* headline() const { return _headline; }
    Presentation::OnboardingDialogBox* dialogBox() const { return _dialogBox; }
    Engine::Label* tapToContinueLabel() const { return _tapToContinueLabel; }

    bool backgroundInputEnabled() const;
    void setBackgroundInputEnabled(bool value);
    bool foregroundInputEnabled() const;
    void setForegroundInputEnabled(bool value);

    static void Reflect(Engine::TypeBuilder<OnboardingReferences>& t);
    // A copy (the UI root made from its template) points into its own tree.
    void OnCloned(const Engine::CloneMap& map) override;
};

} // namespace Vellgate::UI::Core
