/*
 * Connects the engine with the Java class NativeBridge in both directions. The constructor
 * registers the two native functions and keeps the class in a global reference, which each
 * outgoing call gives to a JniScope of its own. Calls from Java to a proxy arrive in Dispatch,
 * with a handle that is the address of a heap-allocated shared_ptr made by JniScope::ToJava.
 * Release deletes that shared_ptr, so a handle is good until then and no longer.
 */
#include "engine/java/jni/JniBridge.h"

#include "engine/java/JavaProxy.h"
#include "engine/java/jni/JniScope.h"

#include <array>
#include <bit>

namespace tilewyrm {
namespace {

using ProxyHandle = std::shared_ptr<JavaProxy>*;

/// Java calls a method of an interface that a proxy implements. No C++ exception may leave this function.
jobject Dispatch(JNIEnv* env, jclass nativeBridge, jlong handle, jstring name, jobjectArray arguments) {
    try {
        // Dispatch is a plain function with no JniBridge at hand, so it makes its own global
        // reference from the class that JNI passes in.
        JniScope scope(std::make_shared<JniReference>(env, nativeBridge));
        const JavaProxy& proxy = **std::bit_cast<ProxyHandle>(static_cast<intptr_t>(handle));
        const JavaValue result =
            proxy.Invoke(JavaCast<std::string>(scope.FromJava(name)), scope.FromJavaArray(arguments));
        // The result is a local reference in the scope's frame and would be freed with it, so
        // Leave has to carry it out.
        return scope.Leave(scope.ToJava(result));
    } catch (const std::exception& error) {
        // ThrowNew only marks the exception as pending; Java sees it once this function has
        // returned, and the null is ignored.
        env->ThrowNew(env->FindClass("java/lang/RuntimeException"), error.what());
        return nullptr;
    }
}

/// The garbage collector has found that Java no longer holds the proxy.
void Release(JNIEnv* /*env*/, jclass /*nativeBridge*/, jlong handle) {
    delete std::bit_cast<ProxyHandle>(static_cast<intptr_t>(handle));
}

template <class Function>
JNINativeMethod Native(const char* name, const char* signature, Function* function) {
    // The desktop's jni.h declares these texts without const; it never writes to them.
    return {const_cast<char*>(name), const_cast<char*>(signature), reinterpret_cast<void*>(function)};
}

}  // namespace

JniBridge::JniBridge(JNIEnv* env) {
    const std::array natives{Native("dispatch", "(JLjava/lang/String;[Ljava/lang/Object;)Ljava/lang/Object;", Dispatch),
                             Native("release", "(J)V", Release)};
    jclass type = env->FindClass("org/tilewyrm/engine/NativeBridge");
    if (!type || env->RegisterNatives(type, natives.data(), natives.size()) != JNI_OK) {
        // A missing class or a mismatched native method leaves a Java exception pending, which has
        // to be cleared before JNI can be used normally again.
        env->ExceptionClear();
        throw JavaError("the app does not carry org.tilewyrm.engine.NativeBridge");
    }
    nativeBridge = std::make_shared<JniReference>(env, type);
    env->DeleteLocalRef(type);
}

JavaObjectPtr JniBridge::New(std::string_view className, const JavaArguments& arguments) {
    // A constructor travels as a static method named "<init>". The cast throws for a class whose
    // objects FromJava turns into plain values, such as java.lang.String.
    return JavaCast<JavaObjectPtr>(CallStatic(className, "<init>", arguments));
}

JavaValue JniBridge::CallStatic(std::string_view className, std::string_view method, const JavaArguments& arguments) {
    JniScope scope(nativeBridge);
    return scope.Call("callStatic", scope.ToJava(std::string(className)), method, arguments);
}

JavaValue JniBridge::GetStatic(std::string_view className, std::string_view field) {
    JniScope scope(nativeBridge);
    return scope.Get("getStatic", scope.ToJava(std::string(className)), field);
}

}  // namespace tilewyrm
