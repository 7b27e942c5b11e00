#pragma once
// A chapter's headline on the journey road: "PlayersJourneyChapter", a
// space and the chapter's number (index + 1), in _incompleteFaceColor
// while the total is below the chapter's end, else in _completeFaceColor.

#include "engine/scene/Behaviour.h"

#include <cstdint>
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
namespace Vellgate::LiveOps::Progression {
class PlayersJourneyChapter;
}
namespace Vellgate::UI::Core {
class ColorAsset;
}

namespace Vellgate::LiveOps::ProgressionViews {

class PlayersJourneyChapterHeadline : public Engine::Behaviour {
public:
    PlayersJourneyChapterHeadline() = default;
    // A copy (an instantiated template) takes the designer data only.
    PlayersJourneyChapterHeadline(const PlayersJourneyChapterHeadline& other)
        : Engine::Behaviour(other), _chapterText(other._chapterText), _incompleteFaceColor(other._incompleteFaceColor),
          _completeFaceColor(other._completeFaceColor) {}

    Engine::Label* _chapterText = nullptr;
    UI::Core::ColorAsset* _incompleteFaceColor = nullptr;
    UI::Core::ColorAsset* _completeFaceColor = nullptr;

    static std::string HeadlineText(const Localization::IStrings& strings, int chapterIndex);

    void Setup(const Progression::PlayersJourneyChapter& chapter, const Localization::IStrings& strings);
    void UpdateColor(std::uint64_t totalScore);
    const Progression::PlayersJourneyChapter* chapter() const { return _chapter; }

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<PlayersJourneyChapterHeadline>& t);

private:
    const Progression::PlayersJourneyChapter* _chapter = nullptr;
};

} // namespace Vellgate::LiveOps::ProgressionViews
