#pragma once
// The in-run feedback that flies one coin from a source rectangle to a
// target rectangle and runs the payload's action when it lands (the shield
// coin counter pays its coins so). The coin hides on arrival; it flies on
// scaled time with its trail and sound. Its transition waits for the
// landing. Without a moving icon, or with either rectangle missing, the
// action runs at once, so whatever it pays is never held back.
//
// Fails: never throws; an action that throws is the caller's.

#include "ui/core/InGameFeedbackOf.h"

#include <functional>

namespace Engine {
class CloneMap;
class RectTransform;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::UI::Core {
class MovingIcon;
}

namespace Vellgate::UI::Run {

struct CoinPayoutFeedbackPayload {
    Engine::RectTransform* movingIconOrigin = nullptr;
    Engine::RectTransform* movingIconTarget = nullptr;
    std::function<void()> onIconMoveFinished;
};

class CoinPayoutFeedback : public Core::InGameFeedbackOf<CoinPayoutFeedbackPayload> {
public:
    using Payload = CoinPayoutFeedbackPayload;

    CoinPayoutFeedback() = default;
    CoinPayoutFeedback(const CoinPayoutFeedback& other);

    Core::MovingIcon* _movingIcon = nullptr;
    float _movingIconSpeed = 1500.0f;

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<CoinPayoutFeedback>& t);

protected:
    void Showing() override;
};

} // namespace Vellgate::UI::Run
