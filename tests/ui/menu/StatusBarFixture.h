/*
 * Builds a real manager with two real bars and feeds them from in-memory fakes, so tests can drive
 * the status bar without an economy behind it. The constructor first hands the label and bar types
 * their getters, then creates the objects, runs one frame and initialises the manager; the
 * destructor clears the state held by those types. A test changes a fake, steps time with the
 * frame helpers and reads the outcome through the handles for each bar. Changing the wallet
 * through its setter notifies subscribers, while plain fields of the fakes change silently.
 */
#pragma once
// Two status bars under a manager, as the UI root holds them, with every
// element of the mode table, the currency, energy and talent labels, and
// fakes of what the labels read. Frames run the engine loop (routines, the
// central updater) and then the fixture's tween clock by the same delta.

#include "../core/UIFixture.h"
#include "analytics/IUIAnalytics.h"
#include "core/timing/StaticUpdater.h"
#include "economy/records/ICurrencyKinds.h"
#include "economy/records/IEnergyAmounts.h"
#include "economy/records/IWallet.h"
#include "engine/base/Event.h"
#include "engine/loop/Time.h"
#include "engine/text/Label.h"
#include "engine/ui/Image.h"
#include "ui/core/ColorAsset.h"
#include "ui/menu/StatusBar.h"
#include "ui/menu/StatusBarManager.h"
#include "ui/menu/StatusLabelCurrency.h"
#include "ui/menu/StatusLabelEnergy.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Vellgate::UI::Menu::Testing {

// The UI below the economy holds currencies as opaque pointers; the fakes
// only compare them, so two tags stand for the coin and key currencies.
inline Economy::CurrencyParameters* CurrencyTag(char& tag) {
    // The result is an identity, not an object: it may be compared or used as a map key but must
    // not be dereferenced. Two different chars give two different currencies, and the char has to
    // live as long as the pointer is in use.
    return reinterpret_cast<Economy::CurrencyParameters*>(&tag);
}

// Spending is always refused and leaves the amounts alone, so a balance changes only when a test
// changes it.
class FakeWallet final : public Economy::IWallet {
public:
    bool CanSpend(std::span<const Economy::CurrencyItem>) const override { return false; }
    bool TrySpend(std::string_view, std::string_view, std::span<const Economy::CurrencyItem>) override { return false; }
    int GetCurrencyAmount(Economy::CurrencyParameters& type) const override {
        auto found = amounts.find(&type);
        // A currency that was never set counts as 0, so tests need not fill in every balance.
        return found == amounts.end() ? 0 : found->second;
    }
    void Set(Economy::CurrencyParameters* type, int amount) {
        // The amount is stored before the event goes out, so a subscriber that reads the wallet in
        // its handler gets the new value. The event is published even when the amount stays the
        // same.
        amounts[type] = amount;
        changed.Publish();
    }
    std::map<const Economy::CurrencyParameters*, int> amounts;
    Engine::Event<> changed;
};

class FakeKinds final : public Economy::ICurrencyKinds {
public:
    Economy::CurrencyKind KindOf(const Economy::CurrencyParameters* type) const override {
        auto found = kinds.find(type);
        // A currency that was not registered, null included, is reported as Other instead of
        // failing.
        return found == kinds.end() ? Economy::CurrencyKind::Other : found->second;
    }
    std::map<const Economy::CurrencyParameters*, Economy::CurrencyKind> kinds;
};

class FakeEnergy final : public Economy::IEnergyAmounts {
public:
    int energyAmount() const override { return amount; }
    int maxEnergyAmount() override { return max; }
    bool enabled() const override { return on; }
    Engine::EventView<> capacityChanged() override { return _capacityChanged.view(); }
    // Writing amount, max or on raises no event. A test that wants listeners to react to a new
    // capacity sets the field first and then calls this.
    void RaiseCapacityChanged() { _capacityChanged.Publish(); }
    int amount = 0;
    int max = 5;
    bool on = true;

private:
    Engine::Event<> _capacityChanged;
};

