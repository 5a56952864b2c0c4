#pragma once

#include "engine/java/JavaValue.h"

#include <functional>
#include <map>
#include <string_view>
#include <utility>

namespace tilewyrm {

/// C++ functions that answer Java calls. As in Java, a call picks its method by name and argument types.
class JavaMethods {
public:
    /// `function` takes and returns the types of JavaValue; one name may be added with several parameter lists.
    template <class Function>
    void Add(std::string name, Function function) {
        AddTyped(std::move(name), std::function(std::move(function)));
    }

    /// Throws JavaError when no method fits.
    JavaValue Call(std::string_view name, const JavaArguments& arguments) const;

private:
    struct Method {
        std::function<bool(const JavaArguments&)> fits;
        std::function<JavaValue(const JavaArguments&)> run;
    };

    template <class Result, class... Parameters>
    void AddTyped(std::string name, std::function<Result(Parameters...)> function) {
        [&]<size_t... Index>(std::index_sequence<Index...>) {
            auto fits = [](const JavaArguments& arguments) {
                return arguments.size() == sizeof...(Index) &&
                       (std::holds_alternative<std::decay_t<Parameters>>(arguments[Index]) && ...);
            };
            auto run = [function]([[maybe_unused]] const JavaArguments& arguments) -> JavaValue {
                if constexpr (std::is_void_v<Result>) {
                    function(std::get<std::decay_t<Parameters>>(arguments[Index])...);
                    return {};
                } else {
                    return function(std::get<std::decay_t<Parameters>>(arguments[Index])...);
                }
            };
            methods.emplace(std::move(name), Method{fits, run});
        }
        (std::index_sequence_for<Parameters...>{});
    }

    std::multimap<std::string, Method, std::less<>> methods;
};

}  // namespace tilewyrm
