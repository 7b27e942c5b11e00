/*
 * Drives the hideout page by hand through Load, Enable, GainFocus, LoseFocus and Disable, and
 * reads the outcome from its scene objects, the rooms' effect states and recording fakes. The
 * fixture registers its rooms and journey with the page and button types, so a test settles the
 * unlocks first and then makes a page over them. The fake introduction keeps the tween and the end
 * callback it is given, and the tests play the one and call the other themselves. The last test
 * stands apart from the fixture and checks how a flat target is laid over a guide seen through a
 * camera.
 */
#include "ui/menu/HideoutPage.h"

#include "../../../hideout/RoomStandIns.h"
#include "../../core/UIFixture.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/routines/WaitUntil.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "hideout/RobotRoom.h"
#include "hideout/RoomEffectsStateApplicator.h"
#include "hideout/RoomEffectsStateKey.h"
#include "hideout/RoomStore.h"
#include "hideout/VaultRoom.h"
#include "hideout/WorkshopRoom.h"
#include "liveops/progression/IPlayersJourneyService.h"
#include "liveops/progression/PlayersJourneyChapter.h"
#include "ui/core/IOnboardingSequence.h"
#include "ui/core/OnboardingHandle.h"
#include "ui/menu/StatusBarManager.h"
#include "ui/menu/hideout/HideoutModelReferences.h"
#include "ui/menu/hideout/HideoutRoomButton.h"
#include "ui/menu/hideout/IHideoutIntroduction.h"
#include "ui/menu/hideout/WorldSpaceUIConversion.h"
#include "ui/presentation/UI3DCamera.h"
#include "ui/presentation/UI3DImageWithEvent.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

namespace Vellgate::UI::Menu::Testing {
namespace {

using HideoutMenu::HideoutRoomButton;
using LiveOps::Progression::PlayersJourneyLoot;

// The UI below the economy holds reward kinds as opaque pointers.
Economy::LootParameters* KindTag(char& tag) { return reinterpret_cast<Economy::LootParameters*>(&tag); }

// Counts what the page asks; its sequences are empty shells the UI system
// only queues.
class FakeIntroduction final : public Engine::Behaviour, public HideoutMenu::IHideoutIntroduction {
public:
    class Shell final : public Core::IOnboardingSequence {
    public:
        void Setup(Core::OnboardingReferences*) override {}
        // Plays until the test lets it end.
        Engine::Routine Run() override {
            // The condition reads this shell's own flag through a captured pointer, so the shell
            // has to outlive the routine that waits on it.
            auto untilEnded = std::make_unique<Engine::WaitUntil>([this] { return ended; });
            co_yield std::move(untilEnded);
        }
        void OnFinished() override {}
        void ForceFinish() override {}
        bool isRunning() const override { return false; }
        bool ended = false;
    };

    bool explained() const override { return isExplained; }
    bool characterUnlocked() const override { return isCharacterUnlocked; }
    void PayFirstRoomIfNeeded() override { ++pays; }
    void RepayFirstRoomIfLost() override { ++repays; }
    // The first callback is dropped and the end callback kept, so a test decides when the guide is
    // over. Guide and Introduction store into the same onEnd, and the later call replaces the
    // earlier one.
    std::shared_ptr<Core::IOnboardingSequence> Guide(std::function<bool()>, std::function<void()> end) override {
        ++guides;
        onEnd = std::move(end);
        return std::make_shared<Shell>();
    }
    std::shared_ptr<Core::IOnboardingSequence> Introduction(std::shared_ptr<Engine::Tween> tween,
                                                            std::function<void()> end) override {
        ++introductions;
        // The tween is held but not started; the flight test plays it itself. Sharing ownership
        // keeps it alive until then.
        flight = std::move(tween);
        onEnd = std::move(end);
        return std::make_shared<Shell>();
    }

