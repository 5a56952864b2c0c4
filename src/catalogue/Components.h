/*
 * Declares the one call that registers the catalogue's components by name.
 */
#pragma once

namespace tilewyrm {

class ComponentRegistry;

void RegisterCatalogueComponents(ComponentRegistry& registry);

}  // namespace tilewyrm
