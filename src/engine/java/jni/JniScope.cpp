/*
 * Converts values between C++ and Java and makes the calls that carry them. A JniScope opens a
 * frame of local references on the calling thread; Call and Get convert what goes out, run a
 * static method of NativeBridge and convert the answer. An object that is no plain value comes
 * back as a JniObject, which holds a global reference and opens a new scope for each call. JNI
 * merely flags a Java exception, and ThrowIfPending turns a flagged one into a JavaError.
 */
#include "engine/java/jni/JniScope.h"

#include "engine/java/JavaProxy.h"

namespace tilewyrm {
namespace {

constexpr jint kLocalReferences = 128;
constexpr char kBoolean[] = "java/lang/Boolean";
constexpr char kInteger[] = "java/lang/Integer";
constexpr char kDouble[] = "java/lang/Double";
constexpr char kString[] = "java/lang/String";
constexpr char kObject[] = "java/lang/Object";

/// A Java object that is none of the plain values.
class JniObject final : public JavaObject {
public:
    JniObject(std::shared_ptr<JniReference> nativeBridge, jobject local)
        : object(nativeBridge->Env(), local), nativeBridge(std::move(nativeBridge)) {}

    JavaValue Call(std::string_view method, const JavaArguments& arguments) override {
        // The temporary scope lives until the end of the full expression, so the answer is already
        // a JavaValue when the local frame is popped.
        return JniScope(nativeBridge).Call("callInstance", object.Get(), method, arguments);
    }
    JavaValue Get(std::string_view field) override {
        return JniScope(nativeBridge).Get("getInstance", object.Get(), field);
    }
    jobject Handle() const { return object.Get(); }

private:
    // Must stay declared before nativeBridge. Members are initialised in this order, and the
    // constructor reads its parameter for Env() before the second initialiser moves from it.
    JniReference object;
    std::shared_ptr<JniReference> nativeBridge;
};

// Joins several lambdas into one callable, from which std::visit picks the overload for the type
// that a JavaValue holds.
template <class... Cases>
struct Overloaded : Cases... {
    using Cases::operator()...;
};
template <class... Cases>
Overloaded(Cases...) -> Overloaded<Cases...>;

}  // namespace

// Takes a reference of its own; the local one still belongs to the caller. The machine is stored
// instead of `env` because an environment is valid only on its own thread, while this object may
// be used on another.
JniReference::JniReference(JNIEnv* env, jobject local) : global(env->NewGlobalRef(local)) {
    env->GetJavaVM(&machine);
}

JniReference::~JniReference() {
    if (JNIEnv* env = Env()) env->DeleteGlobalRef(global);
}

JNIEnv* JniReference::Env() const {
    void* env = nullptr;
    machine->GetEnv(&env, JNI_VERSION_1_6);
    return static_cast<JNIEnv*>(env);
}

// `env` is read through the member because the parameter of the same name has been moved from by
// then. This needs nativeBridge to be declared before `env`.
JniScope::JniScope(std::shared_ptr<JniReference> nativeBridge)
    : nativeBridge(std::move(nativeBridge)), env(this->nativeBridge->Env()) {
    if (!env) throw JavaError("Java was called from a thread that is not attached to it");
    env->PushLocalFrame(kLocalReferences);
    // A failed push leaves an exception pending. Throwing from the constructor also keeps the
    // destructor from popping a frame that was never pushed.
    ThrowIfPending();
}

JniScope::~JniScope() {
    if (!left) env->PopLocalFrame(nullptr);
}

jobject JniScope::Leave(jobject result) {
    // Tells the destructor that the frame is gone; a second pop would take a frame that belongs to
    // the caller.
    left = true;
    return env->PopLocalFrame(result);
}

// The arguments pass through C varargs, so each must be a JNI type or promote as one does, like
// the bool from ToJava. The lookup is checked separately because a null method ID must not be
// called.
template <class... Arguments>
jobject JniScope::CallStatic(jclass type, const char* name, const char* signature, Arguments... arguments) {
    jmethodID method = env->GetStaticMethodID(type, name, signature);
    ThrowIfPending();
    jobject result = env->CallStaticObjectMethod(type, method, arguments...);
    ThrowIfPending();
    return result;
}

// The arguments travel boxed in one Object[]: 5 and true become an Integer and a Boolean at
// indices 0 and 1. A call without arguments sends an empty array, not null.
JavaValue JniScope::Call(const char* entry, jobject target, std::string_view method, const JavaArguments& arguments) {
    jobjectArray array = env->NewObjectArray(static_cast<jsize>(arguments.size()), env->FindClass(kObject), nullptr);
    ThrowIfPending();
    for (jsize index = 0; const JavaValue& argument : arguments) {
        env->SetObjectArrayElement(array, index++, ToJava(argument));
    }
    return FromJava(CallStatic(BridgeClass(), entry,
                               "(Ljava/lang/Object;Ljava/lang/String;[Ljava/lang/Object;)Ljava/lang/Object;", target,
                               NewString(method), array));
}

JavaValue JniScope::Get(const char* entry, jobject target, std::string_view field) {
    return FromJava(CallStatic(BridgeClass(), entry, "(Ljava/lang/Object;Ljava/lang/String;)Ljava/lang/Object;", target,
                               NewString(field)));
}

// A reference made here is local to the scope and dies with it. For a JniObject the result is the
// object's own global reference, which the caller must not delete.
jobject JniScope::ToJava(const JavaValue& value) {
    const auto box = [&](const char* className, const char* signature, auto plain) {
        return CallStatic(env->FindClass(className), "valueOf", signature, plain);
    };
    // Empty object and proxy pointers become Java's null. An object must be a JniObject, since
    // only that has a handle to pass; the cast throws std::bad_cast for any other kind.
    const Overloaded convert{
        [](std::monostate) -> jobject { return nullptr; },
        [&](bool flag) { return box(kBoolean, "(Z)Ljava/lang/Boolean;", flag); },
        [&](int32_t number) { return box(kInteger, "(I)Ljava/lang/Integer;", number); },
        [&](double number) { return box(kDouble, "(D)Ljava/lang/Double;", number); },
        [&](const std::string& text) { return NewString(text); },
        [&](const std::vector<int64_t>& numbers) -> jobject {
            const auto length = static_cast<jsize>(numbers.size());
            jlongArray array = env->NewLongArray(length);
            ThrowIfPending();
            env->SetLongArrayRegion(array, 0, length, numbers.data());
            return array;
        },
        [](const JavaObjectPtr& object) { return object ? dynamic_cast<JniObject&>(*object).Handle() : nullptr; },
        [&](const std::shared_ptr<JavaProxy>& proxy) -> jobject {
            if (!proxy) return nullptr;
            // Made before the handle is allocated, so that a failure here leaves no shared_ptr
            // behind.
            jobject name = NewString(proxy->InterfaceName());
            // Java owns this reference from here on; see Release in JniBridge.cpp.
            const auto handle = reinterpret_cast<jlong>(new std::shared_ptr<JavaProxy>(proxy));
            return CallStatic(BridgeClass(), "newProxy", "(Ljava/lang/String;J)Ljava/lang/Object;", name, handle);
        }};
    return std::visit(convert, value);
}

JavaValue JniScope::FromJava(jobject object) {
    JavaValue value;
    // This test has to come first, because IsInstanceOf answers true for null with any class and
    // null would be read as a String.
    if (!object) return value;
    // Only these exact types become plain values. A Long or a Float, for instance, matches none of
    // them and arrives as a JniObject.
    if (Is(object, kString)) {
        value = ReadString(object);
    } else if (Is(object, kBoolean)) {
        value = env->CallBooleanMethod(object, Method(kBoolean, "booleanValue", "()Z")) == JNI_TRUE;
    } else if (Is(object, kInteger)) {
        value = env->CallIntMethod(object, Method(kInteger, "intValue", "()I"));
    } else if (Is(object, kDouble)) {
        value = env->CallDoubleMethod(object, Method(kDouble, "doubleValue", "()D"));
    } else if (Is(object, "[J")) {
        const auto array = static_cast<jlongArray>(object);
        std::vector<int64_t> numbers(static_cast<size_t>(env->GetArrayLength(array)));
        env->GetLongArrayRegion(array, 0, static_cast<jsize>(numbers.size()), numbers.data());
        value = std::move(numbers);
    } else {
        // JniObject takes a global reference, so the value outlives this scope's frame.
        value = std::make_shared<JniObject>(nativeBridge, object);
    }
    // One check serves all the branches above: an exception from an unboxing call discards the
    // value.
    ThrowIfPending();
    return value;
}

// Keeps the array's order, by which JavaMethods matches arguments to parameters.
JavaArguments JniScope::FromJavaArray(jobjectArray array) {
    JavaArguments values;
    for (jsize index = 0; index < env->GetArrayLength(array); ++index) {
        values.push_back(FromJava(env->GetObjectArrayElement(array, index)));
    }
    return values;
}

jmethodID JniScope::Method(const char* className, const char* name, const char* signature) {
    return env->GetMethodID(env->FindClass(className), name, signature);
}

bool JniScope::Is(jobject object, const char* className) {
    return env->IsInstanceOf(object, env->FindClass(className)) == JNI_TRUE;
}

jclass JniScope::BridgeClass() const {
    return static_cast<jclass>(nativeBridge->Get());
}

// Texts travel as bytes, because JNI's own string calls speak a dialect of UTF-8 that garbles emoji.
jobject JniScope::NewString(std::string_view text) {
    // Counts bytes, not characters: an emoji of four UTF-8 bytes gives an array of 4 and a Java
    // string of two chars.
    const auto length = static_cast<jsize>(text.size());
    jbyteArray bytes = env->NewByteArray(length);
    ThrowIfPending();
    env->SetByteArrayRegion(bytes, 0, length, reinterpret_cast<const jbyte*>(text.data()));
    jobject result = env->NewObject(env->FindClass(kString), Method(kString, "<init>", "([BLjava/lang/String;)V"),
                                    bytes, env->NewStringUTF("UTF-8"));
    ThrowIfPending();
    return result;
}

std::string JniScope::ReadString(jobject text) {
    const auto bytes = static_cast<jbyteArray>(
        env->CallObjectMethod(text, Method(kString, "getBytes", "(Ljava/lang/String;)[B"), env->NewStringUTF("UTF-8")));
    ThrowIfPending();
    // Sized first, so that the bytes can be copied straight into the string's own buffer.
    std::string result(static_cast<size_t>(env->GetArrayLength(bytes)), '\0');
    env->GetByteArrayRegion(bytes, 0, static_cast<jsize>(result.size()), reinterpret_cast<jbyte*>(result.data()));
    return result;
}

void JniScope::ThrowIfPending() {
    jthrowable thrown = env->ExceptionOccurred();
    if (!thrown) return;
    // Cleared before toString is called, because JNI allows hardly any calls while an exception is
    // pending. `thrown` remains a valid local reference.
    env->ExceptionClear();
    jobject text = env->CallObjectMethod(thrown, Method(kObject, "toString", "()Ljava/lang/String;"));
    // toString is Java code too and may itself throw or return null.
    if (env->ExceptionCheck() || !text) {
        env->ExceptionClear();
        throw JavaError("Java threw an exception that cannot describe itself");
    }
    // ReadString checks for exceptions as well, so one raised while reading the text is reported
    // instead of the first.
    throw JavaError(ReadString(text));
}

}  // namespace tilewyrm
