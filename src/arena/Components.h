/*
 * Declares the one call that registers the arena's components by name.
 */
#pragma once

namespace tilewyrm {

class ComponentRegistry;

void RegisterArenaComponents(ComponentRegistry& registry);

}  // namespace tilewyrm