class RecordingUIAnalytics final : public Analytics::IUIAnalytics {
public:
    void ScreenShown(const std::string&, const std::optional<std::string>&) override {}
    void ScreenClosed(const std::string&) override {}
    void PopupClosed(const std::string&, const std::string&, const std::string&) override {}
    void StatusBarButtonClicked(const std::string& name) override { buttons.push_back(name); }
    void MainMenuPageChanged(const std::string& newPage, const std::string& from) override {
        // The entry puts the old page first although the new page is the first parameter: a change
        // from A to B is stored as "A>B".
        pages.push_back(from + ">" + newPage);
    }
    void MainMenuButtonClicked(const std::string& name) override { mainMenuButtons.push_back(name); }
    void PlayersProfileScoreBonusButtonClicked() override {}
    void PlayersProfileNewUpdateButtonClicked() override {}
    void PlayersProfileHighscoreButtonClicked() override {}
    void ShopShown(bool) override {}
    std::vector<std::string> buttons;
    std::vector<std::string> mainMenuButtons;
    std::vector<std::string> pages;
};

// Non-owning handles to one bar and its labels. The object and position helpers go through the bar
// pointer, so they may be used only once MakeBar has filled it.
struct Bar {
    StatusBar* bar = nullptr;
    StatusLabelCurrency* coins = nullptr;
    StatusLabelCurrency* keys = nullptr;
    StatusLabelEnergy* energy = nullptr;
    Engine::SceneObject* object() const { return bar->sceneObject(); }
    float y() const { return Engine::RectTransform::Of(bar->sceneObject())->anchoredPosition().y; }
};

using Mode = StatusBarMode;

class StatusBarFixture : public Core::Testing::UIFixture {
protected:
    static constexpr float Delta = 1.0f / 60.0f;
    static constexpr int TopInset = 30;

    StatusBarFixture() : StatusBarFixture(nullptr, nullptr) {}
    // Tests above the economy may hand in real currencies (their code reads
    // the currency an opaque tag only stands for).
    StatusBarFixture(Economy::CurrencyParameters* coin, Economy::CurrencyParameters* key)
        : coinType(coin ? coin : CurrencyTag(coinTag)), keyType(key ? key : CurrencyTag(keyTag)) {
        // The updater is state shared by the whole process. Resetting it both here and in the
        // destructor keeps one test's registrations out of the next.
        Vellgate::Core::Timing::StaticUpdater::ResetForTests();
        kinds->kinds[coinType] = Economy::CurrencyKind::Coin;
        kinds->kinds[keyType] = Economy::CurrencyKind::Key;
        // These getters capture the fixture and read its members each time they are called. They
        // are set before any label or bar is created, so the components have their sources from
        // the start.
        StatusLabelCurrency::InitializeType([this] { return wallet; }, [this] { return kinds; });
        StatusLabelEnergy::InitializeType([this] { return energy; });
        StatusBar::InitializeType(
            [this](std::function<void()> handler) { return wallet->changed.view().Subscribe(std::move(handler)); },
            [] {
                return Core::SafeAreaUtility::Insets{TopInset, 0};
            },
            [this] { return analytics; });
        normal._value = Engine::Color(1.0f, 1.0f, 1.0f, 1.0f);
        empty._value = Engine::Color(1.0f, 0.0f, 0.0f, 1.0f);
        Engine::SceneObject* root = Engine::RectTransform::Create("StatusBar");
        manager = root->AddComponent<StatusBarManager>();
        big = MakeBar("StatusBarBig", 120.0f, root->transform());
        small = MakeBar("StatusBarSmall", 80.0f, root->transform());
        manager->_statusBarBig = big.bar;
        manager->_statusBarSmall = small.bar;
        // Init comes after this frame so that the manager finds both bars in the state their start
        // leaves them in.
        Frames(1); // the bars start: hidden and inactive
        manager->Init();
    }
    ~StatusBarFixture() override {
        // The getters and handlers stored by these types point back to this fixture, so they must
        // be gone before it is destroyed.
        StatusLabelCurrency::ResetForTests();
        StatusLabelEnergy::ResetForTests();
        StatusBar::ResetForTests();
        Vellgate::Core::Timing::StaticUpdater::ResetForTests();
    }

