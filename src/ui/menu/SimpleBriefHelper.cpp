/*
 * Posts one localized brief, taking the poster and the texts from two class-wide providers.
 * InitializeType sets the providers, PostBrief asks them anew on each call, and ResetTypeForTests
 * empties them, after which PostBrief does nothing.
 */
#include "ui/menu/SimpleBriefHelper.h"

#include "engine/reflect/TypeBuilder.h"
#include "localization/IStrings.h"
#include "ui/menu/IBriefPoster.h"

namespace Vellgate::UI::Menu {

namespace {
struct TypeState {
    Engine::Provider<IBriefPoster> briefPoster;
    Engine::Provider<Localization::IStrings> strings;
};
// A function-local static is built on first use, so the order of static initialization across
// files does not matter.
TypeState& State() {
    static TypeState state;
    return state;
}
} // namespace

void SimpleBriefHelper::InitializeType(Engine::Provider<IBriefPoster> briefPoster,
                                       Engine::Provider<Localization::IStrings> strings) {
    State() = {std::move(briefPoster), std::move(strings)};
}

void SimpleBriefHelper::ResetTypeForTests() { State() = {}; }

void SimpleBriefHelper::PostBrief() {
    std::shared_ptr<IBriefPoster> poster = State().briefPoster ? State().briefPoster() : nullptr;
    std::shared_ptr<Localization::IStrings> strings = State().strings ? State().strings() : nullptr;
    if (!poster || !strings) return;
    // A key without a text still posts a brief, with an empty string; only a missing poster or
    // text source stops it.
    poster->ShowBrief(strings->Get(_localizationStringIDKey).value_or(std::string{}), instanceId(), std::nullopt,
                      std::nullopt);
}

void SimpleBriefHelper::Reflect(Engine::TypeBuilder<SimpleBriefHelper>& t) {
    t.Name("SimpleBriefHelper")
        .Base<Engine::Behaviour>()
        .Field("_localizationStringIDKey", &SimpleBriefHelper::_localizationStringIDKey);
}

} // namespace Vellgate::UI::Menu
