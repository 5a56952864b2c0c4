#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace tilewyrm {

class JavaObject;
class JavaProxy;

/// What crosses the Java bridge: null (also the result of a void method), boolean, int, double, String, long[], any
/// other Java object, or a proxy, which Java sees as the interface that it implements.
using JavaValue = std::variant<std::monostate, bool, int32_t, double, std::string, std::vector<int64_t>,
                               std::shared_ptr<JavaObject>, std::shared_ptr<JavaProxy>>;
using JavaArguments = std::vector<JavaValue>;

/// An exception thrown on the Java side, or a call that fits nothing there.
class JavaError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The value's type as Java source would name it; a proxy is named by its interface.
std::string JavaTypeName(const JavaValue& value);

/// A call as Java source would declare it, such as "CreateBanner(int, int, boolean, int, int)".
std::string JavaSignature(std::string_view method, const JavaArguments& arguments);

/// Whether Java gave null.
inline bool JavaIsNull(const JavaValue& value) {
    return std::holds_alternative<std::monostate>(value);
}

/// The value as a `T`; throws JavaError when it is of another type.
template <class T>
T JavaCast(const JavaValue& value) {
    if (const T* held = std::get_if<T>(&value)) return *held;
    throw JavaError("Java gave a value of the unexpected type " + JavaTypeName(value));
}

}  // namespace tilewyrm
