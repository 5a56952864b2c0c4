/*
 * Forwards Java calls to a single bridge that an engine service owns. Before a bridge is
 * installed, and again once the engine signals that it is stopping, static calls and field reads
 * give null while New throws. CurrentActivity and ActivityLocale build on that and turn a Java
 * null into a null pointer.
 */
#include "engine/java/Java.h"

#include "engine/core/Engine.h"

namespace tilewyrm::Java {
namespace {

struct Installed {
    // The bridge's threads may be using any service, so it goes before them all.
    Installed() {
        // Only the bridge goes here, not the service around it, so Available() can still be asked
        // afterwards and answers false.
        Engine::Current().stopping.Connect([this] { bridge.reset(); });
    }

    std::unique_ptr<JavaBridge> bridge;
};

std::unique_ptr<JavaBridge>& Bridge() {
    return Engine::Service<Installed>().bridge;
}

}  // namespace

void Install(std::unique_ptr<JavaBridge> bridge) {
    Bridge() = std::move(bridge);
}

bool Available() {
    return Bridge() != nullptr;
}

JavaValue CallStatic(std::string_view className, std::string_view method, const JavaArguments& arguments) {
    return Available() ? Bridge()->CallStatic(className, method, arguments) : JavaValue();
}

JavaValue GetStatic(std::string_view className, std::string_view field) {
    return Available() ? Bridge()->GetStatic(className, field) : JavaValue();
}

JavaObjectPtr New(std::string_view className, const JavaArguments& arguments) {
    if (!Available()) throw JavaError("there is no Java side");
    return Bridge()->New(className, arguments);
}

JavaObjectPtr CurrentActivity() {
    const JavaValue activity = GetStatic(kActivityClass, "currentActivity");
    // JavaCast would throw on a null value, because null is held as std::monostate and not as an
    // empty JavaObjectPtr.
    return JavaIsNull(activity) ? nullptr : JavaCast<JavaObjectPtr>(activity);
}

JavaObjectPtr ActivityLocale(JavaObject& activity) {
    const auto resources = JavaCast<JavaObjectPtr>(activity.Call("getResources"));
    const auto configuration = JavaCast<JavaObjectPtr>(resources->Call("getConfiguration"));
    const JavaValue locale = configuration->Get("locale");
    return JavaIsNull(locale) ? nullptr : JavaCast<JavaObjectPtr>(locale);
}

}  // namespace tilewyrm::Java
