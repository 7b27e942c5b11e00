#pragma once
// The default transitions: a view's own (when it names none, or its own does
// not fit it), and the popup, slide-in and in-run feedback defaults.

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::UI::Core {

class BaseTransition;

class TransitionResources {
public:
    BaseTransition* _defaultTransition = nullptr;
    BaseTransition* _defaultSlideInTransition = nullptr;
    BaseTransition* _defaultPopupTransition = nullptr;
    BaseTransition* _defaultIngameFeedbackTransition = nullptr;

    BaseTransition* defaultTransition() const { return _defaultTransition; }
    BaseTransition* defaultSlideInTransition() const { return _defaultSlideInTransition; }
    BaseTransition* defaultPopupTransition() const { return _defaultPopupTransition; }
    BaseTransition* defaultIngameFeedbackTransition() const { return _defaultIngameFeedbackTransition; }

    static void Reflect(Engine::TypeBuilder<TransitionResources>& t);
};

} // namespace Vellgate::UI::Core
