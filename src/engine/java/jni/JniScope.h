#pragma once

#include "engine/java/JavaBridge.h"

#include <jni.h>

namespace tilewyrm {

/// Keeps a Java object alive beyond the native call that received it.
class JniReference {
public:
    JniReference(JNIEnv* env, jobject local);
    JniReference(const JniReference&) = delete;
    JniReference& operator=(const JniReference&) = delete;
    ~JniReference();

    jobject Get() const { return global; }
    /// The calling thread's environment; null when the thread is not attached.
    JNIEnv* Env() const;

private:
    JavaVM* machine = nullptr;
    jobject global;
};

/// One trip across JNI: converts values both ways, turns Java's exceptions into JavaError, and frees the local
/// references made on the way.
class JniScope {
public:
    /// `nativeBridge` refers to the class NativeBridge.
    explicit JniScope(std::shared_ptr<JniReference> nativeBridge);
    JniScope(const JniScope&) = delete;
    JniScope& operator=(const JniScope&) = delete;
    ~JniScope();

    /// Runs NativeBridge's `callStatic` or `callInstance`.
    JavaValue Call(const char* entry, jobject target, std::string_view method, const JavaArguments& arguments);
    /// Runs NativeBridge's `getStatic` or `getInstance`.
    JavaValue Get(const char* entry, jobject target, std::string_view field);

    jobject ToJava(const JavaValue& value);
    JavaValue FromJava(jobject object);
    JavaArguments FromJavaArray(jobjectArray array);
    /// Ends the scope early and gives a reference to `result` that is valid outside it.
    jobject Leave(jobject result);

private:
    template <class... Arguments>
    jobject CallStatic(jclass type, const char* name, const char* signature, Arguments... arguments);
    jmethodID Method(const char* className, const char* name, const char* signature);
    bool Is(jobject object, const char* className);
    jclass BridgeClass() const;
    jobject NewString(std::string_view text);
    std::string ReadString(jobject text);
    void ThrowIfPending();

    std::shared_ptr<JniReference> nativeBridge;
    JNIEnv* env;
    bool left = false;
};

}  // namespace tilewyrm
