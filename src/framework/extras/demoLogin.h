#pragma once

#include "framework/extras/LoginVariant.h"

namespace tilewyrm {

class Slider;
class Text;

/// A login on the game server "s4" that logs how long each step takes, and uploads nothing.
class demoLogin final : public LoginVariant {
public:
    void Load(const Props& props) override;

    void Result(const std::string&, bool, const std::string&, const std::string&) override;
    void SdkLogin();
    void LoginServer(const std::string& uid) override;
    void Register(const std::string& uid) override;
    void GetServer();
    void SetServer();
    void GetData();
    void SetBuildData();
    // The trace ends before these two steps of the full chain.
    void SetServerData() {}
    void GetVersion() {}

    // For a layout's buttons.
    void ChangeTips(const std::string& /*tips*/) {}
    void CloseUI() { SetActive(false); }
    static void EnterGameToMain();
    static std::string GetMacAddress() { return {}; }

    Slider* progress = nullptr;
    float timer = 5;
    Text* txtTips = nullptr;
    Text* txtVersion = nullptr;

private:
    void Start() override { AskInitState(); }
};

}  // namespace tilewyrm
