#pragma once
// The piggy bank's open button: "PiggyBankOpenButtonWithPrice" with the
// piggy bank product's store price once the store has reported it, else
// "PiggyBankOpenButtonNoPrice". Full: interactable and glowing; from the
// minimum: interactable; below it: not interactable with its overlay shown
// (the popup starts no purchase then).

#include "engine/reflect/Provider.h"
#include "liveops/progressionviews/PiggyBankPopupElement.h"

namespace Engine {
class CloneMap;
class Label;
class SceneObject;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Localization {
class IStrings;
}
namespace Vellgate::Shop::Services {
class InAppData;
}
namespace Vellgate::UI::Core {
class ButtonEffect;
}

namespace Vellgate::LiveOps::ProgressionViews {

class PiggyBankPayoutButton : public PiggyBankPopupElement {
public:
    PiggyBankPayoutButton() = default;
    // A copy (an instantiated template) takes the designer data only.
    PiggyBankPayoutButton(const PiggyBankPayoutButton& other)
        : PiggyBankPopupElement(other), _buttonEffect(other._buttonEffect), _overlay(other._overlay),
          _text(other._text) {}

    UI::Core::ButtonEffect* _buttonEffect = nullptr;
    Engine::SceneObject* _overlay = nullptr;
    Engine::Label* _text = nullptr;

    static void InitializeType(Engine::Provider<Shop::Services::InAppData> inAppData,
                               Engine::Provider<Localization::IStrings> strings);
    static void ResetTypeForTests();

    void UpdatePrice();
    bool interactable() const { return _interactable; }
    bool glowing() const { return _glowing; }

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<PiggyBankPayoutButton>& t);

protected:
    void UpdateState(const PiggyBankPopupData& data) override;

private:
    bool _interactable = false;
    bool _glowing = false;
};

} // namespace Vellgate::LiveOps::ProgressionViews
