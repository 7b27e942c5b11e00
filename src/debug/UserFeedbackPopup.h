#pragma once
// The after-run question (the popup registry's userFeedbackPopup), opened
// by the user-feedback service with the question and the cause: whether
// the player likes the game, with like and not-like buttons and a
// do-not-ask-again toggle. Like and not like close the popup with their
// answer; the toggle flips and stays open; the back key closes it without
// an answer ("Closed").
//
// Loaded reads the toggle from the device save (the opposite of
// allowedToShowFeedbackPrompt); it is carried between showings. Every
// hiding, whatever the answer, writes the question's entry in
// feedbackAsked (the time now and the question's version, replacing an
// earlier entry), allowedToShowFeedbackPrompt = not the toggle and
// previousTimeAsked = now; the device save's next regular write stores it.
//
// Analytics: the name is "<object name up to (Clone)>;<id>;<version>", the
// cause the payload's, the result the answer.

#include "engine/base/Subscription.h"
#include "online/services/IUserFeedbackPopup.h"
#include "ui/core/PopupOf.h"

#include <memory>
#include <string>

namespace Engine {
class Button;
class CloneMap;
class Label;
class SceneObject;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Online {
class IDateTimeProvider;
}
namespace Vellgate::Persistence::Save {
class ISaveGame;
}
namespace Vellgate::UI::Core {
class IUISystem;
}

namespace Vellgate::Debug {

class UserFeedbackPopup : public UI::Core::PopupOf<Online::UserFeedbackPopupPayload> {
public:
    static constexpr const char* EventSdkNoResponds = "Closed";
    static constexpr const char* EventSdkPositiveResponds = "Like";
    static constexpr const char* EventSdkNegativeResponds = "NotLike";

    UserFeedbackPopup() = default;
    // A copy (an instantiated template) takes the designer data only.
    UserFeedbackPopup(const UserFeedbackPopup& other)
        : UI::Core::PopupOf<Online::UserFeedbackPopupPayload>(other), _descriptionLabel(other._descriptionLabel),
          _doNotAskLabel(other._doNotAskLabel), _negativeButton(other._negativeButton),
          _positiveButton(other._positiveButton), _doNotAskToggle(other._doNotAskToggle),
          _doNotAskCheckmark(other._doNotAskCheckmark) {}

    // Designer data.
    Engine::Label* _descriptionLabel = nullptr;
    Engine::Label* _doNotAskLabel = nullptr;
    Engine::Button* _negativeButton = nullptr;
    Engine::Button* _positiveButton = nullptr;
    Engine::Button* _doNotAskToggle = nullptr;
    Engine::SceneObject* _doNotAskCheckmark = nullptr;

    void OnPositive();
    void OnNegative();
    void OnToggle();
    bool doNotAskAgain() const { return _doNotAskAgain; }
    const std::string& feedbackResponds() const { return _feedbackResponds; }

    std::string GetAnalyticsName() const override;
    std::string GetCauseString() const override { return payload().showCause; }
    std::string GetResultString() const override { return _feedbackResponds; }

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<UserFeedbackPopup>& t);

protected:
    void Loaded() override;
    void Showing() override;
    void Hid() override;

private:
    void Answer(const char* responds);
    void ShowCheckmark();

    std::string _feedbackResponds = EventSdkNoResponds;
    bool _doNotAskAgain = false;
    std::shared_ptr<Persistence::Save::ISaveGame> _saveGame;
    std::shared_ptr<Online::IDateTimeProvider> _dateTimeProvider;
    Engine::Subscription _negativePressed;
    Engine::Subscription _positivePressed;
    Engine::Subscription _togglePressed;
};

// The user-feedback service's way to its popup: the registry's
// userFeedbackPopup, shown with the question.
class UserFeedbackPopupOpener final : public Online::IUserFeedbackPopup {
public:
    explicit UserFeedbackPopupOpener(std::shared_ptr<UI::Core::IUISystem> ui) : _ui(std::move(ui)) {}
    void Show(const Online::UserFeedbackPopupPayload& payload) override;

    static void Reflect(Engine::TypeBuilder<UserFeedbackPopupOpener>& t);

private:
    std::shared_ptr<UI::Core::IUISystem> _ui;
};

} // namespace Vellgate::Debug
