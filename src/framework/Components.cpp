#include "framework/Components.h"

#include "engine/layout/ComponentRegistry.h"
#include "framework/audio/MusicManager.h"
#include "framework/extras/BoxPlayAudio.h"
#include "framework/manager/TimeManager.h"

namespace tilewyrm {

void RegisterFrameworkComponents(ComponentRegistry& registry) {
    registry.Add<BoxPlayAudio>("BoxPlayAudio");
    registry.Add<MusicManager>("MusicManager");
    registry.Add<TimeManager>("TimeManager");
}

}  // namespace tilewyrm
