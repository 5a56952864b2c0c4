#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace tilewyrm {

using Action = std::function<void()>;

/// Handlers that are called in the order they were connected. A handler may connect and disconnect handlers, itself
/// included; those connected during an emission are first called by the next one.
template <class... Args>
class Signal {
public:
    using Handler = std::function<void(Args...)>;
    using Connection = int;

    Connection Connect(Handler handler) {
        if (emitting == 0) std::erase_if(slots, [](const auto& slot) { return !slot->connected; });
        slots.push_back(std::make_unique<Slot>(Slot{++lastConnection, std::move(handler)}));
        return lastConnection;
    }

    void Disconnect(Connection connection) {
        for (auto& slot : slots) slot->connected &= slot->connection != connection;
    }

    void DisconnectAll() {
        for (auto& slot : slots) slot->connected = false;
    }

    void Emit(Args... args) {
        const Emission emission(emitting);
        for (size_t i = 0, count = slots.size(); i < count; ++i) {
            if (slots[i]->connected) slots[i]->handler(args...);
        }
    }

private:
    struct Slot {
        Connection connection;
        Handler handler;
        bool connected = true;
    };

    struct Emission {
        explicit Emission(int& depth) : depth(++depth) {}
        ~Emission() { --depth; }
        int& depth;
    };

    std::vector<std::unique_ptr<Slot>> slots;
    Connection lastConnection = 0;
    int emitting = 0;
};

}  // namespace tilewyrm
