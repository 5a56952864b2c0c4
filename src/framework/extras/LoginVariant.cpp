/*
 * Provides login steps for variants to combine. SDK answers are queued through EventManager and so
 * handled on the main thread, while server replies pass through Step, which hands failed requests
 * to Repeat. Login and registration lead into each other: an unknown account is registered, and
 * one that already exists is logged in.
 */
#include "framework/extras/LoginVariant.h"

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "framework/events/EventManager.h"
#include "sdk/OrbenoApp.h"
#include "sdk/listeners/OnLoginListener.h"
#include "sdk/listeners/SDKCallbackListener.h"
#include "server/protocol/AccountCode.h"

namespace tilewyrm {
namespace {

using OrbenoSDK::OrbenoApp;

// The returned function only queues the callback, whatever thread it is called on. Arguments are
// copied into the queued action, because the caller's own may be gone when Update runs it.
template <class Callback>
auto OnMainThread(const Object* owner, Callback callback) {
    return [guarded = WhileAlive(owner, std::move(callback))](auto... arguments) {
        EventManager::AddCallBack([=, call = guarded]() mutable { call(arguments...); });
    };
}

}  // namespace

void LoginVariant::AskInitState() {
    // The main-thread queue runs only where there is an event manager, and a scene for a variant may have none.
    Scene& scene = Scene::Instance();
    // Looked up first because a second manager would drain the same shared queues again each
    // frame.
    if (!scene.Root().GetInChildren<EventManager>()) scene.Create("EventManager").Add<EventManager>();

    const auto onResult = OnMainThread(this, std::bind_front(&LoginVariant::Result, this));
    OrbenoApp::GetInitState(OrbenoSDK::SDKCallbackListener::Create(onResult));
}

void LoginVariant::AskGuestLogin(std::function<void(const std::string&)> onSuccess, Action repeat) {
    const auto succeeded = [onSuccess = std::move(onSuccess)](int, const std::string& uid) { onSuccess(uid); };
    const auto failed = [this, repeat = std::move(repeat)](int, const std::string&) {
        Repeat(repeat);
        Log::Info("游客登录失败");
    };
    OrbenoApp::GuestLogin(
        OrbenoSDK::OnLoginListener::Create(OnMainThread(this, succeeded), OnMainThread(this, failed)));
}

// An `ok` reply means only that the request went through; `next` must still check the reply's own
// code.
OrbenoFW::Network::Callback LoginVariant::Step(Action repeat, std::function<void(const Json&)> next) {
    return WhileAlive(this, [this, repeat = std::move(repeat), next = std::move(next)](bool ok, const Json& reply) {
        if (ok) {
            next(reply);
        } else {
            Repeat(repeat);
        }
    });
}

void LoginVariant::FollowLogin(const std::string& uid, const Json& reply, const Action& onLoggedIn) {
    if (reply.at("code") == OrbenoFW::ErrorCode::OK) {
        onLoggedIn();
    } else if (reply.at("code") == OrbenoFW::AccountCode::kUnknown) {
        Log::Info("登录失败   value  -1  需要注册");
        Register(uid);
    }
}

void LoginVariant::SendRegistration(const std::string& uid, Action onRegistered) {
    // Holds its own copy of the uid, since a retry can come after this method has returned.
    const Action again = [this, uid] { Register(uid); };
    const auto onReply = [=, this](const Json& reply) {
        if (reply.at("code") == OrbenoFW::ErrorCode::OK) {
            onRegistered();
            return;
        }
        Log::Info("logon Value -1");
        // Not repeated, as the account is already there; logging in with the same uid is the way
        // on.
        if (reply.at("code") == OrbenoFW::AccountCode::kExists) {
            LoginServer(uid);
        } else {
            Repeat(again);
        }
    };
    network.Register(uid, uid, Step(again, onReply));
}

void LoginVariant::OnLoadFailed(const Json& reply, const Action& enterServer) {
    // The log gets the text from MaskedText, not the raw reply.
    Log::Info("get data fail ..." + OrbenoFW::MaskedText(reply));
    Repeat(enterServer);
}

}  // namespace tilewyrm
