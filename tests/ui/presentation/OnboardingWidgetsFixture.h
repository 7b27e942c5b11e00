/*
 * Builds a complete onboarding view in its constructor and gives tests the means to step it and
 * read it back. The UI system is set up first, sound factory before Init, and then each widget is
 * created under the view and stored in the references. The accessors at the end read the widgets
 * back from those same references, so a test reaches them by the path the view itself offers.
 * Frames moves time on in a fixed order, runtime before tweens, and the frame counts in the tests
 * depend on that order.
 */
#pragma once
// The onboarding view as the UI root holds it, built by hand: a character
// guide and a guard guide (bubble with message, title and content, sliding
// between an out and an in place), the dialog box with its two tips, the
// headline, the tap label, the background button, both input blockers and
// the dark overlay. Frames run at 60 Hz and the tween clock follows the
// frame's scaled time; every sound played is written to the journal with
// its frame.

#include "../core/UIFixture.h"
#include "engine/loop/Time.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "ui/core/IUISound.h"
#include "ui/core/MaterialResources.h"
#include "ui/core/OnboardingReferences.h"
#include "ui/core/UIPositionTween.h"
#include "ui/core/UIResources.h"
#include "ui/core/UIRoot.h"
#include "ui/core/Widget.h"
#include "ui/presentation/CharacterGuide.h"
#include "ui/presentation/OnboardingDialogBox.h"
#include "ui/presentation/OnboardingHeadline.h"

#include <string>
#include <vector>

namespace Vellgate::UI::Presentation::Testing {

// Uses the ui, runtime and tweens objects that UIFixture supplies and adds the onboarding view on
// top. The view is not activated here; a derived fixture does that.
class OnboardingWidgetsFixture : public Core::Testing::UIFixture {
protected:
    // Stands in for a real sound. It holds a plain pointer to the fixture's journal and does not
    // own it.
    class JournalSound : public Core::IUISound {
    public:
        JournalSound(std::vector<std::string>* journal, std::string name) : _journal(journal), _name(std::move(name)) {}
        // Notes the frame at the moment of the call, for example "dialog.open@31", so a test can
        // check when a sound came and not only that it came.
        void Play() override { _journal->push_back(_name + "@" + std::to_string(Engine::Time::frameCount())); }

    private:
        std::vector<std::string>* _journal;
        std::string _name;
    };

    OnboardingWidgetsFixture() {
        // Set before Init and before any widget exists, so each sound asked for by name becomes a
        // journal entry. The caller owns the sound it receives.
        ui->SetSoundFactory([this](const std::string& name) -> std::unique_ptr<Core::IUISound> {
            return std::make_unique<JournalSound>(&audioJournal, name);
        });
        Engine::SceneObject* rootObject = Engine::SceneObject::Create("UIRoot");
        root = rootObject->AddComponent<Core::UIRoot>();
        // Has to come before onboardingReferences is read below, since the widgets are hung on
        // what that returns.
        root->EnsureParts();
        // Init receives the address of uiResources, so the link to the materials is made first.
        // Both are fixture members and so outlast the constructor.
        uiResources.materials = &materials;
        ui->Init(&uiResources, root);
        references = root->onboardingReferences();
        // Parent of all the widgets below, so switching this one object on or off decides whether
        // they are active in the scene.
        Engine::Transform* view = references->transform();
        // The name also becomes the prefix of the guide's sounds, which keeps
        // "CharacterGuide.slideIn" and "GuardGuide.slideIn" apart in the journal.
        references->_characterGuide = MakeGuide("CharacterGuide", view);
        references->_guardGuide = MakeGuide("GuardGuide", view);
        references->_dialogBox = MakeDialog(view);
        references->_headline = MakeHeadline(view);
        Engine::SceneObject* tap = Engine::RectTransform::Create("TapToContinue", view);
        references->_tapToContinueLabel = tap->AddComponent<Engine::Label>();
        Engine::SceneObject* background = Engine::RectTransform::Create("Background", view);
        background->AddComponent<Engine::Image>();
        // Kept in a field as well, because the references store the scene object and not its
        // button.
        backgroundButton = background->AddComponent<Engine::Button>();
        references->_backgroundButton = background;
        references->_inputBlocker = Engine::RectTransform::Create("InputBlocker", view)->AddComponent<Core::Widget>();
        references->_foregroundInputBlocker =
            Engine::RectTransform::Create("ForegroundInputBlocker", view)->AddComponent<Core::Widget>();
        Engine::SceneObject* overlay = Engine::RectTransform::Create("DarkOverlay", view);
        references->_darkOverlayCanvasGroup = overlay->AddComponent<Engine::CanvasGroup>();
    }

