#pragma once
// The typed base of every currency pickup T. value = the nearest integer
// to (multiplication level + 1) x base multiplication level x baseValue, a
// half going to the even neighbour (2.5 -> 2, 3.5 -> 4). The spawner sets
// the base level; the coin multiplier and the bag bonus set the level.
//
// The flying part (_modelContainer), the turned part (rotatable) and the
// parent of the visible models (modelTransform) default to the pickup's own
// transform. Each spawn puts a flying part of its own back to its local
// origin, undoing the previous use's flight.

#include "core/util/NumberExtensions.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/Transform.h"
#include "interactables/ICurrencyPickup.h"
#include "interactables/InteractableObject.h"

namespace Vellgate::Interactables {

template <class T>
class CurrencyPickup : public InteractableObject<T>, public ICurrencyPickup {
public:
    int value() const override {
        return Core::Util::NumberExtensions::RoundToInt((_multiplicationLevel + 1.0f) * _baseMultiplicationLevel *
                                                        static_cast<float>(baseValue()));
    }
    Engine::Transform* modelContainer() const override { return _modelContainer ? _modelContainer : this->transform(); }
    void OnPlayerCollision(Engine::Transform* player) override { InteractableObject<T>::OnPlayerCollision(player); }
    void setActive(bool value) override { InteractableObject<T>::setActive(value); }
    void SetBaseMultiplicationLevel(float level) override { SetMultiplier(_baseMultiplicationLevel, level); }
    bool isModified() const override { return _isModified; }

    virtual int baseValue() const { return 1; }
    virtual void SetMultiplicationLevel(float newMultiplier) { SetMultiplier(_multiplicationLevel, newMultiplier); }
    float multiplicationLevel() const { return _multiplicationLevel; }
    float baseMultiplicationLevel() const { return _baseMultiplicationLevel; }

    void Initialize() {
        _multiplicationLevel = 0.0f;
        _baseMultiplicationLevel = 1.0f;
        _isModified = false;
    }
    void SetIsModified(bool value) { _isModified = value; }
    void SetRotation(Engine::Quaternion rotation) { rotatablePart()->setRotation(rotation); }

    void SetPositionAndRotation(Engine::Vector3 position, Engine::Quaternion rotation) override {
        this->transform()->setPosition(position);
        rotatablePart()->setRotation(rotation);
    }
    void Rotate(Engine::Quaternion q) override { rotatablePart()->setRotation(rotatablePart()->rotation() * q); }

    Engine::Transform* _modelContainer = nullptr;
    Engine::Transform* rotatable = nullptr;
    Engine::Transform* modelTransform = nullptr;

    void OnCloned(const Engine::CloneMap& map) override {
        InteractableObject<T>::OnCloned(map);
        _modelContainer = map.Map(_modelContainer);
        rotatable = map.Map(rotatable);
        modelTransform = map.Map(modelTransform);
    }

protected:
    virtual void SetMultiplier(float& multiplier, float newMultiplier) { multiplier = newMultiplier; }
    // Without its own flying part the pickup itself flies, and the pool
    // places it anew at each spawn.
    void OnSpawn() override {
        if (_modelContainer) _modelContainer->setLocalPosition(Engine::Vector3(0.0f));
    }

    Engine::Transform* rotatablePart() const { return rotatable ? rotatable : this->transform(); }
    Engine::Transform* models() const { return modelTransform ? modelTransform : this->transform(); }

    float _multiplicationLevel = 0.0f;
    float _baseMultiplicationLevel = 1.0f;
    bool _isModified = false;
};

} // namespace Vellgate::Interactables
