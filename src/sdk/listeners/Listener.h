#pragma once

#include <mutex>

#include "engine/core/Engine.h"
#include "engine/java/JavaProxy.h"

namespace tilewyrm::OrbenoSDK {

/// The SDK's Java class. Its listener interfaces are nested in it.
constexpr std::string_view kSdkClass = "com.orbeno.sdk.OrbenoPlexi";

/// The handlers of one kind of report, in the order they were added. Unlike a Signal, it may be called by several
/// threads at once; in return, handlers are added and removed only while no report is expected.
template <class Handler>
class Handlers {
public:
    Handlers() = default;
    explicit Handlers(Handler handler) { Add(std::move(handler)); }

    /// Gives the number by which to remove the handler.
    int Add(Handler handler) {
        if (handler) handlers.emplace(added, std::move(handler));
        return added++;
    }
    void Remove(int number) { handlers.erase(number); }
    bool Empty() const { return handlers.empty(); }

    void operator()(const auto&... arguments) const {
        for (const auto& [number, handler] : handlers) handler(arguments...);
    }

private:
    std::map<int, Handler> handlers;
    int added = 0;
};

/// Implements one of the SDK's listener interfaces by calling delegates. They run on the SDK's threads, any number of
/// times, so a delegate does nothing but queue its work for the main thread.
class Listener : public JavaProxy {
protected:
    explicit Listener(std::string_view nestedInterface)
        : JavaProxy(std::string(kSdkClass) + '$' + std::string(nestedInterface)) {}

    /// The form that a flag takes in the listeners' log lines.
    static std::string FlagText(bool flag) { return flag ? "True" : "False"; }
};

/// A listener that a native SDK can reach too: its static entries report to the one of its class that was made last.
template <class Self>
class NativeListener : public Listener {
public:
    /// Takes the arguments of `Self`'s constructor, and makes the new listener the `instance`.
    template <class... Delegates>
    static std::shared_ptr<Self> Create(Delegates... delegates) {
        std::shared_ptr<Self> listener(new Self(std::move(delegates)...));
        Latest& latest = Engine::Service<Latest>();
        const std::scoped_lock lock(latest.mutex);
        return latest.listener = std::move(listener);
    }

    /// Null until a listener of the class has been made.
    static std::shared_ptr<Self> instance() {
        Latest& latest = Engine::Service<Latest>();
        const std::scoped_lock lock(latest.mutex);
        return latest.listener;
    }

protected:
    using Listener::Listener;

private:
    struct Latest {
        std::mutex mutex;
        std::shared_ptr<Self> listener;
    };
};

}  // namespace tilewyrm::OrbenoSDK
