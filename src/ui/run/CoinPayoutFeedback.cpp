/*
 * Starts the coin's flight when the feedback is shown and hands the payload's action to the moving
 * icon, or runs that action itself when the flight cannot start.
 */
#include "ui/run/CoinPayoutFeedback.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "ui/core/MovingIcon.h"

namespace Vellgate::UI::Run {

CoinPayoutFeedback::CoinPayoutFeedback(const CoinPayoutFeedback& other)
    : Core::InGameFeedbackOf<CoinPayoutFeedbackPayload>(other), _movingIcon(other._movingIcon),
      _movingIconSpeed(other._movingIconSpeed) {}

void CoinPayoutFeedback::Showing() {
    Core::InGameFeedbackOf<CoinPayoutFeedbackPayload>::Showing();
    Payload& shown = payload();
    if (!_movingIcon || !shown.movingIconOrigin || !shown.movingIconTarget) {
        // Calls a copy, so the action stays alive even if it changes the payload while running. An
        // empty action is skipped.
        if (auto finished = shown.onIconMoveFinished) finished();
        return;
    }
    _movingIcon->Move(*shown.movingIconOrigin, *shown.movingIconTarget, _movingIconSpeed, true,
                      shown.onIconMoveFinished, true, true, 1.0f, false);
}

// Maps only the icon; the payload's rectangles are supplied with each showing.
void CoinPayoutFeedback::OnCloned(const Engine::CloneMap& map) {
    Core::InGameFeedbackOf<CoinPayoutFeedbackPayload>::OnCloned(map);
    _movingIcon = map.Map(_movingIcon);
}

// Names the non-template InGameFeedbackBase as base, though the class derives from it through
// InGameFeedbackOf.
void CoinPayoutFeedback::Reflect(Engine::TypeBuilder<CoinPayoutFeedback>& t) {
    t.Name("CoinPayoutFeedback")
        .Base<Core::InGameFeedbackBase>()
        .Field("_movingIcon", &CoinPayoutFeedback::_movingIcon)
        .Field("_movingIconSpeed", &CoinPayoutFeedback::_movingIconSpeed);
}

} // namespace Vellgate::UI::Run
