package org.tilewyrm.engine;

import java.lang.ref.Cleaner;
import java.lang.ref.Reference;
import java.lang.reflect.Constructor;
import java.lang.reflect.InvocationHandler;
import java.lang.reflect.InvocationTargetException;
import java.lang.reflect.Method;
import java.lang.reflect.Modifier;
import java.lang.reflect.Proxy;
import java.util.Arrays;
import java.util.Map;

/** The Java half of JniBridge: finds methods and fields by reflection, and implements interfaces for native code. */
final class NativeBridge implements InvocationHandler {
    private static final Cleaner CLEANER = Cleaner.create();
    private static final Map<Class<?>, Class<?>> BOXES =
        Map.of(boolean.class, Boolean.class, int.class, Integer.class, double.class, Double.class);

    /** The address of the native side's reference to its proxy object. */
    private final long handle;

    private NativeBridge(long handle) {
        this.handle = handle;
        CLEANER.register(this, () -> release(handle));
    }

    static Object callStatic(Object className, String name, Object[] arguments) throws Throwable {
        return call(Class.forName((String) className), null, name, arguments);
    }

    static Object callInstance(Object target, String name, Object[] arguments) throws Throwable {
        return call(target.getClass(), target, name, arguments);
    }

    static Object getStatic(Object className, String name) throws ReflectiveOperationException {
        return Class.forName((String) className).getField(name).get(null);
    }

    static Object getInstance(Object target, String name) throws ReflectiveOperationException {
        return target.getClass().getField(name).get(target);
    }

    /** Takes over the handle, and releases it once nothing can reach the proxy. */
    static Object newProxy(String interfaceName, long handle) throws ClassNotFoundException {
        NativeBridge handler = new NativeBridge(handle);
        Class<?> type = Class.forName(interfaceName);
        return Proxy.newProxyInstance(type.getClassLoader(), new Class<?>[] {type}, handler);
    }

    @Override
    public Object invoke(Object proxy, Method method, Object[] arguments) throws Throwable {
        if (method.getDeclaringClass() == Object.class) {
            // Listeners end up in sets and log lines, so they need equals, hashCode and toString.
            return method.getName().equals("equals") ? proxy == arguments[0] : method.invoke(this);
        }
        Class<?>[] types = method.getParameterTypes();
        Object[] passed = new Object[types.length];
        for (int i = 0; i < types.length; i++) {
            // Native strings cannot be null.
            passed[i] = arguments[i] == null && types[i] == String.class ? "" : arguments[i];
        }
        try {
            return dispatch(handle, method.getName(), passed);
        } finally {
            Reference.reachabilityFence(this);
        }
    }

    /** As in JNI, a constructor goes by the name "&lt;init&gt;". */
    private static Object call(Class<?> type, Object target, String name, Object[] arguments) throws Throwable {
        try {
            for (Method method : type.getMethods()) {
                boolean callable = target != null || Modifier.isStatic(method.getModifiers());
                if (callable && method.getName().equals(name) && fits(method.getParameterTypes(), arguments)) {
                    return method.invoke(target, arguments);
                }
            }
            for (Constructor<?> constructor : type.getConstructors()) {
                if (name.equals("<init>") && fits(constructor.getParameterTypes(), arguments)) {
                    return constructor.newInstance(arguments);
                }
            }
        } catch (InvocationTargetException thrown) {
            throw thrown.getCause();
        }
        // Only the types: the values may be keys or tokens.
        Object[] types = Arrays.stream(arguments).map(value -> value == null ? null : value.getClass()).toArray();
        throw new NoSuchMethodException(type.getName() + "." + name + Arrays.toString(types));
    }

    private static boolean fits(Class<?>[] types, Object[] arguments) {
        if (types.length != arguments.length) {
            return false;
        }
        for (int i = 0; i < types.length; i++) {
            Class<?> type = BOXES.getOrDefault(types[i], types[i]);
            if (arguments[i] == null ? types[i].isPrimitive() : !type.isInstance(arguments[i])) {
                return false;
            }
        }
        return true;
    }

    private static native Object dispatch(long handle, String name, Object[] arguments);

    private static native void release(long handle);
}
