#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace tilewyrm {

/// Turns expanded descriptions into live nodes: first the whole tree, then each component's values, and only then
/// the waking, so that a component always finds the nodes it names.
class LayoutBuilder {
public:
    explicit LayoutBuilder(std::string_view file) : file(file) {}

    std::vector<Node*> Build(const std::vector<const Json*>& descriptions, Node& parent);

private:
    struct Unloaded {
        Component* component;
        std::string_view kind;
        const Json* values;
    };

    void Describe(Node& node, const Json& description);
    void AddComponents(Node& node, const std::string& kind, const Json& values);
    void LoadComponents();

    std::string_view file;
    std::vector<Unloaded> unloaded;
    /// What is being read, for error messages.
    const Node* currentNode = nullptr;
    std::string_view currentKind;
};

}  // namespace tilewyrm
