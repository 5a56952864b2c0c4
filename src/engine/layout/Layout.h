#pragma once

#include <string>

#include "engine/scene/Node.h"

/// Builds nodes from the JSON layouts in the resources; docs/LAYOUTS.md tells their format. What is built wakes and
/// is enabled inside the call. A faulty layout throws an Error that names its file, and leaves nothing behind.
namespace tilewyrm::Layout {

/// Builds the layout at a resource path such as "UIPrefab/UIRate" as the last child of `parent`.
Node& Instantiate(const std::string& path, Node& parent);

/// Builds the children of the layout's root instead, all waking together.
void InstantiateChildren(const std::string& path, Node& parent);

/// Builds a layout that comes from no file; `name` stands for one in error messages.
Node& InstantiateText(std::string_view json, const std::string& name, Node& parent);

/// Builds a node of a layout again, as the layout describes it: what code has changed since is not copied. The copy
/// of a hidden template is hidden too.
Node& Copy(const Node& original, Node& parent);

/// Copies the node of a component, and gives the copy's component of that kind.
template <class T>
T& Copy(const T& original, Node& parent) {
    return *Copy(original.GetNode(), parent).template Bind<T>(".");
}

}  // namespace tilewyrm::Layout
