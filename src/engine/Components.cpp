#include "engine/Components.h"

#include "engine/layout/ComponentRegistry.h"

namespace tilewyrm {

void RegisterEngineComponents(ComponentRegistry&) {}

}  // namespace tilewyrm
