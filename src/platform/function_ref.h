// A non-owning reference to anything callable, for walks that call back before they return.
#pragma once

#include <type_traits>

template <class Signature>
class FunctionRef;

template <class Result, class... Args>
class FunctionRef<Result(Args...)> {
public:
    // Only the address of the callable is kept, so it has to outlive this object: a temporary
    // lambda lasts until the end of the call it is passed to.
    template <class Callable>
    requires std::is_invocable_r_v<Result, const Callable&, Args...> && std::is_class_v<Callable> FunctionRef(
        const Callable& callable)
        : target_{.object = &callable}, call_([](Target target, Args... args) -> Result {
              return (*static_cast<const Callable*>(target.object))(static_cast<Args>(args)...);
          }) {}

    FunctionRef(Result (*function)(Args...))
        : target_{.function = function},
          call_([](Target target, Args... args) -> Result { return target.function(static_cast<Args>(args)...); }) {}

    Result operator()(Args... args) const { return call_(target_, static_cast<Args>(args)...); }

private:
    // A function pointer has a member of its own because a void* need not be able to hold one.
    // call_ knows which member was set.
    union Target {
        const void* object;
        Result (*function)(Args...);
    };

    Target target_;
    Result (*call_)(Target, Args...);
};