    Bar MakeBar(const std::string& name, float height, Engine::Transform* parent) {
        Engine::SceneObject* object = Engine::RectTransform::Create(name, parent);
        Engine::RectTransform* rect = Engine::RectTransform::Of(object);
        rect->setSizeDelta(Engine::Vector2(1000.0f, height));
        Bar b;
        b.bar = object->AddComponent<StatusBar>();
        b.bar->_barTransform = rect;
        // A straight curve makes positions easy to predict: halfway through the time, the movement
        // is halfway done.
        b.bar->_animationCurve = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
        auto element = [object](const char* elementName) {
            return Engine::RectTransform::Create(elementName, object->transform());
        };
        b.bar->_characterProfileButton = element("Profile");
        b.bar->_hideoutRoomUpgradeButton = element("RoomUpgrade");
        b.bar->_hideoutRoomElement = element("RoomElement");
        b.bar->_scoreMultiplier = element("Multiplier");
        b.bar->_currencyButton = element("Shop");
        b.bar->_scoreToken = element("ScoreToken");
        b.bar->_baseCurrencies = element("BaseCurrencies");
        b.bar->_energyContainer = element("Energy");
        b.bar->_talentPointsContainer = element("TalentPoints");
        auto currencyLabel = [&](const char* labelName, Engine::SceneObject* parentObject,
                                 Economy::CurrencyParameters* type) {
            Engine::SceneObject* labelObject = Engine::RectTransform::Create(labelName, parentObject->transform());
            auto* label = labelObject->AddComponent<StatusLabelCurrency>();
            label->_label = labelObject->AddComponent<Engine::Label>();
            label->_currencyType = type;
            return label;
        };
        b.coins = currencyLabel("Coins", b.bar->_baseCurrencies, coinType);
        b.keys = currencyLabel("Keys", b.bar->_baseCurrencies, keyType);
        // The label's root container sits inside the bar's energy element.
        Engine::SceneObject* energyRoot =
            Engine::RectTransform::Create("EnergyRoot", b.bar->_energyContainer->transform());
        Engine::SceneObject* energyObject = Engine::RectTransform::Create("EnergyLabel", energyRoot->transform());
        b.energy = energyObject->AddComponent<StatusLabelEnergy>();
        b.energy->_label = energyObject->AddComponent<Engine::Label>();
        // The label is given its own root, not the bar's energy element, so a test can tell
        // whether the label or the bar switched something off.
        b.energy->_rootContainer = energyRoot;
        b.energy->_normalColor = &normal;
        b.energy->_emptyColor = &empty;
        b.bar->_currencyLabelCoinsNormal = b.coins;
        b.bar->_currencyLabelKeys = b.keys;
        b.bar->_energyTokenLabel = b.energy;
        // Holds the same three labels as the fields above, so a label added to the bar has to be
        // entered in both places.
        b.bar->_labels = {b.coins, b.keys, b.energy};
        return b;
    }

    // One frame of the engine, then the tweens by the same delta.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            // The engine runs first, so a tween started by a routine in this frame can already
            // advance by one Delta before the frame ends.
            runtime.RunFrame();
            tweens.Update(Delta, Delta);
        }
    }
    // Frames until the manager's switch has finished (at most limit).
    int FramesUntilSettled(int limit = 240) {
        int frames = 0;
        // Returns 0 at once when no switch is running. The default limit of 240 frames is 4 s at
        // 60 frames a second. A result equal to the limit does not prove that the switch has
        // finished, so a caller that cares checks isAnimating as well.
        while (manager->isAnimating() && frames < limit) {
            Frames(1);
            ++frames;
        }
        return frames;
    }

    char coinTag = 'c';
    char keyTag = 'k';
    Economy::CurrencyParameters* coinType = CurrencyTag(coinTag);
    Economy::CurrencyParameters* keyType = CurrencyTag(keyTag);
    std::shared_ptr<FakeWallet> wallet = std::make_shared<FakeWallet>();
    std::shared_ptr<FakeKinds> kinds = std::make_shared<FakeKinds>();
    std::shared_ptr<FakeEnergy> energy = std::make_shared<FakeEnergy>();
    std::shared_ptr<RecordingUIAnalytics> analytics = std::make_shared<RecordingUIAnalytics>();
    Core::ColorAsset normal;
    Core::ColorAsset empty;
    StatusBarManager* manager = nullptr;
    Bar big;
    Bar small;
};

} // namespace Vellgate::UI::Menu::Testing
