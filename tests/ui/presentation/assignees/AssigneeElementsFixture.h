/*
 * Gives the assignee tests a small world in which everything observable ends up in one journal.
 * The wallet and the UI system hold a pointer to the fixture's journal, and a log subscription
 * adds errors to it, so a test can compare one list and check the order across all three sources.
 * Time does not pass by itself: a test moves it with Advance or by running frames. Members are
 * declared in the order they depend on each other, so the journal exists before the objects that
 * write to it.
 */
#pragma once
// The assignee elements' tests: scenes and a hand-driven tween clock, the
// tests' texts (every key reads as itself), a wallet that keeps balances
// and a journal of every spend it took or refused, and a UI system that
// records the not-enough-currency flows it was asked to open.

#include "TestStrings.h"
#include "core/app/RoutineUtil.h"
#include "core/logging/Log.h"
#include "economy/CoinParameters.h"
#include "economy/KeyParameters.h"
#include "economy/records/CurrencyItem.h"
#include "economy/records/IWallet.h"
#include "engine/base/Subscription.h"
#include "engine/loop/HeadlessClock.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"
#include "ui/core/IUISystem.h"
#include "ui/core/InGameFeedbackResources.h"
#include "ui/core/PopupResources.h"
#include "ui/core/ScreenResources.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Vellgate::UI::Presentation::Testing {

using Journal = std::vector<std::string>;

class RecordingWallet final : public Economy::IWallet {
public:
    explicit RecordingWallet(Journal& journal) : _journal(&journal) {}
    // Adds up the cost per currency before comparing. With 100 coins, two items of 60 would each
    // pass alone, but their sum of 120 is refused. The sums are long long so that adding several
    // int counts does not overflow, and an empty cost can be spent.
    bool CanSpend(std::span<const Economy::CurrencyItem> currency) const override {
        std::map<Economy::CurrencyParameters*, long long> sums;
        for (const auto& item : currency)
            sums[item.type()] += item.count();
        for (const auto& [kind, sum] : sums)
            if (Balance(kind) < sum) return false;
        return true;
    }
    // The whole cost is checked before anything is taken, so a refused spend leaves every balance
    // as it was. Both outcomes are written down with the source and the purchase name.
    bool TrySpend(std::string_view source, std::string_view purchaseName,
                  std::span<const Economy::CurrencyItem> currency) override {
        if (!CanSpend(currency)) {
            _journal->push_back("refused " + std::string(source) + " " + std::string(purchaseName));
            return false;
        }
        for (const auto& item : currency)
            balances[item.type()] -= item.count();
        _journal->push_back("spent " + std::string(source) + " " + std::string(purchaseName));
        return true;
    }
    int GetCurrencyAmount(Economy::CurrencyParameters& kind) const override { return Balance(&kind); }
    // A currency that was never given a balance reads as 0, and the lookup adds no entry for it.
    int Balance(Economy::CurrencyParameters* kind) const {
        auto it = balances.find(kind);
        return it == balances.end() ? 0 : it->second;
    }

    // Public so that tests can set balances directly. The key is the address of the currency
    // object, so a cost must refer to the same object as the balance, such as the fixture's coins.
    std::map<Economy::CurrencyParameters*, int> balances;

private:
    Journal* _journal;
};

// Answers as a UI with no screen and no popup, and ignores requests to show or close one. What
// tests read from it is the journal and the last button rect.
class RecordingUISystem final : public Core::IUISystem {
public:
    explicit RecordingUISystem(Journal& journal) : _journal(&journal) {}
    Core::View* currentScreen() const override { return nullptr; }
    Core::InGameFeedbackResources& ingameFeedbacks() override { return _feedbacks; }
    // Registries with no view bound.
    Core::ScreenResources& screens() override { return _screens; }
    Core::PopupResources& popups() override { return _popups; }
    void SetLayerCamerasActive(bool) override {}
    // The three view events share one event object, which is enough because nothing in this class
    // raises it.
    Engine::EventView<Core::View*> popupShown() override { return _views.view(); }
    Engine::EventView<Core::View*> screenChanged() override { return _views.view(); }
    Engine::EventView<Core::View*> popupClosed() override { return _views.view(); }
    Engine::EventView<> lastPopupClosed() override { return _closed.view(); }
    bool IsPopupActive() const override { return false; }
    void HideCurrentScreen() override {}
    void CloseCurrentPopup() override {}
    void KillIngameFeedback() override {}
    void ShowPopup(Core::View&) override {}
    // Writes the counts in the order of the cost but not their currencies: costs of 5 and 2 with a
    // button give "not enough 5 2 at button".
    void HandleNotEnoughCurrency(std::span<const Economy::CurrencyItem> cost,
                                 Engine::RectTransform* buttonRect) override {
        std::string text = "not enough";
        for (const auto& item : cost)
            text += " " + std::to_string(item.count());
        text += buttonRect ? " at button" : " without button";
        _journal->push_back(text);
        lastButtonRect = buttonRect;
    }

    Engine::RectTransform* lastButtonRect = nullptr;

private:
    Journal* _journal;
    Core::InGameFeedbackResources _feedbacks;
    Core::ScreenResources _screens;
    Core::PopupResources _popups;
    Engine::Event<Core::View*> _views;
    Engine::Event<> _closed;
};

class AssigneeElementsFixture : public ::testing::Test {
protected:
    AssigneeElementsFixture() {
        coins._icon = "Icons/Coin";
        keys._icon = "Icons/Key";
        // Only errors and worse are kept, so ordinary log lines do not disturb tests that compare
        // the whole journal.
        logged = Vellgate::Core::Logging::Log::messageLogged().Subscribe(
            [this](Vellgate::Core::Logging::LogLevel level, const std::string& tag, std::string_view message) {
                if (level >= Vellgate::Core::Logging::LogLevel::Error)
                    journal.push_back("error [" + tag + "] " + std::string(message));
            });
    }
    // The routine helper is global state and outlives the fixture, so it is reset before the
    // members below are destroyed.
    ~AssigneeElementsFixture() override { Vellgate::Core::App::RoutineUtil::ResetForTests(); }

    static Engine::SceneObject* Object(const char* name, Engine::Transform* parent = nullptr) {
        return Engine::RectTransform::Create(name, parent);
    }
    static Engine::Label* LabelUnder(const char* name, Engine::Transform* parent) {
        return Object(name, parent)->AddComponent<Engine::Label>();
    }
    // Moves time in whole steps. The small 1e-6 keeps rounding from adding a step, so 0.1 seconds
    // takes 4 steps of 0.025. A remainder is rounded up: 0.03 seconds runs 2 steps, which is 0.05.
    void Advance(float seconds, float step = 0.025f) {
        for (float done = 0.0f; done + 1e-6f < seconds; done += step) {
            // Tweens move before the frame runs, so the frame already works with their new values.
            tweens.Update(step, step);
            runtime.RunFrame();
        }
    }

    // Declared first, so the runtime is created before the other members and destroyed after them.
    Engine::Runtime runtime{std::make_unique<Engine::HeadlessClock>()};
    Engine::TweenManager tweens; // hand-driven
    Journal journal;
    Tests::TestStrings strings;
    RecordingWallet wallet{journal};
    RecordingUISystem ui{journal};
    Economy::CoinParameters coins;
    Economy::KeyParameters keys;
    // Declared last and so destroyed first, while the journal its callback writes to still exists.
    Engine::Subscription logged;
};

} // namespace Vellgate::UI::Presentation::Testing
