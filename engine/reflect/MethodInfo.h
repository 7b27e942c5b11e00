#pragma once
// A registered method (instance or static) of a type, or a free function
// object described the same way (MakeFunctionInfo in TypeBuilder.h), which
// is how the container fills the parameters of factories and initializer
// functions. Invoke takes the instance (ignored when static; a pointer to
// the declaring type) and one argument per parameter as for
// ConstructorInfo. The result is boxed: a method returning std::shared_ptr<U>
// gives that pointer (returnType U), one returning a value gives a new copy,
// a void method gives null (returnType null).
//
// Fails with ArgumentNullError "instance" for a null instance of an instance
// method, ArgumentError for a wrong argument count, ArgumentNullError naming
// a parameter given null that cannot be null; what the method throws passes
// through.

#include "engine/reflect/ParameterInfo.h"

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Engine {

class MethodInfo {
public:
    using Thunk = std::function<std::shared_ptr<void>(void*, std::span<const std::shared_ptr<void>>)>;

    MethodInfo(std::string name, const TypeInfo* declaringType, bool isStatic, std::vector<ParameterInfo> parameters,
               const TypeInfo* returnType, Thunk thunk);

    const std::string& name() const noexcept { return _name; }
    // Null for a free function object.
    const TypeInfo* declaringType() const noexcept { return _declaringType; }
    bool isStatic() const noexcept { return _isStatic; }
    const std::vector<ParameterInfo>& parameters() const noexcept { return _parameters; }
    const TypeInfo* returnType() const noexcept { return _returnType; }

    std::shared_ptr<void> Invoke(void* instance, std::span<const std::shared_ptr<void>> args) const;

private:
    std::string _name;
    const TypeInfo* _declaringType;
    bool _isStatic;
    std::vector<ParameterInfo> _parameters;
    const TypeInfo* _returnType;
    Thunk _thunk;
};

} // namespace Engine
