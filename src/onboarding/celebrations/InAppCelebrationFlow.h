#pragma once
// The payout of a real-money purchase: the currency flow's count-up into
// the status bar, with the model the purchase names. The model shown is,
// for an entry paid by a catalogue item (inAppPayout), that item's
// celebration model (none when it names none); otherwise the entry's
// override model when it has a template; otherwise none, and the content
// module shows the reward kind's own.
//
// The catalogue item lives above this module: the shop's services hand in
// how to read an item's celebration model (SetItemCelebrationModelOf) when
// their types are registered. Without it an item names no model.

#include "onboarding/celebrations/CurrencyCelebrationFlow.h"

#include <functional>

namespace Vellgate::Onboarding {

class InAppCelebrationFlow final : public CurrencyCelebrationFlow {
public:
    // The item's celebration model; null when it names none.
    using ItemCelebrationModelOf =
        std::function<const UI::Presentation::TemplateTransformSetup*(const Shop::Services::InAppItem&)>;

    InAppCelebrationFlow();
    InAppCelebrationFlow(const InAppCelebrationFlow& other);
    ~InAppCelebrationFlow() override;

    const UI::Presentation::TemplateTransformSetup* overrideRenderObject() const override;

    static void SetItemCelebrationModelOf(ItemCelebrationModelOf modelOf);

    static void Reflect(Engine::TypeBuilder<InAppCelebrationFlow>& t);
};

} // namespace Vellgate::Onboarding