    // With these defaults a focus on an unlocked hideout takes the introduction path. Setting
    // isExplained gives the settled page, and clearing isCharacterUnlocked gives the guide.
    bool isExplained = false;
    bool isCharacterUnlocked = true;
    int pays = 0;
    int repays = 0;
    int guides = 0;
    int introductions = 0;
    std::shared_ptr<Engine::Tween> flight;
    std::function<void()> onEnd;
};

// A road of chapters; nothing is paid.
class FakeJourney final : public LiveOps::Progression::IPlayersJourneyService {
public:
    // The one member here that hands out journey data; the lookups return null and the payouts are
    // empty. The chapter numbers the tests expect can thus only come from walking this list.
    const std::vector<LiveOps::Progression::PlayersJourneyChapter>& chapters() const override { return road; }
    std::uint64_t totalAccumulatedScore() const override { return 0; }
    std::vector<PlayersJourneyLoot> AccumulateScore(int) override { return {}; }
    void PayoutReward(const PlayersJourneyLoot&) override {}
    std::vector<PlayersJourneyLoot> EnsureRewardsArePayedOut() override { return {}; }
    const LiveOps::Progression::PlayersJourneyChapter* GetChapter(std::uint64_t) const override { return nullptr; }
    const PlayersJourneyLoot* GetNextAvailableLoot(std::uint64_t) const override { return nullptr; }
    const PlayersJourneyLoot* GetPreviousLoot(const PlayersJourneyLoot&) const override { return nullptr; }
    Engine::EventView<const PlayersJourneyLoot&> onRewardPaidOut() override { return _paid.view(); }

    std::vector<LiveOps::Progression::PlayersJourneyChapter> road;

private:
    Engine::Event<const PlayersJourneyLoot&> _paid;
};

class RecordingBars final : public StatusBarManager {
public:
    // Both flags are dropped, and the modes are kept in call order, so a test can compare the
    // whole history or just the last entry.
    void SetStatusBarMode(StatusBarMode mode, bool, bool) override { modes.push_back(mode); }
    std::vector<StatusBarMode> modes;
};

// Five rooms over the room kit (each with a locked and a default effect
// key), a road of two chapters, and a page made here: five buttons, the
// locked state, a model of five guides and applicators, and a facade of
// one renderer.
class HideoutPageTest : public Core::Testing::UIFixture {
protected:
    HideoutPageTest() {
        // The pointer is kept because the polling test later swaps the default key in this data,
        // behind the room's back.
        vaultData = &Keyed(kit.Data<Vellgate::Hideout::VaultRoom::Data>(Levels()), "Vault");
        vault = kit.Make<Vellgate::Hideout::VaultRoom>(*vaultData);

        workshop = kit.Make<Vellgate::Hideout::WorkshopRoom>(
            Keyed(kit.Data<Vellgate::Hideout::WorkshopRoom::Data>(Levels()), "Workshop"));
        mission = kit.Make<Vellgate::Hideout::MissionRoom>(
            Keyed(kit.Data<Vellgate::Hideout::MissionRoom::Data>(Levels()), "Mission"));
        robot = kit.Make<Vellgate::Hideout::RobotRoom>(
            Keyed(kit.Data<Vellgate::Hideout::RobotRoom::Data>(Levels()), "Robot"));
        research = kit.Make<Vellgate::Hideout::ResearchRoom>(
            Keyed(kit.Data<Vellgate::Hideout::ResearchRoom::Data>(Levels()), "Research"));
        store = std::make_shared<Vellgate::Hideout::RoomStore>(vault, workshop, mission, robot, research);

        // The road makes the three cases of the chapter search: hideoutUnlock is rewarded once,
        // twice is rewarded two times within one chapter, and nowhere is not rewarded at all.
        // Chapter indices start at 0 while the shown number starts at 1, so index 1 reads "Chapter
        // 2".
        journey->road.resize(2);
        journey->road[0]._chapterRewards = {Reward("a", 25, KindTag(coins))};
        journey->road[1]._chapterIndex = 1;
        journey->road[1]._chapterRewards = {Reward("b", 300, KindTag(hideoutUnlock)), Reward("c", 400, KindTag(twice)),
                                            Reward("d", 500, KindTag(twice))};

        // These registrations belong to the type, not to one page, and the callbacks capture this
        // fixture. They have to be in place before a page or button loads, and taken back before
        // the fixture goes.
        HideoutPage::InitializeType([this] { return store; }, [this] { return kit.service; },
                                    [this] { return journey; });
        HideoutRoomButton::InitializeType([this] { return journey; });
        statusBarManager = Engine::SceneObject::Create("Bars")->AddComponent<RecordingBars>();
        // The shared 3D camera's holder, which carries the model; nothing is drawn.
        Presentation::UI3DImage::SetCameraForTests(
            Engine::SceneObject::Create("UI3DCamera")->AddComponent<Presentation::UI3DCamera>());
        // A key missing from this table is shown as the key itself; the milestone case further
        // down relies on that.
        strings->texts = {{"HideoutLockedDescriptionUnlocksIn", "Unlocks in"},
                          {"HideoutLockedUnlockChapter", "Chapter {0}"},
                          {"HideoutName", "Hideout"},
                          {"LevelFormat", "Level {0}"},
                          {"NewRoom", "New!"}};
    }
    // The body runs before the members are destroyed, so the registered callbacks are dropped
    // while the store, the kit and the journey they return still exist. Left registered, they
    // would point into a dead fixture and reach the next test.
    ~HideoutPageTest() override {
        Presentation::UI3DImage::SetCameraForTests(nullptr);
        HideoutPage::ResetTypeForTests();
        HideoutRoomButton::ResetTypeForTests();
    }

