#pragma once
// The rewarded-video offer that ends the key and the coin group. Unlocked
// (uses left): the offer's icon, the amount one video pays (grouped with
// thin spaces from 10000 on), the uses left as a plain integer, the title
// (_dealKey) and the video badge. Locked (no use left): the icon, faded,
// the checkmark and the countdown to the offer's next refresh; taps do
// nothing.
//
// A tap asks the ad system for a rewarded video (placement "ShopAdOffer_" +
// the reward currency's asset name). A rewarded finish consumes one use,
// pays one loot of the offer's kind with what a video pays now (same
// source) and celebrates; it is checked again at the answer that a use is
// still left, and each video pays at most once, so a repeated or late
// answer pays nothing. Rewarded or not, the cell redraws if it still
// exists.

#include "engine/base/DateTime.h"
#include "localization/StringIDKey.h"
#include "shop/views/ShopOfferCell.h"

#include <functional>

namespace Vellgate::Localization {
class IStrings;
}
namespace Vellgate::Shop {
class AdRewardData;
class IAdSystem;
} // namespace Vellgate::Shop
namespace Vellgate::UI::Core {
class Countdown;
}

namespace Vellgate::Shop::Views {

class InAppAdCell : public ShopOfferCell {
public:
    static constexpr const char* PlacementPrefix = "ShopAdOffer_";

    struct Offer {
        const AdRewardData* data = nullptr;
        std::function<int()> getRemainingUses;
        std::function<void()> consumeUse;
        std::function<Engine::DateTime()> getEndTime;
        // What one watched video pays now.
        std::function<Economy::CurrencyItem()> getReward;
    };

    InAppAdCell() = default;
    // A copy (an instantiated template) takes the designer data only.
    InAppAdCell(const InAppAdCell& other);

    // Designer data.
    Engine::Label* _titleLabel = nullptr;
    Engine::Label* _remainingUsesLabel = nullptr;
    Engine::SceneObject* _timerContainer = nullptr;
    UI::Core::Countdown* _countdown = nullptr;
    Localization::StringIDKey _dealKey;

    void Init(Offer offer, const Localization::IStrings* strings, std::shared_ptr<IAdSystem> adSystem,
              UI::Core::IUISystem* ui);
    void RefreshUI() override;
    void OnClick() override;
    const AdRewardData* data() const { return _offer.data; }

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<InAppAdCell>& t);

private:
    Offer _offer;
    std::shared_ptr<IAdSystem> _adSystem;
    UI::Core::IUISystem* _ui = nullptr;
};

} // namespace Vellgate::Shop::Views
