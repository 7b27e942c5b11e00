/*
 * Compares the class of the popup now on top with the class of a configured one. _popup serves
 * only as a sample of the type and as the name in the text, so another instance of the same class
 * matches too. The UI system comes from the class-wide provider.
 */
#include "economy/conditions/CurrentlyActivePopupCondition.h"

#include "economy/conditions/ConditionService.h"
#include "engine/reflect/TypeBuilder.h"
#include "ui/core/IUISystem.h"
#include "ui/core/PopupBase.h"

#include <typeinfo>

namespace Vellgate::Economy::Conditions {

namespace {
using Service = ConditionService<CurrentlyActivePopupCondition, UI::Core::IUISystem>;
} // namespace

bool CurrentlyActivePopupCondition::isFulfilled() const {
    if (!_popup) return Fault("CurrentlyActivePopupCondition has no popup");
    const auto ui = Service::Get();
    if (!ui) return Fault("CurrentlyActivePopupCondition has no UI system");
    const UI::Core::View* current = ui->currentPopup();
    // The null test must come first, as typeid on a dereferenced null pointer of a polymorphic
    // type throws. If _popup is of class A and the current popup is of a class derived from A, the
    // types differ and the result is false.
    return current && typeid(*current) == typeid(*_popup);
}

std::string CurrentlyActivePopupCondition::ToString() const {
    return "Currently active popup is " + (_popup ? _popup->name() : std::string("?"));
}

void CurrentlyActivePopupCondition::InitializeType(Engine::Provider<UI::Core::IUISystem> ui) {
    Service::Set(std::move(ui));
}

void CurrentlyActivePopupCondition::ResetTypeForTests() { Service::Set(nullptr); }

void CurrentlyActivePopupCondition::Reflect(Engine::TypeBuilder<CurrentlyActivePopupCondition>& t) {
    t.Name("CurrentlyActivePopupCondition")
        .Base<FaultReportingCondition>()
        .Field("_popup", &CurrentlyActivePopupCondition::_popup)
        .Method("InitializeType", &CurrentlyActivePopupCondition::InitializeType);
}

} // namespace Vellgate::Economy::Conditions
