#pragma once

#include "engine/java/JavaMethods.h"

namespace tilewyrm {

/// A C++ object that Java sees as an implementation of one of its interfaces. Java keeps it alive for as long as it
/// holds it, and may call it on any thread.
class JavaProxy {
public:
    JavaProxy(const JavaProxy&) = delete;
    JavaProxy& operator=(const JavaProxy&) = delete;
    virtual ~JavaProxy() = default;

    /// The interface's binary name, such as "com.example.Outer$Listener".
    const std::string& InterfaceName() const { return interfaceName; }

    /// Runs the exposed method that fits; throws JavaError when there is none.
    JavaValue Invoke(std::string_view method, const JavaArguments& arguments = {}) const {
        return methods.Call(method, arguments);
    }

protected:
    explicit JavaProxy(std::string interfaceName) : interfaceName(std::move(interfaceName)) {}

    /// Makes `method` the implementation of the interface's method `name`.
    template <class Self, class... Parameters>
    void Expose(std::string name, void (Self::*method)(Parameters...) const) {
        methods.Add(std::move(name), [self = static_cast<Self*>(this), method](Parameters... arguments) {
            (self->*method)(arguments...);
        });
    }

private:
    std::string interfaceName;
    JavaMethods methods;
};

}  // namespace tilewyrm
