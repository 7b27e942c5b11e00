#pragma once
// The slide-in registry: one template per view, read by property name in
// declaration order (see ViewRegistry), each view made on first use under
// the UI root's slide-in layer, inactive (no preload). A data asset: the
// designer's templates are its fields, each emptied once its view is made:
//   debugSlideIn               _debugSlideInTemplate
//   robotAddedRewardSlideIn    _robotAddedSlideInTemplate
//   purchaseFailedSlideIn      _purchaseFailedSlideInTemplate
//   dailyGoalCompletedSlideIn  _dailyGoalCompletedSlideIn
//   messageSlideIn             _messageSlideInTemplate
//   piggyBankNoticeSlideIn     _piggyBankNoticeSlideIn
//   bonusEventCompletedSlideIn _bonusEventCompletedSlideIn
//   talentPointSlideIn         _talentPointSlideInTemplate
// Owners bind their view classes to their properties.

#include "ui/core/SlideInBase.h"
#include "ui/core/ViewRegistry.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::UI::Core {

class SlideInResources : public ViewRegistry<SlideInBase> {
public:
    SlideInResources();
    // The rows refer to this object's own template fields.
    SlideInResources(const SlideInResources&) = delete;
    SlideInResources& operator=(const SlideInResources&) = delete;
    // Slide-ins are made on first use only.
    void Preload() = delete;

    SlideInBase* _debugSlideInTemplate = nullptr;
    SlideInBase* _robotAddedSlideInTemplate = nullptr;
    SlideInBase* _purchaseFailedSlideInTemplate = nullptr;
    SlideInBase* _dailyGoalCompletedSlideIn = nullptr;
    SlideInBase* _messageSlideInTemplate = nullptr;
    SlideInBase* _piggyBankNoticeSlideIn = nullptr;
    SlideInBase* _bonusEventCompletedSlideIn = nullptr;
    SlideInBase* _talentPointSlideInTemplate = nullptr;

    static const std::vector<std::string>& Properties();
    static void Reflect(Engine::TypeBuilder<SlideInResources>& t);
};

} // namespace Vellgate::UI::Core
