#pragma once
// The code entry of the support popup: the player types a restore or promo
// code and sends it (the send button or Return); the field shows its
// sending look with the spinner for at least _minWaitTime seconds of
// unscaled time, and a result that comes earlier waits until then (the
// latest one replacing an earlier). A success closes the current popup
// (the support popup) and, when the payload holds loot, shows the
// items-restored popup with it; a failure turns the field to its failed
// look with the service's error text, until the input is selected again.
// Selecting the input clears a text of 4 characters or fewer.
//
// The typed code is trimmed first; a code longer than MaxCodeLength, or
// with control characters or markup brackets, is refused here and never
// sent: it fails with the text of "PROMO_CODES_ERROR_CODE_NOT_EXIST". The
// field cancels neither the timer nor the request; a field destroyed
// before they end ignores them.

#include "engine/base/Subscription.h"
#include "engine/scene/Behaviour.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Engine {
class CloneMap;
class Image;
class InputField;
class Label;
class SceneObject;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Localization {
class IStrings;
}
namespace Vellgate::UI::Core {
class ColorAsset;
class IUISystem;
class LoadingSpinner;
} // namespace Vellgate::UI::Core

namespace Vellgate::Online {

class PromoCodeService;
struct PromoCodePayload;

class RestoreCodeField : public Engine::Behaviour {
public:
    static constexpr std::size_t MaxCodeLength = 64;
    static constexpr const char* RestoredPopupProperty = "restoredPopup";

    RestoreCodeField() = default;
    RestoreCodeField(const RestoreCodeField& other);

    // Designer data.
    float _minWaitTime = 2.0f;
    Engine::SceneObject* _inputBlock = nullptr;
    Engine::Image* _inputBackground = nullptr;
    Engine::InputField* _inputField = nullptr;
    Engine::SceneObject* _activeButton = nullptr;
    Engine::SceneObject* _inactiveButton = nullptr;
    Engine::Image* _inputButtonIcon = nullptr;
    UI::Core::LoadingSpinner* _inputButtonSpinner = nullptr;
    Engine::Image* _responseBackground = nullptr;
    Engine::Label* _responseText = nullptr;
    UI::Core::ColorAsset* _inputDefaultBackgroundColor = nullptr;
    UI::Core::ColorAsset* _inputDefaultTextColor = nullptr;
    UI::Core::ColorAsset* _inputSendingBackgroundColor = nullptr;
    UI::Core::ColorAsset* _inputSendingTextColor = nullptr;
    UI::Core::ColorAsset* _inputFailedBackgroundColor = nullptr;
    UI::Core::ColorAsset* _inputFailedTextColor = nullptr;
    UI::Core::ColorAsset* _responseSendingBackgroundColor = nullptr;
    UI::Core::ColorAsset* _responseSendingTextColor = nullptr;
    UI::Core::ColorAsset* _responseFailedBackgroundColor = nullptr;
    UI::Core::ColorAsset* _responseFailedTextColor = nullptr;

    void Init(std::shared_ptr<PromoCodeService> codeService, Localization::IStrings* strings,
              UI::Core::IUISystem* system);
    void Reset();
    void GoToDefault();
    void OnCodeChanged();
    void OnInputFieldSelected();
    void OnCheckCode();
    void OnCodeSuccess(PromoCodePayload& response);
    void OnCodeFailure(const std::string& error);

    bool inFailedState() const { return _inFailedState; }
    bool withinMinWaitTime() const { return _withinMinWaitTime; }
    // Trimmed, bounded and free of control characters and markup brackets.
    static bool IsSendable(std::string_view trimmedCode);

    static void Reflect(Engine::TypeBuilder<RestoreCodeField>& t);
    std::unique_ptr<Engine::Component> Clone() const override;
    void OnCloned(const Engine::CloneMap& map) override;

private:
    void Handle(std::function<void()> result);
    void ShowSendingLook();

    std::shared_ptr<PromoCodeService> _codeService;
    Localization::IStrings* _strings = nullptr;
    UI::Core::IUISystem* _system = nullptr;
    bool _inFailedState = false;
    bool _withinMinWaitTime = false;
    std::function<void()> _savedResultAction;
    Engine::Subscription _submitted;
    Engine::Subscription _changed;
    Engine::Subscription _selected;
    Engine::Subscription _sent;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace Vellgate::Online
