#pragma once
// The typed declaration surface of an initializer of TImpl. Each step
// declaration adds one step, calls Apply() and returns its chain record
// TContext:
//   BySetting(&TImpl::field) / BySetting(&TImpl::getter) /
//   BySetting<TValue>("name")          -> BySettingContext: .To(v) / .From(f)
//   ByInvoking("MethodName")           -> every registered public instance
//                                         method of that name, in order
//   ByInvoking([](TImpl& self, IFoo& foo) { ... })
// Members and methods are the ones TImpl's Reflect registered; errors are
// Initializer's.

#include "core/injection/BySettingContext.h"
#include "core/injection/Initializer.h"

#include <string_view>
#include <type_traits>

namespace Vellgate::Core::Injection {

template <class TImpl, class TSelf, class TContext>
class TypedInitializer : public Initializer {
public:
    using Initializer::Initializer;

    template <class C, class M>
    requires(!std::is_function_v<M>) BySettingContext<std::remove_cv_t<M>, TSelf> BySetting(M C::*member) {
        return {Self(), FindMember(member)};
    }
    template <class G>
    requires std::is_member_function_pointer_v<G>
        BySettingContext<std::remove_cvref_t<typename Engine::Detail::FunctionTraits<G>::Result>, TSelf>
        BySetting(G getter) {
        return {Self(), FindMember(getter)};
    }
    template <class TValue>
    BySettingContext<TValue, TSelf> BySetting(std::string_view name) {
        return {Self(), FindMember(name)};
    }

    TContext ByInvoking(const char* methodName) {
        AddInstanceMethod(methodName);
        return Apply();
    }
    template <class F>
    requires(!std::is_convertible_v<F, const char*>) TContext ByInvoking(F function) {
        AddDelegate(Engine::MakeFunctionInfo(registry(), "ByInvoking", std::move(function)));
        return Apply();
    }

    // Makes the declared steps effective; returns the chain record.
    virtual TContext Apply() = 0;

private:
    TSelf& Self() { return static_cast<TSelf&>(*this); }
};

} // namespace Vellgate::Core::Injection
