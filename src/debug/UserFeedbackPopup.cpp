/*
 * Carries a feedback question from its payload to the screen and the player's reaction to the
 * device save. The buttons only change two members, the answer text and the do-not-ask flag;
 * writing the record is left to Hid, so a like, a dislike and a plain close share one path. Loaded
 * has to come first, since it fetches the services and the flag the later steps use. The answer is
 * reset at each showing, while the flag is not.
 */
#include "debug/UserFeedbackPopup.h"

#include "engine/base/TextFormat.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "localization/StringID.h"
#include "online/IDateTimeProvider.h"
#include "online/services/UserFeedbackData.h"
#include "persistence/save/DeviceData.h"
#include "persistence/save/ISaveGame.h"
#include "ui/core/IUISystem.h"
#include "ui/core/LocalizedText.h"
#include "ui/core/PopupResources.h"
#include "ui/core/ViewServices.h"

namespace Vellgate::Debug {

void UserFeedbackPopup::Loaded() {
    PopupOf::Loaded();
    _saveGame = UI::Core::ViewServices::Get<Persistence::Save::ISaveGame>();
    _dateTimeProvider = UI::Core::ViewServices::Get<Online::IDateTimeProvider>();
    // Each button is optional in the design. The handlers capture this, so their subscriptions are
    // kept as members of the popup.
    if (_negativeButton) _negativePressed = _negativeButton->onClick().Subscribe([this] { OnNegative(); });
    if (_positiveButton) _positivePressed = _positiveButton->onClick().Subscribe([this] { OnPositive(); });
    if (_doNotAskToggle) _togglePressed = _doNotAskToggle->onClick().Subscribe([this] { OnToggle(); });
    // Without a save service this gives false, and the box starts unticked.
    _doNotAskAgain = _saveGame && !_saveGame->device().userFeedbackData.allowedToShowFeedbackPrompt;
    ShowCheckmark();
}

void UserFeedbackPopup::Showing() {
    PopupOf::Showing();
    // Reset before the popup can be answered; otherwise closing it with the back key would report
    // the answer of an earlier showing.
    _feedbackResponds = EventSdkNoResponds;
    const Online::UserFeedbackData* question = payload().feedbackData;
    if (_descriptionLabel) {
        // A payload without a question still shows the description, with an empty name in it.
        const std::string name =
            question ? UI::Core::LocalizedText::Of(strings(), question->nameIDKey()) : std::string();
        _descriptionLabel->setText(Engine::Format(
            UI::Core::LocalizedText::Of(strings(), Localization::StringID::UserFeedbackDescription), name));
    }
    if (_doNotAskLabel)
        _doNotAskLabel->setText(UI::Core::LocalizedText::Of(strings(), Localization::StringID::UserFeedbackDoNotAsk));
    ShowCheckmark();
}

// The toggle is an ordinary button with no state of its own to display, so this has to be called
// after _doNotAskAgain changes.
void UserFeedbackPopup::ShowCheckmark() {
    if (_doNotAskCheckmark) _doNotAskCheckmark->SetActive(_doNotAskAgain);
}

// The answer is stored before closing, so that it is in place when closing leads to a read of the
// result.
void UserFeedbackPopup::Answer(const char* responds) {
    _feedbackResponds = responds;
    system().CloseCurrentPopup();
}

void UserFeedbackPopup::OnPositive() { Answer(EventSdkPositiveResponds); }

void UserFeedbackPopup::OnNegative() { Answer(EventSdkNegativeResponds); }

// Changes memory only; the save record follows in Hid.
void UserFeedbackPopup::OnToggle() {
    _doNotAskAgain = !_doNotAskAgain;
    ShowCheckmark();
}

void UserFeedbackPopup::Hid() {
    PopupOf::Hid();
    const Online::UserFeedbackData* question = payload().feedbackData;
    // If either service is missing nothing is recorded, not even the do-not-ask choice.
    if (!_saveGame || !_dateTimeProvider) return;
    Online::UserFeedbackSaveData& record = _saveGame->device().userFeedbackData;
    // One entry is kept per question id: asking version 2 after version 1 replaces the entry.
    // Without a question no entry is written, but the permission and the time below still are.
    if (question)
        record.feedbackAsked.insert_or_assign(question->id(),
                                              Online::FeedbackAskedEntry{_dateTimeProvider->now(), question->version});
    record.allowedToShowFeedbackPrompt = !_doNotAskAgain;
    record.previousTimeAsked = _dateTimeProvider->now();
}

// Everything from "(Clone)" to the end of the name is cut off. An object "Popup(Clone)" with
// question id "run" in version 2 gives "Popup;run;2"; without a question it gives "Popup;;0".
std::string UserFeedbackPopup::GetAnalyticsName() const {
    std::string name = sceneObject() ? sceneObject()->name() : std::string();
    if (const std::size_t clone = name.find("(Clone)"); clone != std::string::npos) name.erase(clone);
    const Online::UserFeedbackData* question = payload().feedbackData;
    return Engine::Format("{0};{1};{2}", name, question ? question->id() : std::string(),
                          question ? question->version : 0);
}

// The copy constructor leaves these pointers on the template's widgets; mapping moves them to the
// clone's own. It has to happen before Loaded subscribes to the buttons. A new widget field needs
// an entry here, in the copy constructor and in Reflect.
void UserFeedbackPopup::OnCloned(const Engine::CloneMap& map) {
    PopupOf::OnCloned(map);
    _descriptionLabel = map.Map(_descriptionLabel);
    _doNotAskLabel = map.Map(_doNotAskLabel);
    _negativeButton = map.Map(_negativeButton);
    _positiveButton = map.Map(_positiveButton);
    _doNotAskToggle = map.Map(_doNotAskToggle);
    _doNotAskCheckmark = map.Map(_doNotAskCheckmark);
}

void UserFeedbackPopup::Reflect(Engine::TypeBuilder<UserFeedbackPopup>& t) {
    t.Name("UserFeedbackPopup")
        .Base<UI::Core::Popup>()
        .Field("_descriptionLabel", &UserFeedbackPopup::_descriptionLabel)
        .Field("_doNotAskLabel", &UserFeedbackPopup::_doNotAskLabel)
        .Field("_negativeButton", &UserFeedbackPopup::_negativeButton)
        .Field("_positiveButton", &UserFeedbackPopup::_positiveButton)
        .Field("_doNotAskToggle", &UserFeedbackPopup::_doNotAskToggle)
        .Field("_doNotAskCheckmark", &UserFeedbackPopup::_doNotAskCheckmark);
}

void UserFeedbackPopupOpener::Reflect(Engine::TypeBuilder<UserFeedbackPopupOpener>& t) {
    t.Name("UserFeedbackPopupOpener").Implements<Online::IUserFeedbackPopup>();
}

// Without a UI system the request is dropped silently. The key has to match the popup's name in
// the registry.
void UserFeedbackPopupOpener::Show(const Online::UserFeedbackPopupPayload& payload) {
    if (_ui) _ui->popups().Get<UserFeedbackPopup>("userFeedbackPopup").Show(payload);
}

} // namespace Vellgate::Debug
