#pragma once
// The tooltip above the play button while powerups are infinite: the icons
// of the powerups whose infinite window is open and the time until the
// first window ends.
//
// UpdateVisuals (the main page calls it when it gains the focus) hides the
// tooltip when no window is open; else it shows it and (re)starts the
// refresh, which runs at once and then every second: the lowest time left
// (hours and minutes) in the timer label, the timer layout aligned again,
// and the icons laid out. An icon is shown when its object's name is an
// open window's powerup name (case ignored); the shown icons, in list
// order, sit at x = j * IconSpacing - (k - 1) * IconSpacing / 2, y = 0,
// where k counts every open window, with or without an icon. The refresh
// hides the tooltip once the last window has ended.
//
// The service comes from the class's source (InitializeType); without it
// no window is open.

#include "engine/base/TimeSpan.h"
#include "engine/reflect/Provider.h"
#include "engine/routines/RoutineHandle.h"
#include "engine/scene/Behaviour.h"

#include <vector>

namespace Engine {
class CloneMap;
class Label;
class RectTransform;
class Routine;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Interactables {
class IInfinitePowerupService;
}

namespace Vellgate::UI::Core {
class HorizontalLayout;
}

namespace Vellgate::UI::Menu {

class InfinitePowerupTooltip : public Engine::Behaviour {
public:
    static constexpr float IconSpacing = 42.5f;

    InfinitePowerupTooltip() = default;
    // A copy (an instantiated template) takes the designer data only.
    InfinitePowerupTooltip(const InfinitePowerupTooltip& other)
        : Engine::Behaviour(other), _powerupIcons(other._powerupIcons), _timerLabel(other._timerLabel),
          _timerLayouter(other._timerLayouter) {}

    // Designer data.
    std::vector<Engine::RectTransform*> _powerupIcons;
    Engine::Label* _timerLabel = nullptr;
    Core::HorizontalLayout* _timerLayouter = nullptr;

    static void InitializeType(Engine::Provider<Interactables::IInfinitePowerupService> infinitePowerups);
    static void ResetTypeForTests();

    void UpdateVisuals();
    // The smallest time left over the open windows; zero when none is open.
    Engine::TimeSpan GetLowestTimeLeft() const;
    void UpdateTimer(Engine::TimeSpan timeLeft);

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<InfinitePowerupTooltip>& t);

private:
    Engine::Routine Refresh();
    void LayOutIcons();

    Engine::RoutineHandle _updateVisualsRoutine;
};

} // namespace Vellgate::UI::Menu
