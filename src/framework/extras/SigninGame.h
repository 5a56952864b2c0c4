#pragma once

#include "framework/extras/LoginVariant.h"

namespace tilewyrm {

/// A whole login on the game server "s5", which uploads the player record when that server holds no copy.
class SigninGame final : public LoginVariant {
public:
    void Load(const Props& props) override;

    void InitSDK() { AskInitState(); }
    void Result(const std::string&, bool, const std::string&, const std::string&) override { Login(); }
    void Login();
    void LoginServer(const std::string& uid) override;
    void Register(const std::string& uid) override;
    void GetServer();
    void SetServer();
    void GetData();
    void SetBuildData();
    void SetServerData();
    void GetVersion();

    std::string test_Name;
    int level = 0;

private:
    void Start() override;
};

}  // namespace tilewyrm
