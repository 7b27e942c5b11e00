#pragma once
// The leaderboard's row with the player's own high score, shown while no
// entry is passed: "LeaderboardYourHighscoreFormat" with the score.

#include "engine/scene/Behaviour.h"

#include <string>

namespace Engine {
class CloneMap;
class Label;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Localization {
class IStrings;
}

namespace Vellgate::LiveOps::ProgressionViews {

class YourHighscoreElement : public Engine::Behaviour {
public:
    YourHighscoreElement() = default;
    // A copy (an instantiated template) takes the designer data only.
    YourHighscoreElement(const YourHighscoreElement& other) : Engine::Behaviour(other), _label(other._label) {}

    Engine::Label* _label = nullptr;

    static std::string HighscoreText(int highscore, const Localization::IStrings& strings);
    void SetHighscoreLabel(int highscore, const Localization::IStrings& strings);

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<YourHighscoreElement>& t);
};

} // namespace Vellgate::LiveOps::ProgressionViews