    // Four entries without a single currency item, the same for all five rooms.
    static std::vector<std::vector<Economy::CurrencyItem>> Levels() { return {{}, {}, {}, {}}; }
    // Changes the data in place and returns the same reference, so the call can be wrapped around
    // the making of a room. The rooms share the two keys, which is why tests compare a state by
    // the key's address. "Vault" gives the short name key "VaultShort".
    template <class TData>
    TData& Keyed(TData& data, const std::string& name) {
        data._displayNameKeyShort = name + "Short";
        data._lockedStateKey = &lockedKey;
        data._defaultStateKey = &defaultKey;
        return data;
    }
    static PlayersJourneyLoot Reward(std::string id, int score, Economy::LootParameters* kind) {
        PlayersJourneyLoot loot;
        loot._id = std::move(id);
        loot._requiredScore = score;
        loot._parameters = kind;
        return loot;
    }

    // Builds a button with its parts as children and assigns the references by hand. Its unlock
    // type and unlocking reward stay at their defaults, for a test to change before Load.
    HideoutRoomButton* Button(const std::string& name, Engine::Transform* parent) {
        Engine::RectTransform& root = Element(name, false, parent);
        auto* button = root.sceneObject()->AddComponent<HideoutRoomButton>();
        button->_lockedOverlay = Element("Locked", false, &root).sceneObject();
        button->_lockedStateGroup = Element("LockedState", false, &root).sceneObject();
        button->_lockedDescriptionPre = Element("Pre", false, &root).sceneObject()->AddComponent<Engine::Label>();
        button->_lockedDescriptionPost = Element("Post", false, &root).sceneObject()->AddComponent<Engine::Label>();
        button->_lockedRoomLabel = Element("Name", false, &root).sceneObject()->AddComponent<Engine::Label>();
        button->_unlockedStateGroup = Element("Unlocked", false, &root).sceneObject();
        Engine::RectTransform& fresh = Element("New", true, &root);
        button->_newRoomGroup = fresh.sceneObject();
        // Here and for the page's button group, the element made with true is the one then asked
        // for its CanvasGroup.
        button->_newRoomCanvasGroup = fresh.sceneObject()->GetComponent<Engine::CanvasGroup>();
        button->_roomInfoGroup = Element("Info", false, &root).sceneObject();
        button->_roomLevelLabel = Element("Level", false, &root).sceneObject()->AddComponent<Engine::Label>();
        return button;
    }

    // The model template: five guides, each 100 × 50 at x = 10 × room index.
    HideoutMenu::HideoutModelReferences* Model() {
        Engine::RectTransform& root = Element("HideoutModel", false);
        auto* model = root.sceneObject()->AddComponent<HideoutMenu::HideoutModelReferences>();
        // The array fixes which guide belongs to which room: the vault gets index 0 and x = 0, the
        // missions index 2 and x = 20, the research index 4 and x = 40.
        HideoutMenu::RoomReferences* rooms[] = {&model->_vault, &model->_workshop, &model->_missions, &model->_robot,
                                                &model->_research};
        for (int i = 0; i < 5; ++i) {
            Engine::RectTransform& guide = Element("Guide" + std::to_string(i), false, &root);
            guide.setSizeDelta({100.0f, 50.0f});
            guide.setLocalPosition({10.0f * static_cast<float>(i), 0.0f, 0.0f});
            rooms[i]->_uiGuide = &guide;
            rooms[i]->_effectsStateApplicator =
                guide.sceneObject()->AddComponent<Vellgate::Hideout::RoomEffectsStateApplicator>();
        }
        // The template itself stays inactive. The tests look at hideoutInstance(), which is gone
        // after a Disable and back after the next Enable.
        root.sceneObject()->SetActive(false);
        return model;
    }

