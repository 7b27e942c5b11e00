#pragma once
// A confirmation with a header, a description and two buttons, stay
// (_stayButton) and leave (_leaveButton) (the popup registry's
// leavePopup). Every text is the payload's key, looked up when it is
// shown. Either button closes it, as the back key does (which counts as
// staying); once it has hidden, the payload's leaveClicked runs if leave
// was chosen, else its stayClicked (each may be empty). Least form: the
// pause popup's issue grows it.

#include "engine/base/Subscription.h"
#include "localization/StringIDKey.h"
#include "ui/core/Popup.h"

#include <functional>

namespace Engine {
class Button;
class CloneMap;
class Label;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::UI::Run {

class LeavePopup : public Core::Popup {
public:
    struct Payload {
        Localization::StringIDKey headerKey;
        Localization::StringIDKey descriptionKey;
        Localization::StringIDKey stayKey;
        Localization::StringIDKey leaveKey;
        std::function<void()> stayClicked;
        std::function<void()> leaveClicked;
    };

    LeavePopup() = default;
    // A copy (an instantiated template) takes the designer data only.
    LeavePopup(const LeavePopup& other);

    Engine::Label* _headerLabel = nullptr;
    Engine::Label* _descriptionLabel = nullptr;
    Engine::Label* _stayButtonLabel = nullptr;
    Engine::Label* _leaveButtonLabel = nullptr;
    Engine::Button* _stayButton = nullptr;
    Engine::Button* _leaveButton = nullptr;

    void Show(Payload payload);
    const Payload& payload() const { return _payload; }
    void StayClicked();
    void LeaveClicked();

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<LeavePopup>& t);

protected:
    void Loaded() override;
    void Showing() override;
    void Hid() override;

private:
    void Close();

    Payload _payload;
    bool _leaveClicked = false;
    Engine::Subscription _stayPressed;
    Engine::Subscription _leavePressed;
};

} // namespace Vellgate::UI::Run
