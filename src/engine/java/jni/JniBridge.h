#pragma once

#include "engine/java/JavaBridge.h"

#include <jni.h>

namespace tilewyrm {

/// The Java bridge over a real virtual machine, as an Android build uses it. The app must carry NativeBridge.java.
/// Calls come from threads that are attached to the machine; proxies are called on whichever thread Java chooses.
class JniBridge final : public JavaBridge {
public:
    /// Call this where FindClass sees the app's classes: in JNI_OnLoad or on the main thread.
    explicit JniBridge(JNIEnv* env);

    JavaObjectPtr New(std::string_view className, const JavaArguments& arguments) override;
    JavaValue CallStatic(std::string_view className, std::string_view method, const JavaArguments& arguments) override;
    JavaValue GetStatic(std::string_view className, std::string_view field) override;

private:
    std::shared_ptr<class JniReference> nativeBridge;
};

}  // namespace tilewyrm
