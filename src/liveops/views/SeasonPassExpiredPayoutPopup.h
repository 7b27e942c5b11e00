#pragma once
// The payout of ended seasons (the popup registry's
// seasonPassExpiredPayoutPopup), opened by the season pass button before
// the season pass popup: every reward left claimable, merged by kind
// (serializableId; a pack listed by its contents without season-specific
// items, an outfit by the loot it would pay) and sorted by amount, largest
// first, with the bank's amount shown apart. Amounts use the invariant
// number format ("{0}h" for infinite powerups, nothing for skins).
//
// The list is min(its height, 378) high and scrolls only above 378; the
// popup is min(800, (198 with the bank) + list + 224) high.
//
// Hiding, by any route (claim button, back button), claims every reward
// through the service; a reward the service refuses (already paid) pays
// nothing. Only for an accepted claim is a vault that does not pay into the
// vault service (bare, or inside a pack) rolled, paid with source
// "SeasonPassExpiredPayoutPopup" and celebrated afterwards.

#include "engine/base/Subscription.h"
#include "liveops/services/progression/SeasonPassReward.h"
#include "ui/core/LabelLocalization.h"
#include "ui/core/PopupOf.h"
#include "ui/presentation/TransformSetup.h"

#include <string>
#include <utility>
#include <vector>

namespace Engine {
class Button;
class CloneMap;
class Label;
class RectTransform;
class SceneObject;
class ScrollRect;
template <class T>
class TypeBuilder;
} // namespace Engine
namespace Vellgate::Economy {
class LootParameters;
}
namespace Vellgate::UI::Core {
class VerticalLayout;
}
namespace Vellgate::UI::Presentation {
class RenderedImage;
}

namespace Vellgate::LiveOps::Views {

struct SeasonPassExpiredPayoutPopupPayload {
    std::vector<Progression::SeasonPassReward> rewardsFromExpiredSeason;
};

class SeasonPassExpiredPayoutPopup : public UI::Core::PopupOf<SeasonPassExpiredPayoutPopupPayload> {
public:
    using Payload = SeasonPassExpiredPayoutPopupPayload;
    using Entry = std::pair<const Economy::LootParameters*, int>;
    static constexpr const char* Source = "SeasonPassExpiredPayoutPopup";
    static constexpr int CanvasHeightMax = 800;
    static constexpr int SeasonBankHeight = 198;
    static constexpr int CellsHeightMax = 378;
    static constexpr int FrameHeight = 224;

    SeasonPassExpiredPayoutPopup() = default;
    // A copy (an instantiated template) takes the designer data only.
    SeasonPassExpiredPayoutPopup(const SeasonPassExpiredPayoutPopup& other);

    // Designer data.
    Engine::SceneObject* _cellTemplate = nullptr;
    UI::Core::VerticalLayout* _cellRootLayout = nullptr;
    Engine::RectTransform* _popupRectTransform = nullptr;
    UI::Presentation::RenderedImage* _renderedImage = nullptr;
    Engine::SceneObject* _modelTemplate = nullptr;
    UI::Presentation::TransformSetup _modelTransformSetup;
    Engine::ScrollRect* _scrollRect = nullptr;
    Engine::SceneObject* _seasonBank = nullptr;
    Engine::Label* _seasonBankAmount = nullptr;
    Engine::Button* _claimButton = nullptr;
    // Fixed texts (title, description, the bank's title), set when loaded.
    std::vector<UI::Core::LabelLocalization> _staticLocalizations;

    static std::vector<Entry> CollateAndSortRewards(const std::vector<Progression::SeasonPassReward>& rewards);
    static int GetSeasonBankRewardAmount(const std::vector<Progression::SeasonPassReward>& rewards);
    static std::string AmountText(const Economy::LootParameters* kind, int amount);
    void SetupContent(const std::vector<Entry>& sortedLoot, int seasonBankAmount);
    // Bound to the claim button.
    void ClaimTapped();

    float cellsHeight() const { return _cellsHeight; }

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<SeasonPassExpiredPayoutPopup>& t);

protected:
    void Loaded() override;
    void Showing() override;
    void Hiding() override;
    void Hid() override;

private:
    std::vector<Progression::SeasonPassReward> _rewards;
    float _cellsHeight = 0.0f;
    Engine::Subscription _claimClicked;
};

} // namespace Vellgate::LiveOps::Views
