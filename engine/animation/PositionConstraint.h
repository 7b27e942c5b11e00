#pragma once
// Moves its object to the weighted mean of its sources' world positions in
// the late update, while it is active and the weights sum above zero (a
// source of weight 0 is listed but pulls nothing).

#include "engine/scene/Behaviour.h"

#include <cstddef>
#include <vector>

namespace Engine {

class CloneMap;
class Transform;
template <class T>
class TypeBuilder;

class PositionConstraint : public Behaviour {
public:
    struct Source {
        Transform* sourceTransform = nullptr;
        float weight = 0.0f;
    };

    bool constraintActive = true;

    std::size_t AddSource(Source source);
    std::size_t sourceCount() const { return _sources.size(); }
    const Source& GetSource(std::size_t index) const { return _sources.at(index); }
    // The mean, without moving anything; false when nothing pulls.
    bool TryGetTarget(Vector3& target) const;

    void OnCloned(const CloneMap& map) override;
    static void Reflect(TypeBuilder<PositionConstraint>& t);

protected:
    void LateUpdate() override;

private:
    std::vector<Source> _sources;
};

} // namespace Engine
