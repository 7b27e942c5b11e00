#pragma once
// The single-player leaderboard (the popup registry's
// singlePlayerLeaderboardPopup): "CelebrationHighScoreTitle" over the
// player's high score, then every entry from the top rank down, a header
// row at each change of medal (so the first group has none), the
// highlighted row for the last passed entry (diamond entries always in the
// diamond row), passed entries ticked and, while nothing is passed, the
// player's own high score as the last row. The rows are rebuilt at every
// showing and destroyed when the popup hides; showing it clears the
// leaderboard's newly-unlocked mark.
//
// It opens scrolled so that the player's row (the own-high-score row, else
// the last passed entry's) sits in the middle as far as the list allows:
// offset = clamp(content y - target y - h/2, 0, H - h) for a viewport of
// height h over a list of height H.
//
// A medal without header data logs "No spacer data found for " and the
// medal at error level ("SinglePlayerLeaderboardPopup"); its rows show
// without a header. The leaderboard comes from the provider the
// composition root hands in (InitializeType).

#include "engine/reflect/Provider.h"
#include "liveops/progressionviews/SinglePlayerLeaderboardSpacerData.h"
#include "ui/core/Popup.h"

#include <vector>

namespace Engine {
class CloneMap;
class Label;
class RectTransform;
class SceneObject;
class ScrollRect;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::LiveOps::Progression {
class ISinglePlayerLeaderboardService;
}
namespace Vellgate::UI::Core {
class BaseLayout;
}

namespace Vellgate::LiveOps::ProgressionViews {

class SinglePlayerLeaderboardEntryDisplay;
class SinglePlayerLeaderboardSpacer;
class YourHighscoreElement;

class SinglePlayerLeaderboardPopup : public UI::Core::Popup {
public:
    SinglePlayerLeaderboardPopup();
    // A copy (an instantiated template) takes the designer data only.
    SinglePlayerLeaderboardPopup(const SinglePlayerLeaderboardPopup& other);
    ~SinglePlayerLeaderboardPopup() override;

    Engine::Label* _highscoreHeaderLabel = nullptr;
    Engine::Label* _currentHighscoreLabel = nullptr;
    Engine::SceneObject* _currentTierImageContainer = nullptr;
    Engine::Label* _currentTierLabel = nullptr;
    std::vector<UI::Core::BaseLayout*> _headerLayouts;
    UI::Core::BaseLayout* _leaderboardLayout = nullptr;
    Engine::ScrollRect* _scroll = nullptr;
    SinglePlayerLeaderboardEntryDisplay* _normalTemplate = nullptr;
    SinglePlayerLeaderboardEntryDisplay* _currentTemplate = nullptr;
    SinglePlayerLeaderboardEntryDisplay* _diamondTemplate = nullptr;
    YourHighscoreElement* _yourHighscoreElement = nullptr;
    std::vector<SinglePlayerLeaderboardSpacerData> spacerData;
    SinglePlayerLeaderboardSpacer* _spacerTemplate = nullptr;

    static void InitializeType(Engine::Provider<Progression::ISinglePlayerLeaderboardService> leaderboard);
    static void ResetTypeForTests();

    // The list's vertical offset that centres the target where it can.
    static float ScrollOffset(float contentY, float targetY, float viewportHeight, float contentHeight);

    const std::vector<SinglePlayerLeaderboardEntryDisplay*>& rows() const { return _rows; }
    const std::vector<SinglePlayerLeaderboardSpacer*>& headers() const { return _headers; }
    // What the last showing scrolled to (null: nothing).
    Engine::RectTransform* scrollTarget() const { return _scrollTarget; }

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<SinglePlayerLeaderboardPopup>& t);

protected:
    void Loaded() override;
    void Showing() override;
    void Hid() override;

private:
    void BuildRows();
    void Scroll();
    void Clear();

    std::shared_ptr<Progression::ISinglePlayerLeaderboardService> _leaderboard;
    std::vector<SinglePlayerLeaderboardEntryDisplay*> _rows;
    std::vector<SinglePlayerLeaderboardSpacer*> _headers;
    Engine::RectTransform* _scrollTarget = nullptr;
    std::shared_ptr<Vellgate::Core::Logging::Log> _popupLog;
};

} // namespace Vellgate::LiveOps::ProgressionViews
