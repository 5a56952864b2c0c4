/*
 * Reads and expands JSON layouts, stores the results in the Library and has a LayoutBuilder make
 * nodes from them. Layouts from files are expanded once and shared by later calls, while each text
 * is stored anew. Copy goes back to the stored description that a node came from and builds from
 * it again.
 */
#include "engine/layout/Layout.h"

#include <list>
#include <map>

#include "engine/core/Engine.h"
#include "engine/core/Json.h"
#include "engine/layout/LayoutBuilder.h"
#include "engine/layout/LayoutExpander.h"

namespace tilewyrm::Layout {
namespace {

/// Expanded layouts. Nodes point into them, so they stay for as long as the engine runs.
struct Library {
    // Maps and lists keep their elements in place as they grow, which the pointers held by nodes
    // depend on; a vector would move them.
    std::map<std::string, Json> files;
    // A list and not a map, because two texts may share a name and still differ.
    std::list<std::pair<const std::string, Json>> texts;
};

Json Expand(const Json& description, const std::string& file) {
    try {
        return ExpandLayout(description);
    } catch (const std::exception& error) {
        throw Error("{}: {}", file, error.what());
    }
}

Node::Origin Load(const std::string& path) {
    auto& files = Engine::Service<Library>().files;
    const std::string file = path + ".json";
    auto entry = files.find(file);
    // The entry is added only after reading and expanding have succeeded, so a faulty file is not
    // cached and fails afresh on the next call.
    if (entry == files.end()) entry = files.emplace(file, Expand(ReadLayoutFile(path), file)).first;
    return {entry->first, &entry->second};
}

Node& Build(const Node::Origin& origin, Node& parent) {
    // One description gives exactly one top node, so front() is there.
    return *LayoutBuilder(origin.file).Build({origin.description}, parent).front();
}

}  // namespace

Node& Instantiate(const std::string& path, Node& parent) {
    return Build(Load(path), parent);
}

void InstantiateChildren(const std::string& path, Node& parent) {
    const Node::Origin origin = Load(path);
    std::vector<const Json*> children;
    for (const Json& child : origin.description->at("children")) children.push_back(&child);
    // All children go into a single Build, so a fault in one of them removes its siblings too.
    LayoutBuilder(origin.file).Build(children, parent);
}

Node& InstantiateText(std::string_view json, const std::string& name, Node& parent) {
    const auto description = ParseJson(json);
    if (!description) throw Error("{}: malformed JSON", name);
    const auto& entry = Engine::Service<Library>().texts.emplace_back(name, Expand(*description, name));
    return Build({entry.first, &entry.second}, parent);
}

Node& Copy(const Node& original, Node& parent) {
    if (!original.GetOrigin().description) throw Error("{} comes from no layout and cannot be copied", original.Path());
    return Build(original.GetOrigin(), parent);
}

}  // namespace tilewyrm::Layout
