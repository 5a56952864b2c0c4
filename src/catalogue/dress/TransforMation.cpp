/*
 * Fetches the shared holder of dress entries from the engine's services.
 */
#include "catalogue/dress/TransforMation.h"

#include "engine/core/Engine.h"

namespace tilewyrm {

TransforMation& TransforMation::Instance() {
    return Engine::Service<TransforMation>();
}

}  // namespace tilewyrm
