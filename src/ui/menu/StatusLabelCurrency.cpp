/*
 * Shows a wallet balance as label text and icon, either at once or as a count-up run by a routine.
 * Refresh and the routine both end in DisplayAmount, which writes the text and the sprite. While
 * the manual update flag is set Refresh does nothing, so the count-up sets it first and leaves it
 * set when it ends; SetManualUpdateMode(false) hands the label back to the wallet. The providers
 * are shared by all labels of the class and asked again at each use.
 */
#include "ui/menu/StatusLabelCurrency.h"

#include "economy/records/ICurrencyKinds.h"
#include "economy/records/IWallet.h"
#include "engine/base/AnimationCurve.h"
#include "engine/loop/Time.h"
#include "engine/routines/Routine.h"
#include "engine/scene/CloneMap.h"
#include "engine/text/Label.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/menu/StatusLabelAnimator.h"

#include <algorithm>
#include <cmath>

namespace Vellgate::UI::Menu {

namespace {
Engine::Provider<Economy::IWallet> s_wallet;
Engine::Provider<Economy::ICurrencyKinds> s_kinds;

// Without a provider, a service or a type this gives Other, so IsCoins and IsKeys are then both
// false.
Economy::CurrencyKind KindOf(Economy::CurrencyParameters* type) {
    std::shared_ptr<Economy::ICurrencyKinds> kinds = s_kinds ? s_kinds() : nullptr;
    return kinds && type ? kinds->KindOf(type) : Economy::CurrencyKind::Other;
}
} // namespace

void StatusLabelCurrency::InitializeType(Engine::Provider<Economy::IWallet> wallet,
                                         Engine::Provider<Economy::ICurrencyKinds> currencyKinds) {
    s_wallet = std::move(wallet);
    s_kinds = std::move(currencyKinds);
}

void StatusLabelCurrency::ResetForTests() {
    s_wallet = nullptr;
    s_kinds = nullptr;
}

bool StatusLabelCurrency::IsCoins(Economy::CurrencyParameters* type) {
    return KindOf(type) == Economy::CurrencyKind::Coin;
}

bool StatusLabelCurrency::IsKeys(Economy::CurrencyParameters* type) {
    return KindOf(type) == Economy::CurrencyKind::Key;
}

// The routine handle is left out, so a copy made during a count-up starts idle and cannot stop the
// source's routine.
StatusLabelCurrency::StatusLabelCurrency(const StatusLabelCurrency& other)
    : StatusLabel(other), _currencyType(other._currencyType), _currencyIcon(other._currencyIcon),
      _keysIcon(other._keysIcon), _coinsIcon(other._coinsIcon), _labelAnimator(other._labelAnimator) {}

std::string StatusLabelCurrency::GetIcon(Economy::CurrencyParameters* type) const {
    switch (KindOf(type)) {
    case Economy::CurrencyKind::Key:
        return _keysIcon;
    case Economy::CurrencyKind::Coin:
        return _coinsIcon;
    default:
        return {};
    }
}

void StatusLabelCurrency::Refresh() {
    if (_manuallyUpdating || !_currencyType) return;
    std::shared_ptr<Economy::IWallet> wallet = s_wallet ? s_wallet() : nullptr;
    if (wallet) DisplayAmount(wallet->GetCurrencyAmount(*_currencyType));
}

void StatusLabelCurrency::DisplayAmount(int amount) {
    if (!_label) return;
    _label->setText(GetCurrencyFormatted(amount));
    if (_image) _image->setSprite(GetIcon(_currencyType));
}

// The base call comes first because Refresh returns while the mode is set. The count-up must stop
// before Refresh, or its next frame would overwrite the balance.
void StatusLabelCurrency::SetManualUpdateMode(bool manuallyUpdating) {
    StatusLabel::SetManualUpdateMode(manuallyUpdating);
    if (manuallyUpdating) return;
    StopInterpolation();
    Refresh();
}

void StatusLabelCurrency::StopInterpolation() {
    if (_interpolationRoutine) StopRoutine(_interpolationRoutine);
    _interpolationRoutine = {};
}

void StatusLabelCurrency::InterpolateToCurrentStatus(int from, float time,
                                                     std::optional<Engine::AnimationCurve> animationCurve) {
    StatusLabel::SetManualUpdateMode(true);
    StopInterpolation();
    std::shared_ptr<Economy::IWallet> wallet = s_wallet ? s_wallet() : nullptr;
    // Without a wallet or a currency the target equals the start, so the count-up just holds that
    // number.
    const int to = wallet && _currencyType ? wallet->GetCurrencyAmount(*_currencyType) : from;
    // A label that is not active and enabled starts no routine and shows the final amount at once;
    // manual mode stays on here too.
    if (!isActiveAndEnabled()) {
        DisplayAmount(to);
        return;
    }
    _interpolationRoutine = StartRoutine(Interpolate(from, to, time, std::move(animationCurve)));
}

Engine::Routine StatusLabelCurrency::Interpolate(int from, int to, float time,
                                                 std::optional<Engine::AnimationCurve> curve) {
    const int difference = to - from;
    float t = 0.0f;
    while (true) {
        // A time of zero or less jumps straight to 1 and so avoids the division.
        t = time > 0.0f ? std::clamp(t + Engine::Time::deltaTime() / time, 0.0f, 1.0f) : 1.0f;
        const float eased = curve ? curve->Evaluate(t) : t;
        // floor goes to the lower number in both directions. Without a curve at t = 0.25, 100 to
        // 110 gives floor(2.5) = 2 and shows 102, while 10 to 5 gives floor(-1.25) = -2 and shows
        // 8.
        DisplayAmount(from + static_cast<int>(std::floor(eased * static_cast<float>(difference))));
        co_yield nullptr;
        // The test uses t and not the eased value, so a curve that passes 1 early does not cut the
        // count short.
        if (t >= 1.0f) break;
    }
}

void StatusLabelCurrency::Animate() {
    if (_labelAnimator) _labelAnimator->BounceScale();
}

Engine::RectTransform* StatusLabelCurrency::iconTransform() const {
    return _currencyIcon ? Engine::RectTransform::Of(_currencyIcon->sceneObject()) : nullptr;
}

// _currencyType is not mapped: the clone keeps pointing at the same currency as its source.
void StatusLabelCurrency::OnCloned(const Engine::CloneMap& map) {
    StatusLabel::OnCloned(map);
    _currencyIcon = map.Map(_currencyIcon);
    _labelAnimator = map.Map(_labelAnimator);
}

} // namespace Vellgate::UI::Menu
