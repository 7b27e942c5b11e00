#pragma once
// The HUD's season-pass XP counter: works on its own. Enabled, it switches
// its canvas on only while the season pass is active, unlocked and
// onboarded; then, during a run, it colours its label with the modified
// colour when the pass's XP multiplier is above 1 (else the normal one),
// shows "0" and follows the run's total XP in plain digits. Disabled, it
// lets go of the run's value. The season pass and the current run's total
// XP come from the class's providers (InitializeType).
//
// Fails: never throws; without a provider, a season or a run it shows
// nothing and follows nothing.

#include "core/values/EventVariable.h"
#include "engine/base/Subscription.h"
#include "engine/reflect/Provider.h"
#include "engine/scene/Behaviour.h"

#include <functional>

namespace Engine {
class Canvas;
class CloneMap;
class Label;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::LiveOps::Progression {
class ISeasonPassService;
}

namespace Vellgate::UI::Core {
class ColorAsset;
class SetGraphicColor;
} // namespace Vellgate::UI::Core

namespace Vellgate::UI::Run {

class XpCounter : public Engine::Behaviour {
public:
    using TotalXp = Vellgate::Core::Values::IEventVariable<int>;
    // The current run's total XP; null outside a run.
    using RunTotalXpProvider = std::function<const TotalXp*()>;

    XpCounter() = default;
    XpCounter(const XpCounter& other);

    Engine::Canvas* _canvas = nullptr;
    Engine::Label* _xpLabel = nullptr;
    Core::SetGraphicColor* _xpLabelColorSetter = nullptr;
    Core::ColorAsset* _normalXpColor = nullptr;
    Core::ColorAsset* _modifiedXpColor = nullptr;

    static void InitializeType(Engine::Provider<LiveOps::Progression::ISeasonPassService> seasonPassProvider,
                               RunTotalXpProvider runTotalXpProvider);
    static void ResetForTests();

    // Whether it follows a run's total XP now.
    bool following() const { return _totalXp != nullptr; }

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<XpCounter>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnTotalXpChanged(int totalXp);

    const TotalXp* _totalXp = nullptr;
    Engine::Subscription _totalXpChanged;
};

} // namespace Vellgate::UI::Run
