#pragma once
// The score-token line of a crew character's stats: "next rank" when the
// next level gives a star, else "next level", with the next level's tokens
// (empty at the last level) in the ready colour while the character can
// level up now.

#include "engine/scene/Behaviour.h"
#include "localization/StringIDKey.h"

namespace Engine {
class CloneMap;
class Label;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Crew {
class CharacterData;
}
namespace Vellgate::UI::Core {
class ColorAsset;
}

namespace Vellgate::UI::Presentation {

class AssigneeStatsScoreTokenIndicator : public Engine::Behaviour {
public:
    // Designer data.
    Engine::Label* _nextLevelText = nullptr;
    Engine::Label* _scoreTokenCountText = nullptr;
    Localization::StringIDKey _nextLevelKey;
    Localization::StringIDKey _nextRankKey;
    Core::ColorAsset* _normalTextColor = nullptr;
    Core::ColorAsset* _readyTextColor = nullptr;

    void Display(const Crew::CharacterData& characterData);

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<AssigneeStatsScoreTokenIndicator>& t);
};

} // namespace Vellgate::UI::Presentation
