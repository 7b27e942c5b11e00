/*
 * Answers the run's questions from public fields that a test sets beforehand, and writes the
 * powerups' requests into other fields that it reads afterwards. Nothing is simulated: an override
 * is noted but never moves currentSpeed, so a test that needs another speed sets it itself. Coin
 * credits go through CreditCoins, which hands back an action; that action and Settle both end in
 * Pay, so a credit reaches coins at most once.
 */
#pragma once
// A run the powerup kinds drive, recording what they ask of it; its ledger
// keeps credited coin payouts waiting until their action runs or Settle.

#include "interactables/IPowerupRun.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Vellgate::Tests {

class ScriptedRun final : public Vellgate::Interactables::IPowerupRun {
public:
    void IncreaseScoreBoost(float amount) override { scoreBoost += amount; }
    // Floors at zero: a boost of 1 lowered by 1.5 ends at 0, not at -0.5.
    void DecreaseScoreBoost(float amount) override { scoreBoost = std::max(scoreBoost - amount, 0.0f); }
    float preOverrideGameSpeed() const override { return scheduleSpeed; }
    float gameSpeed() const override { return currentSpeed; }
    void OverrideGameSpeed(float speed, float transitionTime) override {
        overridden = true;
        overrideSpeed = speed;
        overrideTransition = transitionTime;
    }
    // Leaves overrideTransition alone, so -1 there still tells that no timed override was asked
    // for.
    void OverrideGameSpeedContinuously(float speed) override {
        overridden = true;
        overrideSpeed = speed;
    }
    void EndGameSpeedOverride(float transitionTime) override {
        overridden = false;
        endTransition = transitionTime;
    }
    bool isRunnerGrounded() const override { return grounded; }
    bool isTutorialLevel() const override { return tutorial; }
    bool isNormalRunMode() const override { return normalMode; }
    bool runQuit() const override { return quit; }
    int totalDistance() const override { return distance; }
    bool areMicroMissionsUnlocked() const override { return microMissions; }
    bool highQualityGraphics() const override { return highQuality; }
    void LogFeatureUnlock(std::string_view name) override { unlockReports.emplace_back(name); }
    // The returned action holds its entry weakly, so after Settle has emptied the ledger it pays
    // nothing. It also keeps a plain pointer to this run, which must outlive it.
    std::function<void()> CreditCoins(std::function<int()> amountDue) override {
        auto entry = std::make_shared<Entry>(Entry{std::move(amountDue), false});
        ledger.push_back(entry);
        return [this, weak = std::weak_ptr<Entry>(entry)] {
            if (auto held = weak.lock()) Pay(*held);
        };
    }
    void Settle() {
        for (auto& entry : ledger)
            Pay(*entry);
        ledger.clear();
    }

    float scoreBoost = 0.0f;
    float scheduleSpeed = 20.0f;
    float overrideSpeed = 20.0f; // the last override asked for
    float currentSpeed = 20.0f;
    float overrideTransition = -1.0f;
    int distance = 0;
    bool overridden = false;
    float endTransition = -1.0f;
    bool grounded = true;
    bool tutorial = false;
    bool normalMode = true;
    bool quit = false;
    bool microMissions = false;
    bool highQuality = true;
    int coins = 0;
    std::vector<std::string> unlockReports;

private:
    struct Entry {
        std::function<int()> amountDue;
        bool done;
    };
    void Pay(Entry& entry) {
        if (entry.done) return;
        // Marked before the amount is asked for, so a callback that comes back to the same entry
        // finds it done. The amount is worked out at payment, not at crediting.
        entry.done = true;
        coins += entry.amountDue();
    }
    std::vector<std::shared_ptr<Entry>> ledger;
};

} // namespace Vellgate::Tests
