/*
 * Shows the open infinite windows as a centred row of icons with a timer, kept current by a
 * routine. UpdateVisuals is the entry point: it decides visibility and starts Refresh, which
 * repeats the timer and icon updates until no time is left. Each pass asks the shared service
 * again, so windows opened or extended in between are picked up.
 */
#include "ui/menu/InfinitePowerupTooltip.h"

#include "core/util/MiscExtensions.h"
#include "engine/base/AsciiText.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/routines/Routine.h"
#include "engine/routines/WaitForSeconds.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "engine/ui/RectTransform.h"
#include "interactables/IInfinitePowerupService.h"
#include "ui/core/HorizontalLayout.h"
#include "ui/menu/InfinitePowerupSource.h"

#include <algorithm>
#include <string>

namespace Vellgate::UI::Menu {

void InfinitePowerupTooltip::InitializeType(Engine::Provider<Interactables::IInfinitePowerupService> infinitePowerups) {
    InfinitePowerupSource::Provider() = std::move(infinitePowerups);
}

void InfinitePowerupTooltip::ResetTypeForTests() { InfinitePowerupSource::Provider() = {}; }

Engine::TimeSpan InfinitePowerupTooltip::GetLowestTimeLeft() const {
    const auto service = InfinitePowerupSource::Get();
    if (!service) return Engine::TimeSpan::Zero;
    // The flag lets the first window set the minimum; compared with the initial zero, no positive
    // time would ever be lower.
    bool any = false;
    Engine::TimeSpan lowest = Engine::TimeSpan::Zero;
    for (const std::string& name : service->activeInfinitePowerups()) {
        const Engine::TimeSpan left = service->GetTimeLeft(name);
        if (!any || left < lowest) lowest = left;
        any = true;
    }
    return lowest;
}

void InfinitePowerupTooltip::UpdateVisuals() {
    if (GetLowestTimeLeft() <= Engine::TimeSpan::Zero) {
        sceneObject()->SetActive(false);
        return;
    }
    sceneObject()->SetActive(true);
    // Only one refresh may run, so an earlier one is stopped first; otherwise each further call
    // would add another loop writing the same label and icons.
    if (_updateVisualsRoutine) StopRoutine(_updateVisualsRoutine);
    _updateVisualsRoutine = StartRoutine(Refresh());
}

void InfinitePowerupTooltip::UpdateTimer(Engine::TimeSpan timeLeft) {
    if (_timerLabel) _timerLabel->setText(Vellgate::Core::Util::MiscExtensions::FormatToHoursAndMinutes(timeLeft));
    // Aligned after the text is set, because a new text can have a different width.
    if (_timerLayouter) _timerLayouter->Align();
}

void InfinitePowerupTooltip::LayOutIcons() {
    const auto service = InfinitePowerupSource::Get();
    const std::vector<std::string> open = service ? service->activeInfinitePowerups() : std::vector<std::string>{};
    // Three open windows give a start of -42.5 and icons at -42.5, 0 and 42.5; a single one sits
    // at 0. The cast to int comes before the subtraction so that an empty list gives -1 instead of
    // wrapping around.
    const float start = -static_cast<float>(static_cast<int>(open.size()) - 1) * 0.5f * IconSpacing;
    int shown = 0;
    for (Engine::RectTransform* icon : _powerupIcons) {
        if (!icon) continue;
        const std::string& name = icon->sceneObject()->name();
        const bool isOpen = std::any_of(open.begin(), open.end(), [&name](const std::string& o) {
            return Engine::AsciiText::EqualsIgnoreCase(o, name);
        });
        icon->sceneObject()->SetActive(isOpen);
        if (!isOpen) continue;
        icon->setAnchoredPosition(Engine::Vector2(static_cast<float>(shown) * IconSpacing + start, 0.0f));
        // Counts shown icons only, so hidden or null entries in the list leave no hole in the row.
        ++shown;
    }
}

Engine::Routine InfinitePowerupTooltip::Refresh() {
    while (true) {
        const Engine::TimeSpan left = GetLowestTimeLeft();
        if (left <= Engine::TimeSpan::Zero) {
            // The handle is cleared before the routine ends, so a later UpdateVisuals does not try
            // to stop a finished one.
            _updateVisualsRoutine = {};
            sceneObject()->SetActive(false);
            co_return;
        }
        UpdateTimer(left);
        LayOutIcons();
        // The wait follows the work, so the first pass is not delayed, while hiding can lag the
        // end of the time by up to about a second.
        co_yield Engine::WaitForSeconds(1.0f);
    }
}

void InfinitePowerupTooltip::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    // The copied pointers still refer to the template's objects. Iterating by reference replaces
    // the entries in the list itself, so the clone drives its own icons, label and layout.
    for (Engine::RectTransform*& icon : _powerupIcons)
        icon = map.Map(icon);
    _timerLabel = map.Map(_timerLabel);
    _timerLayouter = map.Map(_timerLayouter);
}

void InfinitePowerupTooltip::Reflect(Engine::TypeBuilder<InfinitePowerupTooltip>& t) {
    // The routine handle is left out, as in the copy constructor: it belongs to one running
    // instance.
    t.Name("InfinitePowerupTooltip")
        .Base<Engine::Behaviour>()
        .Field("_powerupIcons", &InfinitePowerupTooltip::_powerupIcons)
        .Field("_timerLabel", &InfinitePowerupTooltip::_timerLabel)
        .Field("_timerLayouter", &InfinitePowerupTooltip::_timerLayouter)
        .Method("InitializeType", &InfinitePowerupTooltip::InitializeType);
}

} // namespace Vellgate::UI::Menu
