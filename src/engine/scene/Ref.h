#pragma once

#include <memory>
#include <utility>

#include "engine/core/Error.h"

namespace tilewyrm {

/// What nodes and components share: an end that weak handles can see. A destroyed object's memory stays valid until
/// the end of the frame, so code that is already running on it finishes safely.
class Object {
public:
    Object() = default;
    virtual ~Object() { *destroyed = true; }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    bool IsDestroyed() const { return *destroyed; }

protected:
    void MarkDestroyed() { *destroyed = true; }

private:
    template <class T>
    friend class Ref;

    std::shared_ptr<bool> destroyed = std::make_shared<bool>(false);
};

/// A weak handle to a node or component. It is empty from the moment its object is destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* object) : object(object), destroyed(object ? static_cast<const Object*>(object)->destroyed : nullptr) {}
    Ref(T& object) : Ref(&object) {}

    T* Get() const { return destroyed && !*destroyed ? object : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }

    /// Throws when the handle is empty.
    T& operator*() const {
        if (!Get()) throw Error("a node or component was used after its end");
        return *object;
    }
    T* operator->() const { return &**this; }

    bool operator==(const Ref& other) const { return destroyed == other.destroyed; }

private:
    T* object = nullptr;
    std::shared_ptr<const bool> destroyed;
};

/// Wraps a callback so that it does nothing once `owner` is destroyed.
template <class Callback>
auto WhileAlive(const Object* owner, Callback callback) {
    return [alive = Ref<const Object>(owner), callback = std::move(callback)](auto&&... args) mutable {
        if (alive) callback(std::forward<decltype(args)>(args)...);
    };
}

}  // namespace tilewyrm