    // Builds a new page on every call and points page and introduction at it; earlier pages stay
    // in the scene. Pass false to change fields that Load reads, such as the unlock reward, and
    // then call Load yourself.
    HideoutPage& Page(bool load = true) {
        Engine::RectTransform& root = Element("HideoutPage", false);
        page = root.sceneObject()->AddComponent<HideoutPage>();
        // Added to the page's own scene object and assigned to no field. It exists only once Page
        // has returned, so a test sets its flags after that call and before Enable.
        introduction = root.sceneObject()->AddComponent<FakeIntroduction>();
        page->_unlockLootParameter = KindTag(hideoutUnlock);
        Engine::RectTransform& group = Element("Buttons", true, &root);
        page->_roomButtonGroup = group.sceneObject()->GetComponent<Engine::CanvasGroup>();
        page->_vaultButton = Button("Vault", &group);
        page->_workshopButton = Button("Workshop", &group);
        page->_missionButton = Button("Mission", &group);
        page->_robotButton = Button("Robot", &group);
        page->_researchButton = Button("Research", &group);
        page->_lockedStateGroup = Element("LockedState", false, &root).sceneObject();
        page->_lockedStateLabel1 = Element("L1", false, &root).sceneObject()->AddComponent<Engine::Label>();
        page->_lockedStateLabel2 = Element("L2", false, &root).sceneObject()->AddComponent<Engine::Label>();
        page->_lockedStateLabel3 = Element("L3", false, &root).sceneObject()->AddComponent<Engine::Label>();
        Engine::RectTransform& render = Element("Render", false, &root);
        render.setSizeDelta({1000.0f, 800.0f});
        page->_hideoutRender = render.sceneObject()->AddComponent<Presentation::UI3DImageWithEvent>();
        page->_hideoutModelTemplate = Model();
        // The two poses differ in y alone, so the model's height tells which one is in use: -100
        // for the introduction, 0 for the settled place.
        page->_hideoutModelIntroductionTransformSetup.position = {0.0f, -100.0f, 0.0f};
        page->_hideoutModelTransformSetup.position = {0.0f, 0.0f, 0.0f};
        Engine::SceneObject* facade = Engine::SceneObject::Create("Facade");
        // The renderer goes on a child of the facade, so the material must be applied down the
        // hierarchy and not just to the facade's root.
        Engine::SceneObject::Create("Wall")->transform()->SetParent(facade->transform(), false);
        facade->transform()->GetChild(0)->sceneObject()->AddComponent<Engine::MeshRenderer>();
        facade->SetActive(false);
        page->_hideoutFacadeModelTemplate = facade;
        // Comes last, after the references above are set.
        if (load) page->Load();
        return *page;
    }

    // The hideout is unlocked first, then its rooms. The newly unlocked marks are cleared
    // afterwards, so that unlock effects play only for rooms a test marks itself.
    void UnlockAll() {
        kit.UnlockHideout();
        for (const auto& room : store->allRooms())
            kit.unlocks->Unlock(*room);
        for (const auto& room : store->allRooms())
            room->serializedData().isNewlyUnlocked = false;
    }

    // The cast holds because the constructor puts a RecordingBars into statusBarManager.
    RecordingBars& bars() { return *static_cast<RecordingBars*>(statusBarManager); }

