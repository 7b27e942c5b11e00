#pragma once
// One button of the main screen's navigation bar, one per page. The
// selected button (the current page's) stands 4 units taller and 2 higher,
// shows its label over its backdrop and a larger, raised icon (its pop
// along _selectedAnimationCurve over _animationDuration); the others show
// their icon and their badge only. The selected group fades in as the
// strip nears the page (alpha 1 - |progression|); the unselected group
// shows everywhere but exactly on it.
//
// Initialize keeps the dividers the bar position asks for (the first page's
// button its right one, the last page's its left one) and destroys the
// others; the label is the text of the page's key. Clicks raise
// onButtonClicked(index). Selecting the selected button again does nothing.

#include "engine/base/AnimationCurve.h"
#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/base/Subscription.h"
#include "engine/routines/RoutineHandle.h"
#include "engine/scene/Behaviour.h"
#include "localization/StringIDKey.h"
#include "ui/menu/INavigationButton.h"

#include <string>
#include <vector>

namespace Engine {
class Button;
class CanvasGroup;
class CloneMap;
class Image;
class Label;
class RectTransform;
class Routine;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Localization {
class IStrings;
}

namespace Vellgate::UI::Menu {

class Breadcrumb;
class BreadcrumbAsset;

struct SelectedVectorDifferences {
    Engine::Vector2 unselected{0.0f, 0.0f};
    Engine::Vector2 selected{0.0f, 0.0f};

    static void Reflect(Engine::TypeBuilder<SelectedVectorDifferences>& t);
};

struct SelectedFloatDifferences {
    float unselected = 1.0f;
    float selected = 1.0f;

    static void Reflect(Engine::TypeBuilder<SelectedFloatDifferences>& t);
};

// A page's button as its designer data gives it.
struct ButtonContent {
    Localization::StringIDKey _buttonTextIDKey;
    std::string _buttonIcon;
    std::vector<BreadcrumbAsset*> _buttonBreadcrumbs;
    SelectedVectorDifferences _buttonIconPositionOffset;
    SelectedFloatDifferences _buttonIconScale;
    bool _removeTextLabel = false;

    static void Reflect(Engine::TypeBuilder<ButtonContent>& t);
};

class NavigationButton : public Engine::Behaviour, public INavigationButton {
public:
    enum class DividerStyle { None = 0, Left = 1, Right = 2, Both = 3 };

    NavigationButton() = default;
    // A copy (an instantiated template) takes the designer data only.
    NavigationButton(const NavigationButton& other);

    // Designer data.
    Engine::Button* _button = nullptr;
    Engine::Label* _buttonText = nullptr;
    Engine::SceneObject* _LDivider = nullptr;
    Engine::SceneObject* _RDivider = nullptr;
    Engine::CanvasGroup* _unselectedGroup = nullptr;
    Engine::CanvasGroup* _selectedGroup = nullptr;
    Engine::RectTransform* _buttonIconAnchor = nullptr;
    Engine::Image* _buttonIcon = nullptr;
    Engine::Image* _buttonTextSplat = nullptr;
    Breadcrumb* _breadCrumb = nullptr;
    Engine::AnimationCurve _selectedAnimationCurve;
    float _animationDuration = 1.0f;
    float _textFadeTimeModifier = 1.0f;
    float _iconVerticalSpeedModifier = 1.0f;

    void Initialize(int index, const ButtonContent& content, float baseHeight,
                    const std::vector<BreadcrumbAsset*>& breadcrumbs, const Localization::IStrings& strings,
                    DividerStyle dividers);

    Engine::SceneObject* sceneObject() const override { return Engine::Behaviour::sceneObject(); }
    Engine::Transform* transform() const override { return Engine::Behaviour::transform(); }
    void SetSelected(bool selected, bool skipAnimation) override;
    void SetProgression(float progression) override;
    void SetBaseHeight(float height) override;

    bool selected() const { return _selected; }
    int buttonIndex() const { return _buttonIndex; }
    Engine::EventView<int> onButtonClicked() { return _onButtonClicked.view(); }

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<NavigationButton>& t);

private:
    void ApplyHeight();
    void BeginSelection();
    void SelectionStep(float timer, float duration, float startY, float targetY);
    void EndSelection(float targetY);
    float TargetIconY() const;
    Engine::Routine SelectionAnimation(float duration);

    Engine::RectTransform* _rectTransform = nullptr;
    int _buttonIndex = 0;
    ButtonContent _buttonContent;
    float _baseHeight = 80.0f;
    bool _selected = true;
    Engine::RoutineHandle _animationRoutine;
    Engine::Event<int> _onButtonClicked;
    Engine::Subscription _clicked;
};

} // namespace Vellgate::UI::Menu
