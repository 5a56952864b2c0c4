/*
 * Declares one registration function; the registry is only forward-declared, which spares an
 * include.
 */
#pragma once

namespace tilewyrm {

class ComponentRegistry;

void RegisterEngineComponents(ComponentRegistry& registry);

}  // namespace tilewyrm
