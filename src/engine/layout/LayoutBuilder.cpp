/*
 * Turns descriptions into nodes in three passes. Describe creates the nodes and attaches their
 * components, LoadComponents fills those in once the whole tree exists, and only then are the
 * components that became active notified. currentNode and currentKind follow the work so that an
 * error can name its place. The list of unloaded components is not emptied, so each Build needs a
 * fresh builder.
 */
#include "engine/layout/LayoutBuilder.h"

#include "engine/core/Json.h"
#include "engine/layout/ComponentRegistry.h"
#include "engine/layout/LayoutExpander.h"
#include "engine/layout/Props.h"

namespace tilewyrm {

std::vector<Node*> LayoutBuilder::Build(const std::vector<const Json*>& descriptions, Node& parent) {
    std::vector<Node*> tops;
    try {
        for (const Json* description : descriptions) {
            tops.push_back(&parent.CreateChild(""));
            // Keeps the tree inactive while it is incomplete; UpdateActivity settles the real
            // state below.
            tops.back()->activeInHierarchy = false;
            Describe(*tops.back(), *description);
        }
        LoadComponents();
    } catch (const std::exception& cause) {
        // A failed binding has named the file and the path already.
        const Error error = std::string_view(cause.what()).starts_with(file)
                                ? Error("{}", cause.what())
                                : Error("{}: {} {}: {}", file, currentNode->Path(), currentKind, cause.what());
        // The message is composed before this, because it reads the path of currentNode, which may
        // be among the nodes destroyed here.
        for (Node* top : tops) top->DestroyImmediate();
        throw error;
    }

    std::vector<Component*> waking;
    // Gathers the components of all the trees before the first is notified, so none wakes while
    // another tree is still inactive.
    for (Node* top : tops) top->UpdateActivity(waking);
    Node::Notify(waking);
    return tops;
}

void LayoutBuilder::Describe(Node& node, const Json& description) {
    currentNode = &node;
    currentKind = "node";
    const Props props(description, node);
    node.origin = {file, &description};
    node.name = props.String("name");
    node.active = props.Flag("active", true);
    node.anchors = props.Anchors("anchor");
    node.pivot = props.Vector("pivot", node.pivot);
    node.anchoredPosition = props.Vector("pos");
    node.sizeDelta = props.Vector("size");
    node.rotation = props.Number("rotation");
    node.scale = props.Vector("scale", node.scale);

    const Json& children = *props.Raw("children");
    const auto& members = description.get_ref<const Json::object_t&>();
    for (const auto& [key, values] : members) {
        // Touches the component keys so that RejectUnknownKeys accepts them; AddComponents reads
        // their values later.
        if (IsComponentKey(key)) props.Raw(key.c_str());
    }
    props.RejectUnknownKeys();

    for (const Json& child : children) Describe(node.CreateChild(""), child);
    // The recursion has left this at a descendant, and errors from here on concern this node.
    currentNode = &node;
    // Runs after the children, so their components also load before those of their parent.
    for (const auto& [key, values] : members) {
        if (IsComponentKey(key)) AddComponents(node, key, values);
    }
}

void LayoutBuilder::AddComponents(Node& node, const std::string& kind, const Json& values) {
    currentKind = kind;
    if (values.is_array()) {
        // An array attaches one component per element, so a key with two elements gives two of its
        // kind.
        for (const Json& each : values) AddComponents(node, kind, each);
        return;
    }
    auto component = ComponentRegistry::Instance().Make(Props(values, node).String("class", kind));
    // Stores the address of `values`, so the description must outlive LoadComponents.
    unloaded.push_back({&node.Attach(std::move(component)), kind, &values});
}

void LayoutBuilder::LoadComponents() {
    for (const auto& [component, kind, values] : unloaded) {
        currentNode = &component->GetNode();
        currentKind = kind;
        const Props props(*values, *currentNode);
        // AddComponents has already used this key; reading it again keeps it from being rejected
        // as unknown.
        props.Raw("class");
        component->SetEnabled(props.Flag("enabled", true));
        component->Load(props);
        props.RejectUnknownKeys();
    }
}

}  // namespace tilewyrm
