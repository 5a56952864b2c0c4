/*
 * Declares the call that registers the level's components by name.
 */
#pragma once

namespace tilewyrm {

class ComponentRegistry;

void RegisterLevelsComponents(ComponentRegistry& registry);

}  // namespace tilewyrm
