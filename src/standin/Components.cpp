/*
 * Makes SdkOverlay known to a component registry, under the same name.
 */
#include "standin/Components.h"

#include "engine/layout/ComponentRegistry.h"
#include "standin/sdk/SdkOverlay.h"

namespace tilewyrm {

void RegisterStandinComponents(ComponentRegistry& registry) {
    registry.Add<SdkOverlay>("SdkOverlay");
}

}  // namespace tilewyrm
