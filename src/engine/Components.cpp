#include "engine/Components.h"

#include "engine/audio/AudioSource.h"
#include "engine/layout/ComponentRegistry.h"

namespace tilewyrm {

void RegisterEngineComponents(ComponentRegistry& registry) {
    registry.Add<AudioSource>("AudioSource");
}

}  // namespace tilewyrm
