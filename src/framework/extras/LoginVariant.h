#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "server/Network.h"

namespace tilewyrm {

/// What `SigninGame` and `demoLogin` share. Each runs its own copy of the login chain, leaves the player's record
/// alone, and repeats a failed step on the next frame instead of after a pause.
class LoginVariant : public Component {
public:
    virtual void Result(const std::string& adid, bool is_organic, const std::string& network,
                        const std::string& adgroup) = 0;
    virtual void LoginServer(const std::string& uid) = 0;
    virtual void Register(const std::string& uid) = 0;

protected:
    // The SDK's answers to these two arrive on the main thread, and only while this component lives.
    void AskInitState();
    void AskGuestLogin(std::function<void(const std::string& uid)> onSuccess, Action repeat);

    /// A callback that goes on with `next`, or runs `repeat` on the next frame when the request failed.
    OrbenoFW::Network::Callback Step(Action repeat, std::function<void(const Json& reply)> next);
    /// Never during the call: a step that fails at once would otherwise recurse without end.
    void Repeat(Action step) { Invoke(0, std::move(step)); }

    /// Goes on with `onLoggedIn`, or registers an unknown account. Any other code ends the chain.
    void FollowLogin(const std::string& uid, const Json& reply, const Action& onLoggedIn);
    void SendRegistration(const std::string& uid, Action onRegistered);

    /// Loads the cloud copy as a T and tells `next` whether there is one; a failure repeats `enterServer`.
    template <class T>
    void LoadCopy(Action enterServer, std::function<void(bool found)> next) {
        network.LoadData<T>(WhileAlive(this, [=, this](bool ok, const Json& reply, const std::optional<T>& copy) {
            if (ok) {
                next(copy.has_value());
            } else {
                OnLoadFailed(reply, enterServer);
            }
        }));
    }

    OrbenoFW::Network& network = OrbenoFW::Network::instance();

private:
    void OnLoadFailed(const Json& reply, const Action& enterServer);
};

}  // namespace tilewyrm
