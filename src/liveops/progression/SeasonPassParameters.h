#pragma once
// The season pass's designer data. Least form: the run distance that earns
// one point of season XP (XP = distance / _xpDistanceFraction); the
// season-pass issue adds the prices, seasons, unlock, onboarding key and
// unlock condition.

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::LiveOps::Progression {

class SeasonPassParameters {
public:
    float _xpDistanceFraction = 1.0f;

    float xpDistanceFraction() const { return _xpDistanceFraction; }

    static void Reflect(Engine::TypeBuilder<SeasonPassParameters>& t);
};

} // namespace Vellgate::LiveOps::Progression
