#pragma once

#include "engine/scene/Node.h"

namespace tilewyrm {

/// Mixed into a component whose operations can be asked for by name, by a sender that does not know its type.
class MessageListener {
public:
    virtual ~MessageListener() = default;
    virtual void OnMessage(std::string_view message) = 0;
};

/// Tells every running listener on the node.
inline void SendMessage(const Node& node, std::string_view message) {
    for (size_t i = 0; i < node.Components().size(); ++i) {
        Component* component = node.Components()[i].get();
        auto* listener = dynamic_cast<MessageListener*>(component);
        if (listener && component->IsActiveAndEnabled()) listener->OnMessage(message);
    }
}

}  // namespace tilewyrm
