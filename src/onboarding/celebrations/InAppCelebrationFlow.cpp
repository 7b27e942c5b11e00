/*
 * Chooses the model shown with a purchase's payout, from the payload and a lookup function shared
 * by all instances; the rest comes from the currency flow.
 */
#include "onboarding/celebrations/InAppCelebrationFlow.h"

#include "engine/reflect/TypeBuilder.h"
#include "ui/presentation/TemplateTransformSetup.h"

namespace Vellgate::Onboarding {

namespace {
InAppCelebrationFlow::ItemCelebrationModelOf& SharedModelOf() {
    static InAppCelebrationFlow::ItemCelebrationModelOf modelOf;
    return modelOf;
}
} // namespace

InAppCelebrationFlow::InAppCelebrationFlow() = default;
InAppCelebrationFlow::InAppCelebrationFlow(const InAppCelebrationFlow& other) = default;
InAppCelebrationFlow::~InAppCelebrationFlow() = default;

void InAppCelebrationFlow::SetItemCelebrationModelOf(ItemCelebrationModelOf modelOf) {
    SharedModelOf() = std::move(modelOf);
}

const UI::Presentation::TemplateTransformSetup* InAppCelebrationFlow::overrideRenderObject() const {
    if (!_payload) return nullptr;
    // A catalogue item settles the choice: when it yields no usable model the result is null, and
    // the entry's override is not consulted.
    if (_payload->inAppPayout) {
        const UI::Presentation::TemplateTransformSetup* model =
            SharedModelOf() ? SharedModelOf()(*_payload->inAppPayout) : nullptr;
        return model && model->modelTemplate ? model : nullptr;
    }
    const auto& own = _payload->overrideCelebrationModel;
    // Points at the payload's own model and not at a copy, so it must not be kept beyond the
    // payload.
    return own && own->modelTemplate ? &*own : nullptr;
}

void InAppCelebrationFlow::Reflect(Engine::TypeBuilder<InAppCelebrationFlow>& t) {
    t.Name("InAppCelebrationFlow").Base<CurrencyCelebrationFlow>();
}

} // namespace Vellgate::Onboarding
