/*
 * Ties eight property names to this object's template fields through the view registry. Properties
 * gives the names and their order, the constructor binds each name to a field, and Reflect
 * registers the same fields for the designer's data, so a new slide-in has to be added in all
 * three places.
 */
#include "ui/core/SlideInResources.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::UI::Core {

const std::vector<std::string>& SlideInResources::Properties() {
    // Built on the first call and then shared, so the returned reference stays valid between
    // calls.
    static const std::vector<std::string> names = {
        "debugSlideIn",   "robotAddedRewardSlideIn", "purchaseFailedSlideIn",      "dailyGoalCompletedSlideIn",
        "messageSlideIn", "piggyBankNoticeSlideIn",  "bonusEventCompletedSlideIn", "talentPointSlideIn",
    };
    return names;
}

// The base receives the names before this class's fields are initialised; the binding waits for
// the body, when the fields exist and hold null.
SlideInResources::SlideInResources() : ViewRegistry<SlideInBase>(Properties()) {
    UseField("debugSlideIn", _debugSlideInTemplate);
    UseField("robotAddedRewardSlideIn", _robotAddedSlideInTemplate);
    UseField("purchaseFailedSlideIn", _purchaseFailedSlideInTemplate);
    UseField("dailyGoalCompletedSlideIn", _dailyGoalCompletedSlideIn);
    UseField("messageSlideIn", _messageSlideInTemplate);
    UseField("piggyBankNoticeSlideIn", _piggyBankNoticeSlideIn);
    UseField("bonusEventCompletedSlideIn", _bonusEventCompletedSlideIn);
    UseField("talentPointSlideIn", _talentPointSlideInTemplate);
}

void SlideInResources::Reflect(Engine::TypeBuilder<SlideInResources>& t) {
    // Fields are registered under their member names, which differ from the property names bound
    // in the constructor.
    t.Name("SlideInResources")
        .Field("_debugSlideInTemplate", &SlideInResources::_debugSlideInTemplate)
        .Field("_robotAddedSlideInTemplate", &SlideInResources::_robotAddedSlideInTemplate)
        .Field("_purchaseFailedSlideInTemplate", &SlideInResources::_purchaseFailedSlideInTemplate)
        .Field("_dailyGoalCompletedSlideIn", &SlideInResources::_dailyGoalCompletedSlideIn)
        .Field("_messageSlideInTemplate", &SlideInResources::_messageSlideInTemplate)
        .Field("_piggyBankNoticeSlideIn", &SlideInResources::_piggyBankNoticeSlideIn)
        .Field("_bonusEventCompletedSlideIn", &SlideInResources::_bonusEventCompletedSlideIn)
        .Field("_talentPointSlideInTemplate", &SlideInResources::_talentPointSlideInTemplate);
}

} // namespace Vellgate::UI::Core
