# The Java bridge's JNI backend is what an Android build would use. The desktop game does not link it, and builds
# without a JDK; with one, the backend is built and tested in a real virtual machine.
find_package(JNI QUIET COMPONENTS JVM)
find_package(Java QUIET COMPONENTS Development)
if(JNI_FOUND AND Java_FOUND)
    set(TILEWYRM_JNI ON)
    set(CMAKE_JAVA_COMPILE_FLAGS -encoding UTF-8 -Xlint:all -Werror)
    include(UseJava)
endif()
