/*
 * Answers questions about the machine from three places: the running engine's configuration, uname
 * and the list of network interfaces. The clocks, the data folder and the graphics name need a
 * running engine and throw without one; the others ask the system directly.
 */
#include "engine/core/Device.h"

#include <fmt/core.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>

#include "engine/core/Engine.h"

namespace tilewyrm::Device {
namespace {

utsname System() {
    utsname system{};
    uname(&system);
    return system;
}

}  // namespace

double UnixTime() {
    // The configured clock is given the run time, which includes time asleep, so a clock derived
    // from it moves on during Engine::Sleep.
    return Engine::Config().clock(Engine::Current().RunTime());
}

double SecondsSinceBoot() {
    return Engine::Config().bootClock(Engine::Current().RunTime());
}

std::filesystem::path DataFolder() {
    return Engine::Config().dataFolder;
}

std::string Name() {
    return System().nodename;
}

std::string Model() {
    return System().machine;
}

std::string OperatingSystem() {
    const utsname system = System();
    return fmt::format("{} {}", system.sysname, system.release);
}

// The local type gives the name a service slot of its own. The reference is valid until the engine
// ends, and a new engine starts again from "software".
std::string& GraphicsName() {
    struct Graphics {
        std::string name = "software";
    };
    return Engine::Service<Graphics>().name;
}

bool IsNetworkReachable() {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) return false;
    bool reachable = false;
    for (const ifaddrs* each = interfaces; each; each = each->ifa_next) {
        // One running interface is enough, whether or not it leads to the internet.
        reachable |= (each->ifa_flags & IFF_RUNNING) && !(each->ifa_flags & IFF_LOOPBACK);
    }
    freeifaddrs(interfaces);
    return reachable;
}

}  // namespace tilewyrm::Device
