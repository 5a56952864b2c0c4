#pragma once

#include "engine/java/JavaValue.h"

#include <string_view>

namespace tilewyrm {

/// A handle on an object of the Java side.
class JavaObject {
public:
    virtual ~JavaObject() = default;

    virtual JavaValue Call(std::string_view method, const JavaArguments& arguments = {}) = 0;
    virtual JavaValue Get(std::string_view field) = 0;
};

/// The way into the Java side of an Android app, or into whatever plays that side elsewhere. A method is found by its
/// name and the types of its arguments. What Java throws arrives as JavaError.
class JavaBridge {
public:
    virtual ~JavaBridge() = default;

    virtual std::shared_ptr<JavaObject> New(std::string_view className, const JavaArguments& arguments = {}) = 0;
    virtual JavaValue CallStatic(std::string_view className, std::string_view method,
                                 const JavaArguments& arguments = {}) = 0;
    virtual JavaValue GetStatic(std::string_view className, std::string_view field) = 0;
};

using JavaObjectPtr = std::shared_ptr<JavaObject>;

}  // namespace tilewyrm
