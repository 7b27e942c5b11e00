#pragma once
// A named value computed by a function whose parameters the container
// fills. The parameters are resolved on the first GetValue (parameter rule,
// no named values, the stored behaviour, the context of that call) and kept;
// the function itself runs on every GetValue. A failed fill is retried on
// the next call. Safe to use from several threads.

#include "core/injection/IValue.h"
#include "core/injection/ParameterBehaviour.h"
#include "engine/reflect/MethodInfo.h"

#include <memory>
#include <mutex>
#include <vector>

namespace Vellgate::Core::Injection {

class MethodValue final : public IValue {
public:
    // function: a described callable (Engine::MakeFunctionInfo) with a result.
    MethodValue(Engine::MethodInfo function, ParameterBehaviour behaviour);

    const Engine::TypeInfo& valueType() const override { return *_function.returnType(); }
    std::shared_ptr<void> GetValue(Resolver& resolver, const Engine::TypeInfo* context) override;

private:
    Engine::MethodInfo _function;
    ParameterBehaviour _behaviour;
    std::mutex _mutex;
    bool _filled = false;
    std::vector<std::shared_ptr<void>> _arguments;
};

} // namespace Vellgate::Core::Injection
