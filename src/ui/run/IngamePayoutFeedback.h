#pragma once
// The in-run reward feedback: payloads are shown one after another in the
// order they were queued. Least form: the first-in-first-out queue without
// its view; the in-run HUD issue shows it and takes payloads off the queue.

#include <deque>
#include <functional>
#include <string>

namespace Vellgate::Economy {
class LootParameters;
}

namespace Vellgate::UI::Run {

class IngamePayoutFeedback {
public:
    struct IngamePayoutFeedbackPayload {
        std::string feedbackSprite;
        std::string feedbackText;
        const Economy::LootParameters* lootType = nullptr;
        std::string feedbackHeadlineID;
        bool rewardIncreasedByBonus = false;
        // Run once, when the reward flies into the HUD.
        std::function<void()> onPayoutLoot;
    };

    void Enqueue(IngamePayoutFeedbackPayload payload) { _queue.push_back(std::move(payload)); }
    const std::deque<IngamePayoutFeedbackPayload>& queued() const { return _queue; }

private:
    std::deque<IngamePayoutFeedbackPayload> _queue;
};

} // namespace Vellgate::UI::Run
