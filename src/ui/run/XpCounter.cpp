/*
 * Follows the current run's XP total between OnEnable and OnDisable. InitializeType hands over the
 * providers for the whole class; OnEnable asks them, decides on the canvas and colour once, and
 * subscribes to the total, whose changes then write the label through OnTotalXpChanged. A change
 * of season state or multiplier is taken up at the next enabling.
 */
#include "ui/run/XpCounter.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/text/Label.h"
#include "engine/ui/Canvas.h"
#include "liveops/progression/ISeasonPassService.h"
#include "ui/core/ColorAsset.h"
#include "ui/core/SetGraphicColor.h"

#include <memory>
#include <string>

namespace Vellgate::UI::Run {
namespace {
Engine::Provider<LiveOps::Progression::ISeasonPassService> s_seasonPassProvider;
XpCounter::RunTotalXpProvider s_runTotalXp;

// Asked afresh at each enabling: a process restarted in place gets its
// new season pass before the sources are handed over again.
std::shared_ptr<LiveOps::Progression::ISeasonPassService> SeasonPass() {
    return s_seasonPassProvider ? s_seasonPassProvider() : nullptr;
}
} // namespace

// Leaves out the followed total and its subscription: the callback is bound to the original's
// this, so a copy starts out following nothing. A new serialized field has to be added here by
// hand.
XpCounter::XpCounter(const XpCounter& other)
    : Engine::Behaviour(other), _canvas(other._canvas), _xpLabel(other._xpLabel),
      _xpLabelColorSetter(other._xpLabelColorSetter), _normalXpColor(other._normalXpColor),
      _modifiedXpColor(other._modifiedXpColor) {}

void XpCounter::InitializeType(Engine::Provider<LiveOps::Progression::ISeasonPassService> seasonPassProvider,
                               RunTotalXpProvider runTotalXpProvider) {
    s_seasonPassProvider = std::move(seasonPassProvider);
    s_runTotalXp = std::move(runTotalXpProvider);
}

void XpCounter::ResetForTests() { InitializeType(nullptr, nullptr); }

void XpCounter::OnEnable() {
    const std::shared_ptr<LiveOps::Progression::ISeasonPassService> seasonPass = SeasonPass();
    const bool season = seasonPass && seasonPass->isActiveUnlockedAndOnboarded();
    if (_canvas) _canvas->setEnabled(season);
    const TotalXp* totalXp = season && s_runTotalXp ? s_runTotalXp() : nullptr;
    if (!totalXp) return;
    // A total is only fetched when the season holds, so the pass is not null here. A multiplier of
    // exactly 1.0 keeps the normal colour.
    if (_xpLabelColorSetter)
        _xpLabelColorSetter->Set(seasonPass->xpMultiplier() > 1.0f ? _modifiedXpColor : _normalXpColor, 1.0f);
    if (_xpLabel) _xpLabel->setText("0");
    _totalXp = totalXp;
    _totalXpChanged = totalXp->onChanged().Subscribe([this](const int& total) { OnTotalXpChanged(total); });
}

// The subscription goes first, as its callback captures this; the pointer is not owned and only
// tells following().
void XpCounter::OnDisable() {
    _totalXpChanged.Unsubscribe();
    _totalXp = nullptr;
}

void XpCounter::OnTotalXpChanged(int totalXp) {
    if (_xpLabel) _xpLabel->setText(std::to_string(totalXp));
}

void XpCounter::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    _canvas = map.Map(_canvas);
    _xpLabel = map.Map(_xpLabel);
    _xpLabelColorSetter = map.Map(_xpLabelColorSetter);
}

void XpCounter::Reflect(Engine::TypeBuilder<XpCounter>& t) {
    t.Name("XpCounter")
        .Base<Engine::Behaviour>()
        .Field("_canvas", &XpCounter::_canvas)
        .Field("_xpLabel", &XpCounter::_xpLabel)
        .Field("_xpLabelColorSetter", &XpCounter::_xpLabelColorSetter)
        .Field("_normalXpColor", &XpCounter::_normalXpColor)
        .Field("_modifiedXpColor", &XpCounter::_modifiedXpColor);
}

} // namespace Vellgate::UI::Run
