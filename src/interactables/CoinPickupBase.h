#pragma once
// The typed base of coins and five-coins. The first coin model (child 0 of
// modelTransform) always shows; the others show exactly while the coin is
// doubled (value above baseValue), spread to +/- animationMagnitudeX on x
// (even children right, odd left) or gathered at the centre otherwise. A
// doubled coin spins at half speed.

#include "engine/scene/SceneObject.h"
#include "interactables/CurrencyPickup.h"

#include <vector>

namespace Vellgate::Interactables {

template <class T>
class CoinPickupBase : public CurrencyPickup<T> {
public:
    Economy::CurrencyParameters* currencyType() const override { return _coinParameters; }
    bool coinsDoubled() const { return _coinsDoubled; }

    void Rotate(Engine::Quaternion q) override {
        Engine::Transform* part = this->rotatablePart();
        part->setLocalRotation(part->localRotation() *
                               (_coinsDoubled ? glm::slerp(Engine::QuaternionIdentity, q, 0.5f) : q));
    }

    Economy::CurrencyParameters* _coinParameters = nullptr;
    // The spread of the doubled models (the multiplier animation's magnitude).
    float animationMagnitudeX = 0.25f;

protected:
    void OnInit() override {
        Engine::Transform* parent = this->models();
        _coinTransforms.clear();
        for (int i = 0; i < parent->childCount(); ++i) _coinTransforms.push_back(parent->GetChild(i));
    }
    void OnSpawn() override {
        CurrencyPickup<T>::OnSpawn();
        ShowExtraModels();
    }
    void SetMultiplier(float& multiplier, float newMultiplier) override {
        multiplier = newMultiplier;
        _coinsDoubled = this->value() > this->baseValue();
        for (std::size_t k = 0; k < _coinTransforms.size(); ++k) {
            const float x = _coinsDoubled ? (k % 2 == 0 ? animationMagnitudeX : -animationMagnitudeX) : 0.0f;
            _coinTransforms[k]->setLocalPosition(Engine::Vector3(x, 0.0f, 0.0f));
        }
        ShowExtraModels();
    }

private:
    void ShowExtraModels() {
        for (std::size_t k = 1; k < _coinTransforms.size(); ++k) _coinTransforms[k]->sceneObject()->SetActive(_coinsDoubled);
    }

    bool _coinsDoubled = false;
    std::vector<Engine::Transform*> _coinTransforms;
};

} // namespace Vellgate::Interactables
