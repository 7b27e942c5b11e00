#pragma once
// The view onboarding sequences run in. The UI system loads it once when it
// is created and then only raises its focus (receivers are not told);
// while it is active the back key does nothing.

#include "localization/StringID.h"
#include "ui/core/View.h"

namespace Vellgate::UI::Core {

class OnboardingReferences;

class OnboardingView : public View {
public:
    static constexpr const char* TapToContinueKey = Localization::StringID::CelebrationModuleTapToContinue;

    bool isActive() const { return _isActive; }

    void InvokeLoad(OnboardingReferences& references);
    void InvokeGainedFocus();
    void InvokeLostFocus();

    static void Reflect(Engine::TypeBuilder<OnboardingView>& t);

private:
    bool _isActive = false;
};

} // namespace Vellgate::UI::Core
