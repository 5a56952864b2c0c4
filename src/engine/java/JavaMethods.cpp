/*
 * Tries the methods of one name in the order they were added and runs the first whose parameter
 * types match exactly, so an int does not fit a double parameter.
 */
#include "engine/java/JavaMethods.h"

namespace tilewyrm {

JavaValue JavaMethods::Call(std::string_view name, const JavaArguments& arguments) const {
    for (auto [method, end] = methods.equal_range(name); method != end; ++method) {
        if (method->second.fits(arguments)) return method->second.run(arguments);
    }
    throw JavaError("no such method: " + JavaSignature(name, arguments));
}

}  // namespace tilewyrm
