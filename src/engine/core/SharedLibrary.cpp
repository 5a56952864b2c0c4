#include "engine/core/SharedLibrary.h"

#include <dlfcn.h>

#include "engine/core/Error.h"

namespace tilewyrm {

void* SharedLibrary::Address(const char* name) {
    // Kept to itself, so that the library's own calls cannot reach the forwarding functions of the same names.
    std::call_once(opening, [this] {
        handle = dlopen(soname, RTLD_NOW | RTLD_LOCAL);
        if (!handle) failure = dlerror();
    });
    if (!handle) throw Error("cannot open {}", failure);
    void* address = dlsym(handle, name);
    if (!address) throw Error("{} has no {}", soname, name);
    return address;
}

}  // namespace tilewyrm
