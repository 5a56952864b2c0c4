/*
 * Forward-declares the registry, so that callers need not include its header.
 */
#pragma once

namespace tilewyrm {

class ComponentRegistry;

void RegisterShopComponents(ComponentRegistry& registry);

}  // namespace tilewyrm
