#pragma once
// The typed base of coins and five-coins. The first coin model (child 0 of
// modelTransform) always shows; the others show exactly while the coin is
// doubled (value above baseValue), spread to +/- animationMagnitudeX on x
// (even children right, odd left) or gathered at the centre otherwise. A
// doubled coin spins at half speed.
//
// The coin multiplier's animations (PowerUpStartAnimation,
// PowerUpEndAnimation) play the template's _multiplierAnimation and set the
// new level only when every tween is done, so a coin collected part-way
// still counts with its previous level. A template without one switches
// at once. A new animation stops the models' running tweens first.

#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenManager.h"
#include "interactables/CoinPickupMultiplierAnimationData.h"
#include "interactables/CurrencyPickup.h"
#include "interactables/ICoinMultiplierUpdatable.h"

#include <vector>

namespace Vellgate::Interactables {

template <class T>
class CoinPickupBase : public CurrencyPickup<T>, public ICoinMultiplierUpdatable {
public:
    Engine::Transform* transform() const override { return Engine::Component::transform(); }
    void SetMultiplicationLevel(float newMultiplier) override {
        CurrencyPickup<T>::SetMultiplicationLevel(newMultiplier);
    }

    void PowerUpStartAnimation(int newMultiplier) override {
        if (!_multiplierAnimation) {
            SetMultiplicationLevel(static_cast<float>(newMultiplier));
            return;
        }
        StopModelTweens();
        _coinsDoubled = true;
        for (Engine::Transform* model : _coinTransforms)
            model->setLocalPosition(Engine::Vector3(0.0f));
        ShowExtraModels();
        FinishAfter(_multiplierAnimation->Animate(_coinTransforms, true), newMultiplier, false);
    }

    void PowerUpEndAnimation(int newMultiplier) override {
        if (!_multiplierAnimation) {
            SetMultiplicationLevel(static_cast<float>(newMultiplier));
            return;
        }
        StopModelTweens();
        for (std::size_t k = 0; k < _coinTransforms.size(); ++k)
            _coinTransforms[k]->setLocalPosition(Engine::Vector3(_multiplierAnimation->SpreadX(k), 0.0f, 0.0f));
        FinishAfter(_multiplierAnimation->Animate(_coinTransforms, false), newMultiplier, true);
    }
    Economy::CurrencyParameters* currencyType() const override { return _coinParameters; }
    bool coinsDoubled() const { return _coinsDoubled; }

    void Rotate(Engine::Quaternion q) override {
        Engine::Transform* part = this->rotatablePart();
        part->setLocalRotation(part->localRotation() *
                               (_coinsDoubled ? glm::slerp(Engine::QuaternionIdentity, q, 0.5f) : q));
    }

    Economy::CurrencyParameters* _coinParameters = nullptr;
    CoinPickupMultiplierAnimationData* _multiplierAnimation = nullptr;
    // The spread of the doubled models without an animation asset (with one,
    // the asset's magnitude).
    float animationMagnitudeX = 0.25f;

protected:
    void OnInit() override {
        Engine::Transform* parent = this->models();
        _coinTransforms.clear();
        for (int i = 0; i < parent->childCount(); ++i)
            _coinTransforms.push_back(parent->GetChild(i));
    }
    void OnSpawn() override {
        CurrencyPickup<T>::OnSpawn();
        ShowExtraModels();
    }
    void SetMultiplier(float& multiplier, float newMultiplier) override {
        multiplier = newMultiplier;
        _coinsDoubled = this->value() > this->baseValue();
        for (std::size_t k = 0; k < _coinTransforms.size(); ++k) {
            const float x = _coinsDoubled ? SpreadX(k) : 0.0f;
            _coinTransforms[k]->setLocalPosition(Engine::Vector3(x, 0.0f, 0.0f));
        }
        ShowExtraModels();
    }

private:
    float SpreadX(std::size_t k) const {
        if (_multiplierAnimation) return _multiplierAnimation->SpreadX(k);
        return k % 2 == 0 ? animationMagnitudeX : -animationMagnitudeX;
    }
    void StopModelTweens() {
        if (Engine::TweenManager* tweens = Engine::TweenManager::active())
            for (Engine::Transform* model : _coinTransforms)
                tweens->Kill(model);
    }
    // The level changes only once the models have moved; an un-doubling
    // gathers and hides them first.
    void FinishAfter(std::vector<std::shared_ptr<Engine::Tween>> tweens, int newMultiplier, bool undouble) {
        Engine::Handle<T> self(static_cast<T*>(this));
        CoinPickupMultiplierAnimationData::AfterTweens(std::move(tweens), [self, newMultiplier, undouble] {
            CoinPickupBase* coin = self.get();
            if (!coin) return;
            if (undouble) {
                coin->_coinsDoubled = false;
                coin->ShowExtraModels();
            }
            coin->SetMultiplicationLevel(static_cast<float>(newMultiplier));
        });
    }
    void ShowExtraModels() {
        for (std::size_t k = 1; k < _coinTransforms.size(); ++k)
            _coinTransforms[k]->sceneObject()->SetActive(_coinsDoubled);
    }

    bool _coinsDoubled = false;
    std::vector<Engine::Transform*> _coinTransforms;
};

} // namespace Vellgate::Interactables
