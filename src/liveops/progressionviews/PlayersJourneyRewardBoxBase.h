#pragma once
// One reward's box on the journey road: its road-wide mark (chapter start
// plus the reward's score, thousands separated), its picture and a fade
// group faded once the reward is paid. The two kinds (regular, special)
// add their own parts in Setup and UpdateBox; Terminate drops what a
// showing built.
//
// Nothing here throws; missing parts are skipped.

#include "engine/base/Math.h"
#include "engine/scene/Behaviour.h"
#include "localization/StringIDKey.h"

#include <cstdint>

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
namespace Vellgate::LiveOps::Progression {
class PlayersJourneyLoot;
}
namespace Vellgate::UI::Core {
class UIFadeGroup;
}

namespace Vellgate::LiveOps::ProgressionViews {

class PlayersJourneyRewardBoxBase : public Engine::Behaviour {
public:
    Engine::Label* requiredScoreText = nullptr;
    Engine::Image* rewardImage = nullptr;
    UI::Core::UIFadeGroup* lockedFadeGroup = nullptr;
    Localization::StringIDKey _tooltipText;

    virtual void Setup(const Progression::PlayersJourneyLoot& playersJourneyLoot, std::uint64_t chapterStartScore,
                       bool isRewardPayedOut, bool isLocked, const Localization::IStrings& localizationStrings);
    virtual void UpdateBox(bool isPayedOut, bool isLocked);
    virtual void Terminate() {}

    const Progression::PlayersJourneyLoot* lootEntry() const { return lootEntryInternal; }
    bool isPayedOut() const { return _isPayedOut; }
    bool isLocked() const { return _isLocked; }
    Engine::Vector2 anchorPosition() const;

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<PlayersJourneyRewardBoxBase>& t);

protected:
    PlayersJourneyRewardBoxBase() = default;
    PlayersJourneyRewardBoxBase(const PlayersJourneyRewardBoxBase& other);

    // The reward's large icon, else its small one.
    void ShowIcon();

    const Progression::PlayersJourneyLoot* lootEntryInternal = nullptr;
    const Localization::IStrings* strings = nullptr;
    bool _isPayedOut = false;
    bool _isLocked = false;
};

} // namespace Vellgate::LiveOps::ProgressionViews
