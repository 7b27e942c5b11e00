#pragma once
// The popup shown when a play was asked for while ads are off (kill
// switch, the network not started, or a child the network cannot serve):
// the popup registry's adsDisabledPopup. It shows the text of its
// payload's key; its OK button closes it. Nobody is called back.

#include "engine/base/Subscription.h"
#include "ui/core/Popup.h"

#include <string>

namespace Engine {
class Button;
class CloneMap;
class Label;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Shop {

class AdsDisabledPopup : public UI::Core::Popup {
public:
    struct Payload {
        std::string descriptionStringID;
    };

    AdsDisabledPopup() = default;
    // A copy (an instantiated template) takes the designer data only.
    AdsDisabledPopup(const AdsDisabledPopup& other)
        : UI::Core::Popup(other), _descriptionLabel(other._descriptionLabel), _okButton(other._okButton) {}

    Engine::Label* _descriptionLabel = nullptr;
    Engine::Button* _okButton = nullptr;

    void Show(Payload payload);
    const Payload& payload() const { return _payload; }
    void OkClicked();

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<AdsDisabledPopup>& t);

protected:
    void Loaded() override;
    void Showing() override;

private:
    Payload _payload;
    Engine::Subscription _okClicked;
};

} // namespace Vellgate::Shop
