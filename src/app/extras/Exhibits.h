#pragma once

#include <string_view>

namespace tilewyrm {

class Node;

/// Gives the buttons and callbacks of a gallery exhibit something to do. Some exhibits need nothing.
void WireExhibit(std::string_view name, Node& stage);

}  // namespace tilewyrm
