#pragma once
// One medal on the challenge popup's progress bar: achieved (its achieved
// indicator), next (the next indicator in a colour and opacity) or future
// (neither).

#include "engine/scene/Behaviour.h"

namespace Engine {
class CloneMap;
class SceneObject;
template <class T>
class TypeBuilder;
} // namespace Engine
namespace Vellgate::UI::Core {
class ColorAsset;
class SetGraphicColor;
} // namespace Vellgate::UI::Core

namespace Vellgate::UI::Menu::Challenges {

class ChallengeMedalButtonUIHandler : public Engine::Behaviour {
public:
    enum class State { Future, Achieved, Next };

    ChallengeMedalButtonUIHandler() = default;
    ChallengeMedalButtonUIHandler(const ChallengeMedalButtonUIHandler& other) = default;

    // Designer data.
    Engine::SceneObject* _achievedIndicator = nullptr;
    // The next indicator's colour setter (on its image).
    Core::SetGraphicColor* _nextIndicator = nullptr;

    void SetAsAchieved();
    void SetAsNext(Core::ColorAsset* color, float opacity);
    void SetAsFuture();
    State state() const { return _state; }
    float nextOpacity() const { return _nextOpacity; }

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<ChallengeMedalButtonUIHandler>& t);

private:
    State _state = State::Future;
    float _nextOpacity = 0.0f;
};

} // namespace Vellgate::UI::Menu::Challenges
