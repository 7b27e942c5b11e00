#pragma once
// The header row over one medal group of the leaderboard: the group's
// colour, icon and medal name.

#include "engine/scene/Behaviour.h"

namespace Engine {
class CloneMap;
class Image;
class Label;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Localization {
class IStrings;
}

namespace Vellgate::LiveOps::ProgressionViews {

struct SinglePlayerLeaderboardSpacerData;

class SinglePlayerLeaderboardSpacer : public Engine::Behaviour {
public:
    SinglePlayerLeaderboardSpacer() = default;
    // A copy (an instantiated template) takes the designer data only.
    SinglePlayerLeaderboardSpacer(const SinglePlayerLeaderboardSpacer& other)
        : Engine::Behaviour(other), _background(other._background), _tierImage(other._tierImage),
          _tierLabel(other._tierLabel) {}

    Engine::Image* _background = nullptr;
    Engine::Image* _tierImage = nullptr;
    Engine::Label* _tierLabel = nullptr;

    void Setup(const SinglePlayerLeaderboardSpacerData& data, const Localization::IStrings& strings);

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<SinglePlayerLeaderboardSpacer>& t);
};

} // namespace Vellgate::LiveOps::ProgressionViews
