/*
 * Adds the catalogue's three figure-dressing components to the registry it is given, each under a
 * text equal to its class name.
 */
#include "catalogue/Components.h"

#include "catalogue/extras/ChangeSkin.h"
#include "catalogue/extras/SkeletonChangeDress.h"
#include "catalogue/extras/TestSoine.h"
#include "engine/layout/ComponentRegistry.h"

namespace tilewyrm {

void RegisterCatalogueComponents(ComponentRegistry& registry) {
    registry.Add<ChangeSkin>("ChangeSkin");
    registry.Add<SkeletonChangeDress>("SkeletonChangeDress");
    registry.Add<TestSoine>("TestSoine");
}

}  // namespace tilewyrm
