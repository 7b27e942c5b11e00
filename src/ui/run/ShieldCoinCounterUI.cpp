/*
 * Runs the counter from three subscriptions: one to the start of a collection, and two, made by
 * Follow, to the collected amount and the payout. SetProvider drops all three before it listens to
 * another shield. The payout handler drops only the last two, so the start subscription remains to
 * pick up the next collection. A payout ends in DoPayoutFeedback, which gives the credit action to
 * the queued coin flight or runs it on the spot.
 */
#include "ui/run/ShieldCoinCounterUI.h"

#include "crew/ShieldCoinCollection.h"
#include "engine/base/Errors.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "engine/ui/RectTransform.h"
#include "interactables/ShieldPowerup.h"
#include "ui/core/IUISystem.h"
#include "ui/core/InGameFeedbackResources.h"
#include "ui/core/View.h"
#include "ui/core/ViewServices.h"
#include "ui/run/CoinPayoutFeedback.h"
#include "ui/run/IngameScreen.h"

#include <string>

namespace Vellgate::UI::Run {

void ShieldCoinCounterUI::SetProvider(Interactables::ShieldPowerup* shield) {
    _collectionStarted.Unsubscribe();
    _amountChanged.Unsubscribe();
    _paidOut.Unsubscribe();
    Crew::ShieldCoinCollection* collection = shield ? shield->coinCollection() : nullptr;
    // Comes before the null check below so that a null shield also hides the counter.
    if (sceneObject()) sceneObject()->SetActive(collection != nullptr);
    if (!shield) return;
    _collectionStarted = shield->coinCollectionStarted().Subscribe([this, shield](Crew::ShieldCoinCollection&) {
        if (sceneObject()) sceneObject()->SetActive(true);
        Follow(*shield);
    });
    if (collection) Follow(*shield);
}

void ShieldCoinCounterUI::Follow(Interactables::ShieldPowerup& shield) {
    Crew::ShieldCoinCollection* collection = shield.coinCollection();
    if (!collection) return;
    // The collection may already hold coins when it is followed, so the label takes the current
    // amount without waiting for a change.
    UpdateLabel(collection->amount());
    _amountChanged = collection->onCollectedAmountChanged().Subscribe([this](int amount) { UpdateLabel(amount); });
    _paidOut = shield.coinsPaidOut().Subscribe([this](int amount, const std::function<void()>& credit) {
        _amountChanged.Unsubscribe();
        _paidOut.Unsubscribe();
        DoPayoutFeedback(amount, credit);
        if (sceneObject()) sceneObject()->SetActive(false);
    });
}

void ShieldCoinCounterUI::UpdateLabel(int amount) {
    if (_label) _label->setText(std::to_string(amount));
}

void ShieldCoinCounterUI::DoPayoutFeedback(int amount, std::function<void()> credit) {
    (void)amount; // the credit carries what the shield collected
    // Stays null when no view services are installed and also when the template reference is
    // unassigned; both cases credit the coins directly.
    CoinPayoutFeedback* feedback = nullptr;
    if (Core::ViewServices::installed()) {
        try {
            feedback = &Core::View::system().ingameFeedbacks().Get<CoinPayoutFeedback>("coinPayoutFeedbackTemplate");
        } catch (const Engine::UnassignedReferenceError&) {
            feedback = nullptr;
        }
    }
    if (!feedback) {
        if (credit) credit();
        return;
    }
    CoinPayoutFeedbackPayload payload;
    // A missing label or screen leaves that end of the flight null, and the payload is queued all
    // the same because it carries the credit.
    payload.movingIconOrigin = _label ? _label->rectTransform() : nullptr;
    payload.movingIconTarget = _ingameScreen ? _ingameScreen->_currencyTargetRect : nullptr;
    payload.onIconMoveFinished = std::move(credit);
    feedback->Enqueue(std::move(payload));
}

void ShieldCoinCounterUI::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    // The copy constructor carries over only the label, so a clone needs its own Initialize and
    // SetProvider calls.
    _label = map.Map(_label);
}

void ShieldCoinCounterUI::Reflect(Engine::TypeBuilder<ShieldCoinCounterUI>& t) {
    t.Name("ShieldCoinCounterUI").Base<Engine::Behaviour>().Field("_label", &ShieldCoinCounterUI::_label);
}

} // namespace Vellgate::UI::Run
