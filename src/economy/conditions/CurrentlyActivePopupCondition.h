#pragma once
// Fulfilled while the popup on top of the UI system is of exactly the
// class of _popup (a derived or base class does not count); false without
// a popup shown. Without _popup, or without the UI system, it is false and
// logs that once. Text form: "Currently active popup is " + popup name.
//
// InitializeType hands over the UI system, asked on every evaluation.

#include "economy/conditions/FaultReportingCondition.h"
#include "engine/reflect/Provider.h"

namespace Vellgate::UI::Core {
class IUISystem;
class PopupBase;
} // namespace Vellgate::UI::Core

namespace Vellgate::Economy::Conditions {

class CurrentlyActivePopupCondition final : public FaultReportingCondition {
public:
    UI::Core::PopupBase* _popup = nullptr;

    bool isFulfilled() const override;
    std::string ToString() const override;

    static void InitializeType(Engine::Provider<UI::Core::IUISystem> ui);
    static void ResetTypeForTests();
    static void Reflect(Engine::TypeBuilder<CurrentlyActivePopupCondition>& t);
};

} // namespace Vellgate::Economy::Conditions