    // The object is switched off while its components are added and wired, and switched on as the
    // last step. Whatever reacts to activation then meets a guide whose fields are all filled.
    CharacterGuide* MakeGuide(const std::string& name, Engine::Transform* parent) {
        Engine::SceneObject* object = Engine::RectTransform::Create(name, parent);
        object->SetActive(false);
        Engine::SceneObject* bubble = Engine::RectTransform::Create("Bubble", object->transform());
        Engine::SceneObject* message = Engine::RectTransform::Create("Message", bubble->transform());
        Engine::SceneObject* title = Engine::RectTransform::Create("Title", bubble->transform());
        Engine::SceneObject* content = Engine::RectTransform::Create("Content", bubble->transform());
        auto* slide = object->AddComponent<Core::UIPositionTween>();
        slide->_target = Engine::RectTransform::Of(object);
        slide->_inPosition = {0.0f, 0.0f};
        // 300 units below the in place, so the guide slides straight up to show and straight down
        // to hide.
        slide->_outPosition = {0.0f, -300.0f};
        auto* guide = object->AddComponent<CharacterGuide>();
        guide->_positionTween = slide;
        guide->_speechBubbleRoot = Engine::RectTransform::Of(bubble);
        // Objects passed along with a message are counted under this node, apart from the message
        // and title labels beside it.
        guide->_speechBubbleContent = Engine::RectTransform::Of(content);
        guide->_speechBubbleLabel = message->AddComponent<Engine::Label>();
        guide->_speechBubbleTitle = title->AddComponent<Engine::Label>();
        guide->_slideInAudio = name + ".slideIn";
        guide->_slideOutAudio = name + ".slideOut";
        object->SetActive(true);
        return guide;
    }

    // Unlike a guide, the box is left inactive; ShowDialog is what switches it on.
    OnboardingDialogBox* MakeDialog(Engine::Transform* parent) {
        Engine::SceneObject* object = Engine::RectTransform::Create("DialogBox", parent);
        object->SetActive(false);
        // Not the origin, so that a test can tell an offset added to this place from one used as
        // the place itself.
        Engine::RectTransform::Of(object)->setAnchoredPosition({20.0f, 40.0f});
        auto* box = object->AddComponent<OnboardingDialogBox>();
        box->_leftTip = Engine::RectTransform::Create("LeftTip", object->transform());
        box->_rightTip = Engine::RectTransform::Create("RightTip", object->transform());
        box->_title = Engine::RectTransform::Create("Title", object->transform())->AddComponent<Engine::Label>();
        box->_text = Engine::RectTransform::Create("Text", object->transform())->AddComponent<Engine::Label>();
        box->_openAudioDefinition = "dialog.open";
        return box;
    }

    // The text sits on a child, and it is this child that the tests check for scale and activity;
    // the outer object stays on.
    OnboardingHeadline* MakeHeadline(Engine::Transform* parent) {
        Engine::SceneObject* object = Engine::RectTransform::Create("Headline", parent);
        auto* headline = object->AddComponent<OnboardingHeadline>();
        headline->_headline =
            Engine::RectTransform::Create("HeadlineText", object->transform())->AddComponent<Engine::Label>();
        return headline;
    }

    // One frame, then the tween phase on the frame's scaled time.
    void Frames(int count) {
        // A routine that runs inside RunFrame sees the tweens as the previous turn left them. A
        // tween that finishes in turn 30 is therefore noticed by its routine in turn 31.
        for (int i = 0; i < count; ++i) {
            runtime.RunFrame();
            // Read after RunFrame, so these are the times of the frame just run; swapping the two
            // calls would feed the tweens the previous frame's time.
            tweens.Update(Engine::Time::deltaTime(), Engine::Time::unscaledDeltaTime());
        }
    }
    int frame() const { return Engine::Time::frameCount(); }
    // Reads x alone as the measure of how far the bubble is open: 1 is open, 0 is hidden.
    static float BubbleScale(CharacterGuide* guide) { return guide->_speechBubbleRoot->localScale().x; }
    static float Scale(Engine::Component* component) { return component->transform()->localScale().x; }

    CharacterGuide* guide() const { return references->characterGuide(); }
    CharacterGuide* guard() const { return references->guardGuide(); }
    OnboardingDialogBox* dialog() const { return references->dialogBox(); }
    OnboardingHeadline* headline() const { return references->headline(); }

    Core::MaterialResources materials;
    Core::UIResources uiResources;
    // This pointer and the two after it are set in the constructor and refer to components on the
    // scene objects made there.
    Core::UIRoot* root = nullptr;
    Core::OnboardingReferences* references = nullptr;
    Engine::Button* backgroundButton = nullptr;
    // Grows in the order of play, so the last entry is the latest sound.
    std::vector<std::string> audioJournal;
};

} // namespace Vellgate::UI::Presentation::Testing
