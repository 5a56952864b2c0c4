/*
 * Declares the function that enters the server components in a registry.
 */
#pragma once

namespace tilewyrm {

// Enough here, since the registry is only passed by reference.
class ComponentRegistry;

void RegisterServerComponents(ComponentRegistry& registry);

}  // namespace tilewyrm
