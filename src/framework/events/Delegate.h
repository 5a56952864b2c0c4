#pragma once

#include <any>
#include <functional>
#include <optional>
#include <type_traits>

#include "engine/scene/Ref.h"

namespace tilewyrm {

/// A function, or a method bound to an object, with its parameter types put out of sight. Unlike std::function it can
/// be compared, which is what lets a listener be removed by naming it again.
class Delegate {
public:
    template <class... Args>
    Delegate(void (*function)(Args...))
        : call(Call<Args...>(function)), operation(function), same(Same<decltype(function)>) {}

    template <class T, class Method>
    Delegate(T* object, Method method) : object(object), operation(method), same(Same<Method>) {
        call = Bind(object, method);
        if constexpr (std::is_base_of_v<Object, T>) owner = Ref<const Object>(object);
    }

    bool operator==(const Delegate& other) const { return object == other.object && same(operation, other.operation); }

    /// Bound to a node or component that has been destroyed.
    bool IsOrphan() const { return owner && !*owner; }

    /// Throws when the parameters are of other types.
    template <class... Args>
    void operator()(const Args&... args) const {
        const auto* typed = std::any_cast<Call<Args...>>(&call);
        if (!typed) throw Error("a listener's parameters do not match the event's arguments");
        (*typed)(args...);
    }

private:
    template <class... Args>
    using Call = std::function<void(const std::decay_t<Args>&...)>;

    template <class T, class Base, class... Args>
    static Call<Args...> Bind(T* object, void (Base::*method)(Args...)) {
        return std::bind_front(method, object);
    }

    template <class T, class Base, class... Args>
    static Call<Args...> Bind(T* object, void (Base::*method)(Args...) const) {
        return std::bind_front(method, object);
    }

    template <class Operation>
    static bool Same(const std::any& own, const std::any& other) {
        const auto* typed = std::any_cast<Operation>(&other);
        return typed && *typed == std::any_cast<Operation>(own);
    }

    const void* object = nullptr;
    std::optional<Ref<const Object>> owner;
    std::any call;
    std::any operation;
    bool (*same)(const std::any&, const std::any&);
};

}  // namespace tilewyrm
