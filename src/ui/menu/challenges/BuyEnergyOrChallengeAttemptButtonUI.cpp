/*
 * Writes the gain and the price on one offer button, and hands out the Button component that
 * clicks are subscribed on. The popup asks for that component when it loads and calls SetupUI
 * whenever it refreshes the offer, so the two calls do not depend on each other.
 */
#include "ui/menu/challenges/BuyEnergyOrChallengeAttemptButtonUI.h"

#include "economy/CurrencyParameters.h"
#include "economy/records/CurrencyItem.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "ui/core/BaseLayout.h"

#include <fmt/format.h>

namespace Vellgate::UI::Menu::Challenges {

void BuyEnergyOrChallengeAttemptButtonUI::SetupUI(int currencyAmountRegained,
                                                  const std::vector<Economy::CurrencyItem>* cost) {
    if (runCurrencyGainedAmountLabel) runCurrencyGainedAmountLabel->setText(fmt::format("+{}", currencyAmountRegained));
    // The icon is set only inside this branch, so a button without a price label keeps its icon
    // too. An empty price is treated like a null one.
    if (cost && !cost->empty() && costAmountLabel) {
        const Economy::CurrencyItem& first = cost->front();
        costAmountLabel->setText(std::to_string(first.count()));
        if (currencyIcon && first.type()) currencyIcon->setSprite(first.type()->icon());
    }
    // Runs last, and without a price too, so the layout is aligned to the final text and icon.
    if (priceLayout) priceLayout->Align();
}

// Looked up on each call rather than cached; null when the behaviour has no scene object.
Engine::Button* BuyEnergyOrChallengeAttemptButtonUI::button() const {
    return sceneObject() ? sceneObject()->GetComponent<Engine::Button>() : nullptr;
}

void BuyEnergyOrChallengeAttemptButtonUI::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    runCurrencyGainedAmountLabel = map.Map(runCurrencyGainedAmountLabel);
    costAmountLabel = map.Map(costAmountLabel);
    currencyIcon = map.Map(currencyIcon);
    priceLayout = map.Map(priceLayout);
}

void BuyEnergyOrChallengeAttemptButtonUI::Reflect(Engine::TypeBuilder<BuyEnergyOrChallengeAttemptButtonUI>& t) {
    using B = BuyEnergyOrChallengeAttemptButtonUI;
    t.Name("BuyEnergyOrChallengeAttemptButtonUI")
        .Base<Engine::Behaviour>()
        .Field("runCurrencyGainedAmountLabel", &B::runCurrencyGainedAmountLabel)
        .Field("costAmountLabel", &B::costAmountLabel)
        .Field("currencyIcon", &B::currencyIcon)
        .Field("priceLayout", &B::priceLayout);
}

} // namespace Vellgate::UI::Menu::Challenges
