#include "engine/layout/LayoutExpander.h"

#include <algorithm>
#include <map>

#include "engine/core/Record.h"
#include "engine/core/Resources.h"
#include "engine/layout/Theme.h"

namespace tilewyrm {
namespace {

// Bounds that stop a template which takes itself in, and repeats of repeats.
constexpr int kMaxDepth = 48;
constexpr int kMaxSteps = 20'000;

constexpr std::string_view kInstructions[] = {"template", "style", "children", "repeat", "first", "remove"};

Json EmptyNode() {
    // An ordered object that outgrows its room copies all its members, and with them the whole tree below.
    constexpr size_t kUsualKeys = 10;
    Json::object_t members;
    members.reserve(kUsualKeys);
    members.emplace("children", Json::array());
    return members;
}

class Expander {
public:
    /// Lays `description` over what `node` has inherited so far.
    void Apply(Json& node, const Json& description, int depth) {
        if (depth > kMaxDepth || ++steps > kMaxSteps) throw Error("templates, styles or repeats never end");
        if (!description.is_object()) throw Error("a node must be an object, not {}", description.type_name());
        if (node.is_null()) node = EmptyNode();

        if (description.contains("template")) Apply(node, Template(description["template"]), depth + 1);
        // Iterating a single value visits just that value.
        for (const Json& style : description.value("style", Json::array())) {
            Apply(node, Theme::Instance().GetStyle(FromJson<std::string>(style)), depth + 1);
        }
        for (const auto& item : description.items()) {
            if (std::ranges::find(kInstructions, item.key()) != std::end(kInstructions)) continue;
            if (item.value().is_null()) {
                node.erase(item.key());
            } else {
                node[item.key()].merge_patch(item.value());
            }
        }
        if (description.contains("children")) ApplyChildren(node["children"], description["children"], depth + 1);
    }

private:
    const Json& Template(const Json& value) {
        const auto path = FromJson<std::string>(value);
        if (!templates.contains(path)) templates[path] = ReadLayoutFile(path);
        return templates[path];
    }

    void ApplyChildren(Json& children, const Json& descriptions, int depth) {
        if (!descriptions.is_array()) throw Error("\"children\" must be a list");
        Json first = Json::array();
        Json last = Json::array();
        for (const Json& description : descriptions) {
            const int copies = description.contains("repeat") ? NumberFromJson<int>(description.at("repeat")) : 1;
            for (int number = 1; number <= copies; ++number) {
                const std::string name = NumberedName(description, number);
                const auto inherited = std::ranges::find_if(
                    children, [&](const Json& child) { return !name.empty() && child.value("name", "") == name; });
                if (description.value("remove", false)) {
                    if (inherited == children.end()) throw Error("there is no child \"{}\" to remove", name);
                    children.erase(inherited);
                    continue;
                }
                Json& added = description.value("first", false) ? first : last;
                Json& child = inherited != children.end() ? *inherited : added.emplace_back();
                Apply(child, description, depth);
                if (!name.empty()) child["name"] = name;
            }
        }
        for (Json* more : {&children, &last}) {
            for (Json& child : *more) first.push_back(std::move(child));
        }
        children = std::move(first);
    }

    static std::string NumberedName(const Json& description, int number) {
        std::string name = description.value("name", "");
        if (const size_t mark = name.find("{}"); mark != std::string::npos) {
            name.replace(mark, 2, std::to_string(number));
        }
        return name;
    }

    std::map<std::string, Json> templates;
    int steps = 0;
};

}  // namespace

Json ReadLayoutFile(const std::string& path) {
    return ReadJsonFile(Resources::Path(path + ".json"));
}

Json ExpandLayout(const Json& description) {
    Json node;
    Expander().Apply(node, description, 0);
    return node;
}

bool IsComponentKey(const std::string& key) {
    return !key.empty() && key[0] >= 'A' && key[0] <= 'Z';
}

}  // namespace tilewyrm
