/*
 * Registers the server side's components under the text names by which the registry knows them.
 */
#include "server/Components.h"

#include "engine/layout/ComponentRegistry.h"
#include "server/extras/FPSCounter.h"
#include "server/extras/NetworkTest.h"

namespace tilewyrm {

void RegisterServerComponents(ComponentRegistry& registry) {
    registry.Add<NetworkTest>("NetworkTest");
    registry.Add<OrbenoFW::FPSCounter>("FPSCounter");
}

}  // namespace tilewyrm
