#pragma once
// A status label of one currency (_currencyType): the wallet's balance in
// GetCurrencyFormatted form and the currency's icon on _image (the keys or
// coins sprite; none for any other kind or no currency). While in manual
// update mode the label leaves the wallet alone so that a celebration can
// show its own amounts (SetCurrencyDisplayAmount, InterpolateToCurrentStatus);
// clearing the mode stops a count-up and shows the wallet again.
//
// InterpolateToCurrentStatus(from, time, curve) enters manual update mode
// and counts from `from` to the balance: each frame t grows by the frame
// time / time (clamped to 1), and from + floor(eased t * difference) is
// shown; it ends after the frame on which t reached 1.
//
// The wallet and the currency kinds come from the class's providers
// (InitializeType); without them the label shows nothing.

#include "engine/reflect/Provider.h"
#include "engine/routines/RoutineHandle.h"
#include "ui/menu/StatusLabel.h"

#include <optional>
#include <string>

namespace Engine {
class AnimationCurve;
class RectTransform;
class Routine;
} // namespace Engine

namespace Vellgate::Economy {
class CurrencyParameters;
class ICurrencyKinds;
class IWallet;
} // namespace Vellgate::Economy

namespace Vellgate::UI::Menu {

class StatusLabelAnimator;

class StatusLabelCurrency : public StatusLabel {
public:
    StatusLabelCurrency() = default;
    StatusLabelCurrency(const StatusLabelCurrency& other);

    Economy::CurrencyParameters* _currencyType = nullptr;
    Engine::Image* _currencyIcon = nullptr;
    std::string _keysIcon;
    std::string _coinsIcon;
    StatusLabelAnimator* _labelAnimator = nullptr;

    void Refresh() override;
    void DisplayAmount(int amount) override;
    void SetManualUpdateMode(bool manuallyUpdating) override;
    void InterpolateToCurrentStatus(int from, float time, std::optional<Engine::AnimationCurve> animationCurve);
    bool isInterpolating() const { return _interpolationRoutine.IsRunning(); }
    void Animate();
    Engine::RectTransform* iconTransform() const;
    Economy::CurrencyParameters* currencyType() const { return _currencyType; }

    // The icon of a currency: keys, coins, or none.
    std::string GetIcon(Economy::CurrencyParameters* type) const;
    // Whether the type is the coin or the key currency (false without the
    // kinds provider or type).
    static bool IsCoins(Economy::CurrencyParameters* type);
    static bool IsKeys(Economy::CurrencyParameters* type);

    static void InitializeType(Engine::Provider<Economy::IWallet> wallet,
                               Engine::Provider<Economy::ICurrencyKinds> currencyKinds);
    static void ResetForTests();

    void OnCloned(const Engine::CloneMap& map) override;
    template <class Builder>
    static void Reflect(Builder& t) {
        t.Name("StatusLabelCurrency")
            .template Base<StatusLabel>()
            .Field("_currencyType", &StatusLabelCurrency::_currencyType)
            .Field("_currencyIcon", &StatusLabelCurrency::_currencyIcon)
            .Field("_keysIcon", &StatusLabelCurrency::_keysIcon)
            .Field("_coinsIcon", &StatusLabelCurrency::_coinsIcon)
            .Field("_labelAnimator", &StatusLabelCurrency::_labelAnimator);
    }

protected:
    void OnEnable() override { Refresh(); }

private:
    Engine::Routine Interpolate(int from, int to, float time, std::optional<Engine::AnimationCurve> curve);
    void StopInterpolation();

    Engine::RoutineHandle _interpolationRoutine;
};

} // namespace Vellgate::UI::Menu