    // Declared before the rooms and the store, so it is destroyed after them.
    Tests::RoomKit kit;
    Vellgate::Hideout::RoomEffectsStateKey lockedKey;
    Vellgate::Hideout::RoomEffectsStateKey defaultKey;
    Vellgate::Hideout::RoomEffectsStateKey laterKey;
    Vellgate::Hideout::VaultRoom::Data* vaultData = nullptr;
    std::shared_ptr<Vellgate::Hideout::VaultRoom> vault;
    std::shared_ptr<Vellgate::Hideout::WorkshopRoom> workshop;
    std::shared_ptr<Vellgate::Hideout::MissionRoom> mission;
    std::shared_ptr<Vellgate::Hideout::RobotRoom> robot;
    std::shared_ptr<Vellgate::Hideout::ResearchRoom> research;
    std::shared_ptr<Vellgate::Hideout::RoomStore> store;
    // Only the addresses of these serve, as four distinct reward kinds; their values are never
    // read.
    char coins = 0, hideoutUnlock = 0, twice = 0, nowhere = 0;
    std::shared_ptr<FakeJourney> journey = std::make_shared<FakeJourney>();
    HideoutPage* page = nullptr;
    FakeIntroduction* introduction = nullptr;
};

TEST_F(HideoutPageTest, WhileLockedTheLockedStateNamesTheChapterOfTheUnlockOrMinusOneWhenNotExactlyOneRewardsIt) {
    struct Row {
        // One match gives the chapter; none and two both give -1 and a log line. The two rewards
        // of the twice kind share a chapter, so it is the rewards that count and not the chapters
        // holding them.
        char* kind;
        const char* chapter;
        bool logged;
    } rows[] = {{&hideoutUnlock, "Chapter 2", false}, {&nowhere, "Chapter -1", true}, {&twice, "Chapter -1", true}};
    for (const Row& row : rows) {
        // The log gathers over the rows, and a line left by one row would be taken for the next
        // one's.
        logs.clear();
        HideoutPage& p = Page(false);
        p._unlockLootParameter = KindTag(*row.kind);
        p.Load();
        p.Enable();
        SCOPED_TRACE(row.chapter);
        EXPECT_TRUE(p._lockedStateGroup->activeSelf());
        EXPECT_EQ(p._lockedStateLabel1->text(), "Unlocks in");
        EXPECT_EQ(p._lockedStateLabel2->text(), row.chapter);
        EXPECT_EQ(p._lockedStateLabel3->text(), "Hideout");
        // Searches for the sentence within each line, so other log lines and any text around it do
        // no harm.
        EXPECT_EQ(std::any_of(logs.begin(), logs.end(),
                              [](const std::string& line) {
                                  return line.find("Unable to find Hideout unlock in Player's Journey! Check setup.") !=
                                         std::string::npos;
                              }),
                  row.logged);
    }
    kit.UnlockHideout();
    HideoutPage& p = Page();
    p.Enable();
    EXPECT_FALSE(p._lockedStateGroup->activeSelf()) << "unlocked";
}

TEST_F(HideoutPageTest, TheFirstEnableAfterTheUnlockHidesTheButtonsAndShowsTheIntroductionPoseUnderAnOpaqueFacade) {
    // The unlock comes before the page and isExplained is still false, which together select the
    // introduction pose.
    UnlockAll();
    HideoutPage& p = Page();
    p.Enable();
    EXPECT_FLOAT_EQ(p._roomButtonGroup->alpha(), 0.0f);
    ASSERT_NE(p.hideoutInstance(), nullptr);
    EXPECT_FLOAT_EQ(p.hideoutInstance()->transform()->localPosition().y, -100.0f);
    ASSERT_NE(p.facadeInstance(), nullptr);
    EXPECT_EQ(p.facadeInstance()->transform()->parent(), p.hideoutInstance()->transform());
    ASSERT_NE(p.facadeMaterial(), nullptr);
    EXPECT_FLOAT_EQ(p.facadeMaterial()->color().a, 1.0f);
    auto* wall = p.facadeInstance()->GetComponentInChildren<Engine::MeshRenderer>(true);
    ASSERT_NE(wall, nullptr);
    // The wall must carry the page's own facade material, since the fade is read from that
    // material; with another one the wall would not follow it.
    EXPECT_EQ(wall->sharedMaterial().get(), p.facadeMaterial());
    // Remembered to show further down that a Disable and Enable reuse the material although the
    // model is made anew.
    Engine::Material* first = p.facadeMaterial();
    EXPECT_EQ(vault->effectsStateMachine().stateKey().value(), &defaultKey);
    // Compares addresses: the model's applicator listens to the room's own state machine, not to a
    // copy that could drift from it.
    EXPECT_EQ(p.hideoutInstance()->_vault._effectsStateApplicator->effectsStateMachine(),
              &vault->effectsStateMachine());

    p.Disable();
    EXPECT_EQ(p.hideoutInstance(), nullptr);
    EXPECT_FALSE(p._hideoutRender->hasObjects()) << "the model goes with the disable";
    p.Enable();
    EXPECT_EQ(p.facadeMaterial(), first) << "one copy per page";

    // The flag takes effect with the next Enable, hence the round trip. The page then comes up
    // settled, with visible buttons and without a facade.
    introduction->isExplained = true;
    p.Disable();
    p.Enable();
    EXPECT_FLOAT_EQ(p._roomButtonGroup->alpha(), 1.0f);
    EXPECT_FLOAT_EQ(p.hideoutInstance()->transform()->localPosition().y, 0.0f);
    EXPECT_EQ(p.facadeInstance(), nullptr);
}

TEST_F(HideoutPageTest, FocusRunsTheIntroductionOnceWhileUnlockedAndNotWhileLockedOrAlreadyQueued) {
    HideoutPage& p = Page();
    p.Enable();
    // The mark for a new hideout is cleared by the focus itself, even while the hideout is locked
    // and no sequence starts.
    kit.save->newly = true;
    p.GainFocus();
    EXPECT_FALSE(kit.save->newly) << "the hideout was seen";
    EXPECT_EQ(introduction->introductions + introduction->guides, 0) << "locked";
    EXPECT_EQ(p.currentOnboarding(), nullptr);
    p.LoseFocus();

    // The unlock happens while the page is already enabled, so it is the next focus that has to
    // notice it.
    UnlockAll();
    p.GainFocus();
    EXPECT_EQ(introduction->introductions, 1);
    EXPECT_EQ(introduction->pays, 1);
    ASSERT_NE(p.currentOnboarding(), nullptr);
    EXPECT_NE(p.currentOnboarding()->state(), Core::OnboardingHandle::PlaybackState::Done);
    // Compares the whole history: the earlier focus on the locked page must not have touched the
    // status bar.
    EXPECT_EQ(bars().modes, std::vector<StatusBarMode>{StatusBarMode::None});
    EXPECT_EQ(vault->effectsStateMachine().stateKey().value(), &lockedKey) << "forced locked for the flight";
    // The handle is not done yet, so focusing again must neither queue a second introduction nor
    // pay for the first room twice.
    p.LoseFocus();
    p.GainFocus();
    EXPECT_EQ(introduction->introductions, 1) << "still queued";
    EXPECT_EQ(introduction->pays, 1);

    ASSERT_TRUE(introduction->onEnd);
    // Stands for the end of the introduction. It brings back the status bar and refreshes the
    // buttons at once, while the buttons' fade needs the time advanced below.
    introduction->onEnd();
    EXPECT_EQ(bars().modes.back(), StatusBarMode::Default);
    EXPECT_EQ(vault->effectsStateMachine().stateKey().value(), &defaultKey) << "the buttons' refresh lifts the lock";
    Advance(0.75f);
    EXPECT_FLOAT_EQ(p._roomButtonGroup->alpha(), 1.0f);
}

TEST_F(HideoutPageTest, WithoutAnUnlockedCharacterFocusRunsTheGuideAndPaysNothing) {
    UnlockAll();
    HideoutPage& p = Page();
    // Selects the guide in place of the introduction; the rooms are unlocked just as in the other
    // tests.
    introduction->isCharacterUnlocked = false;
    p.Enable();
    p.GainFocus();
    EXPECT_EQ(introduction->guides, 1);
    EXPECT_EQ(introduction->introductions, 0);
    EXPECT_EQ(introduction->pays, 0);
    introduction->onEnd();
    // After the guide the page shows its locked state, even though the hideout and its rooms are
    // unlocked.
    EXPECT_TRUE(p._lockedStateGroup->activeSelf());
    EXPECT_EQ(bars().modes.back(), StatusBarMode::Default);
}

TEST_F(HideoutPageTest, TheFlightMovesTheModelIntoPlaceAndFadesTheFacadeBetweenItsFadeMarks) {
    UnlockAll();
    HideoutPage& p = Page();
    p.Enable();
    p.GainFocus();
    ASSERT_NE(introduction->flight, nullptr);
    introduction->flight->Play();
    struct Row {
        float at;
        float alpha;
    } rows[] = {{0.5f, 1.0f}, {1.0f, 1.0f}, {1.4375f, 0.5f}, {1.875f, 0.0f}};
    float done = 0.0f;
    for (const Row& row : rows) {
        // Advances by the gap to the row's time: 0.5, 0.5, 0.4375 and 0.4375 s. The step of
        // 0.015625 s divides these exactly, so no rounding builds up. One step changes the alpha
        // by about 0.018, which the tolerance of 0.02 still admits.
        Advance(row.at - done, 0.0625f / 4.0f);
        done = row.at;
        EXPECT_NEAR(p.facadeMaterial()->color().a, row.alpha, 0.02f) << row.at;
    }
    // From 1.875 s this adds 0.675 s and ends 0.05 s past the 2.5 s mark, so the flight has surely
    // finished.
    Advance(2.5f - done + 0.05f, 0.0625f / 4.0f);
    EXPECT_NEAR(p.hideoutInstance()->transform()->localPosition().y, 0.0f, 1e-3f);
    EXPECT_FALSE(p.facadeInstance()->activeSelf()) << "hidden when the flight ends";
}

TEST_F(HideoutPageTest, ButtonsShowLevelsFromLevelOneAndNewlyUnlockedRoomsPlayTheirEffectsInRoomOrder) {
    UnlockAll();
    vault->setCurrentLevel(3);
    // The mission room is marked before the vault, yet the vault's effect starts first: the order
    // comes from the rooms, not from the marking.
    mission->serializedData().isNewlyUnlocked = true;
    vault->serializedData().isNewlyUnlocked = true;
    HideoutPage& p = Page();
    introduction->isExplained = true;
    p.Enable();

    EXPECT_TRUE(p._vaultButton->_roomLevelLabel->sceneObject()->activeSelf());
    EXPECT_EQ(p._vaultButton->_roomLevelLabel->text(), "Level 3");
    EXPECT_FALSE(p._workshopButton->_roomLevelLabel->sceneObject()->activeSelf()) << "level 0";
    EXPECT_FALSE(p._workshopButton->playedUnlockEffect());
    EXPECT_FLOAT_EQ(p._vaultButton->unlockEffectStart(), 0.6f) << "the vault comes right after the workshop";
    EXPECT_FLOAT_EQ(p._missionButton->unlockEffectStart(), 0.8f);
    EXPECT_TRUE(p._vaultButton->_lockedOverlay->activeSelf()) << "locked until the apex";
    EXPECT_EQ(vault->effectsStateMachine().stateKey().value(), &lockedKey);
    // The vault's apex comes 0.5 s after its start, at 0.6 + 0.5 = 1.1 s, and the mission room's
    // at 0.8 + 0.5 = 1.3 s. Stopping at 1.15 s falls between the two, so one room is open and the
    // other still locked.
    Advance(0.6f + 0.5f + 0.05f);
    EXPECT_FALSE(p._vaultButton->_lockedOverlay->activeSelf());
    EXPECT_TRUE(p._vaultButton->_newRoomGroup->activeSelf());
    EXPECT_EQ(vault->effectsStateMachine().stateKey().value(), &defaultKey);
    EXPECT_TRUE(p._missionButton->_lockedOverlay->activeSelf()) << "the mission room's apex is 0.2 s later";
}

TEST_F(HideoutPageTest, ALockedRoomShowsItsWayToUnlockByItsUnlockType) {
    // Opens the hideout but none of its rooms, so the buttons have to show how their rooms are
    // unlocked.
    kit.UnlockHideout();
    HideoutPage& p = Page(false);
    // These fields are set before Load, and no Enable follows: loading alone must fill in the
    // locked descriptions. The vault's reward sits in the chapter with index 1, which gives
    // "Chapter 2".
    p._vaultButton->_unlockingReward = KindTag(hideoutUnlock);
    p._workshopButton->_unlockType = HideoutMenu::HideoutRoomUnlockType::Milestone;
    p._missionButton->_unlockType = HideoutMenu::HideoutRoomUnlockType::Internal;
    p.Load();
    EXPECT_EQ(p._vaultButton->_lockedDescriptionPost->text(), "Chapter 2");
    EXPECT_EQ(p._vaultButton->_lockedRoomLabel->text(), "VaultShort");
    EXPECT_EQ(p._robotButton->_lockedDescriptionPost->text(), "Chapter 1") << "no reward: chapter 1, no log";
    EXPECT_EQ(p._workshopButton->_lockedDescriptionPost->text(), "HideoutLockedUnlockMilestone");
    EXPECT_TRUE(p._workshopButton->_lockedStateGroup->activeSelf());
    // The Internal type shows no way to unlock, so its locked group stays hidden, unlike that of
    // the Milestone type.
    EXPECT_FALSE(p._missionButton->_lockedStateGroup->activeSelf());
    EXPECT_FALSE(p._vaultButton->_roomInfoGroup->activeSelf());
}

TEST_F(HideoutPageTest, RoomStatesArePolledOncePerSecondOfUnscaledTimeWhileEnabled) {
    UnlockAll();
    HideoutPage& p = Page();
    introduction->isExplained = true;
    p.Enable();
    runtime.RunFrame();
    ASSERT_EQ(vault->effectsStateMachine().stateKey().value(), &defaultKey);
    // A change no one reports: the room's data names another default state.
    vaultData->_defaultStateKey = &laterKey;
    // At 60 frames to the second, this makes 56 frames with the one above, about 0.93 s. The 8
    // frames further down bring it to 64, about 1.07 s, just past the poll.
    runtime.RunFrames(55);
    EXPECT_EQ(vault->effectsStateMachine().stateKey().value(), &defaultKey) << "not yet a second";
    runtime.RunFrames(8);
    EXPECT_EQ(vault->effectsStateMachine().stateKey().value(), &laterKey) << "after one second";
    p.Disable();
    // Changed again after the Disable. The 130 frames would hold two polls at 60 frames to the
    // second, so the unchanged key shows that polling has stopped.
    vaultData->_defaultStateKey = &defaultKey;
    runtime.RunFrames(130);
    EXPECT_EQ(vault->effectsStateMachine().stateKey().value(), &laterKey) << "stopped while disabled";
}

TEST(WorldSpaceUIConversionTest, TheTargetCoversItsGuideThroughTheCameraAndAnUnusableViewportLeavesIt) {
    // Declared first so that it outlives the scene objects' use in this test, which has no fixture
    // to provide a runtime.
    Engine::Runtime runtime;
    Engine::SceneObject* cameraObject = Engine::SceneObject::Create("Camera");
    auto* camera = cameraObject->AddComponent<Engine::Camera>();
    camera->setOrthographic(true);
    // Half the height of the view, which is therefore 10 units high.
    camera->setOrthographicSize(5.0f);
    cameraObject->transform()->setPosition({0.0f, 0.0f, -10.0f});
    Engine::RectTransform* render = Engine::RectTransform::Of(Engine::RectTransform::Create("Render"));
    render->setSizeDelta({1000.0f, 800.0f});
    // The guide stays at the origin, straight ahead of the camera, so the target belongs at the
    // middle of the 1000 × 800 render: 500, 400.
    Engine::RectTransform* guide = Engine::RectTransform::Of(Engine::RectTransform::Create("Guide"));
    guide->setSizeDelta({2.0f, 2.0f});
    Engine::RectTransform* target = Engine::RectTransform::Of(Engine::RectTransform::Create("Target"));
    // The guide and the camera are passed as callbacks, the render and the target as plain
    // pointers.
    HideoutMenu::WorldSpaceUIConversion conversion(
        render, [guide] { return guide; }, target, [camera] { return camera; });

    conversion.Adjust();
    EXPECT_NEAR(target->anchoredPosition().x, 500.0f, 1e-3f);
    EXPECT_NEAR(target->anchoredPosition().y, 400.0f, 1e-3f);
    // The guide is 2 of 10 units high, so the target takes 0.2 of 800, which is 160. The width is
    // checked for its sign alone.
    EXPECT_NEAR(target->sizeDelta().y, 0.2f * 800.0f, 1e-3f) << "2 of the camera's 10 high";
    EXPECT_GT(target->sizeDelta().x, 0.0f) << "a guide facing the camera gives a width, not a negative one";

    struct Row {
        Engine::Rect viewport;
        bool moves;
    } rows[] = {{{0.0f, 0.0f, 1.0f, 1.0f}, true},
                {{0.0f, 0.0f, 0.5f, 1.0f}, false},
                {{0.998f, 0.0f, 0.5f, 1.0f}, false},
                {{0.5f, 0.0f, 0.001f, 1.0f}, false},
                {{0.5f, 0.0f, 0.002f, 1.0f}, true}};
    for (const Row& row : rows) {
        // Puts the target at a marker position before each row, because an earlier row may have
        // moved it. An unusable viewport leaves the -1 untouched, so the exact comparison below is
        // enough.
        target->setAnchoredPosition({-1.0f, -1.0f});
        camera->setRect(row.viewport);
        conversion.Adjust();
        EXPECT_EQ(target->anchoredPosition().x != -1.0f, row.moves) << row.viewport.x << " " << row.viewport.width;
    }
}

} // namespace
} // namespace Vellgate::UI::Menu::Testing
