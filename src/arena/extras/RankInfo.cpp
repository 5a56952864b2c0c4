/*
 * Hands out the engine's single RankInfoList, shared by every caller.
 */
#include "arena/extras/RankInfo.h"

#include "engine/core/Engine.h"
#include "framework/panels/UIBase.h"

namespace tilewyrm {

RankInfoList& UIBase::lis() {
    return Engine::Service<RankInfoList>();
}

}  // namespace tilewyrm
