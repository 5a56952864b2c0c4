/*
 * Hands out the base address by reference, so an assignment through it changes the stored value.
 */
#include "server/host/ServerConfig.h"

#include "engine/core/Engine.h"

namespace tilewyrm::OrbenoFW {

std::string& ServerConfig::cur_serverurl() {
    struct ChosenServer {
        std::string url;
    };
    return Engine::Service<ChosenServer>().url;
}

}  // namespace tilewyrm::OrbenoFW
