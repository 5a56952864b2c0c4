#pragma once

#include "engine/java/JavaBridge.h"

/// The running engine's Java side. Main thread only.
namespace tilewyrm::Java {

/// The class whose static field `currentActivity` holds the activity that hosts the game.
constexpr std::string_view kActivityClass = "org.tilewyrm.engine.GameActivity";

/// The engine keeps the bridge until it stops.
void Install(std::unique_ptr<JavaBridge> bridge);

/// False in an engine that was given no bridge; there the two calls below do nothing and answer null.
bool Available();

JavaValue CallStatic(std::string_view className, std::string_view method, const JavaArguments& arguments = {});
JavaValue GetStatic(std::string_view className, std::string_view field);

/// These two throw JavaError when there is no Java side.
JavaObjectPtr New(std::string_view className, const JavaArguments& arguments = {});
/// The activity that hosts the game; null while there is none.
JavaObjectPtr CurrentActivity();

/// The java.util.Locale of an activity's resources; null when their configuration holds none.
JavaObjectPtr ActivityLocale(JavaObject& activity);

}  // namespace tilewyrm::Java
