#pragma once

#include <mutex>
#include <string>

/// A shared library that is opened when one of its functions is first called rather than when the program starts.
/// The sound and HTTP libraries bring dozens of others with them, and binding those all at once held up the first
/// picture; neither is needed before it.
namespace tilewyrm {

class SharedLibrary {
public:
    /// `soname` names the library as the loader finds it, such as "libcurl.so.4".
    explicit SharedLibrary(const char* soname) : soname(soname) {}

    /// The function of this name, with the type that its header declares. Throws when the library or the function
    /// cannot be found.
    template <class Function>
    Function* Find(const char* name) {
        return reinterpret_cast<Function*>(Address(name));
    }

private:
    void* Address(const char* name);

    const char* soname;
    std::once_flag opening;
    void* handle = nullptr;
    std::string failure;
};

}  // namespace tilewyrm

/// Inside a function that forwards to a shared library: `real` is the library's own function of the same name, found
/// at the first call.
#define TILEWYRM_REAL(library, name) static auto* const real = (library).Find<decltype(name)>(#name)
