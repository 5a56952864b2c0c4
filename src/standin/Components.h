/*
 * Declares the function that adds this folder's components to a registry.
 */
#pragma once

namespace tilewyrm {

class ComponentRegistry;

void RegisterStandinComponents(ComponentRegistry& registry);

}  // namespace tilewyrm
