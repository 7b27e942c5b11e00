#pragma once
// The daily surprise. Least form: never active (its rewards and save
// record come with the dailies issue), ending at the UTC now of the clock
// it is given.

#include "liveops/progression/IDailySurpriseService.h"

#include <functional>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::LiveOps::Progression {

class DailySurpriseService final : public IDailySurpriseService {
public:
    explicit DailySurpriseService(std::function<Engine::DateTime()> utcNow) : _utcNow(std::move(utcNow)) {}

    bool isActive() const override { return false; }
    Engine::DateTime endTime() const override { return _utcNow ? _utcNow() : Engine::DateTime(); }
    const DailySurpriseReward* GetNextReward() const override { return nullptr; }

    static void Reflect(Engine::TypeBuilder<DailySurpriseService>& t);

private:
    std::function<Engine::DateTime()> _utcNow;
};

} // namespace Vellgate::LiveOps::Progression
