/*
 * Polls a service for the bonus and turns changes of the rounded percentage into events, with
 * _previousBonus as the memory between frames. Provider and service are shared by all instances.
 */
#include "ui/run/IngameScoreBonusEffectStatus.h"

#include "core/util/StringExtensions.h"
#include "crew/IBonusEffectService.h"
#include "crew/ScoreMultiplierBonusEffect.h"
#include "engine/reflect/TypeBuilder.h"

#include <cmath>
#include <memory>

namespace Vellgate::UI::Run {
namespace {
Engine::Provider<Crew::IBonusEffectService> s_resolver;
std::shared_ptr<Crew::IBonusEffectService> s_service;

Crew::IBonusEffectService* Service() {
    // A null answer is not kept, so the provider is asked again on the next call.
    if (!s_service && s_resolver) s_service = s_resolver();
    return s_service.get();
}
} // namespace

void IngameScoreBonusEffectStatus::InitializeType(
    Engine::Provider<Crew::IBonusEffectService> bonusEffectServiceResolver) {
    s_resolver = std::move(bonusEffectServiceResolver);
    // Makes the next Update ask the new provider.
    s_service.reset();
}

void IngameScoreBonusEffectStatus::ResetForTests() {
    s_resolver = nullptr;
    s_service.reset();
}

void IngameScoreBonusEffectStatus::OnEnable() {
    _bonusReset.Publish();
    _previousBonus = 0;
}

void IngameScoreBonusEffectStatus::Update() {
    Crew::IBonusEffectService* service = Service();
    if (!service) return;
    const float effect = service->GetAccumulativeEffect<Crew::ScoreMultiplierBonusEffect, float>();
    // Rounding keeps a product such as 9.9999 at 10, where a plain cast would give 9.
    const int bonus = static_cast<int>(std::nearbyint(effect * 100.0f));
    if (bonus == _previousBonus) return;
    if (bonus < 1) {
        _bonusDeactivated.Publish();
    } else {
        const std::string text = Vellgate::Core::Util::StringExtensions::Format(BonusFormat, bonus);
        // Going 0, 10, 25, 10, 0 raises activated, increased, decreased and deactivated in turn.
        if (_previousBonus == 0) _bonusActivated.Publish(text);
        else if (_previousBonus < bonus) _bonusIncreased.Publish(text);
        else _bonusDecreased.Publish(text);
    }
    _previousBonus = bonus;
}

void IngameScoreBonusEffectStatus::Reflect(Engine::TypeBuilder<IngameScoreBonusEffectStatus>& t) {
    t.Name("IngameScoreBonusEffectStatus").Base<Engine::Behaviour>();
}

} // namespace Vellgate::UI::Run
