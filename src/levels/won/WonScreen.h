#pragma once

#include <array>
#include <string>

#include "framework/panels/UIBase.h"
#include "framework/rules/Reward.h"
#include "levels/rules/Dealing.h"

namespace tilewyrm {

class Button;
class Text;

/// The analytics events that follow a new player through the first wins.
struct WinFunnel {
    /// By the level passed, from 1; null where a level has no such event.
    using ByLevel = std::array<const char*, kLastTutorialLevel>;

    ByLevel passed;
    ByLevel rewarded;
    ByLevel claimed;
    ByLevel wentHome;
    ByLevel wentOn;
};

/// What the won screens share: settling the level, and leaving it once, by Home or Continue, with the fixed reward.
class WonScreen : public UIBase {
public:
    void UseToHome(bool);
    /// Spends a life on the next level; with none to spend it goes home.
    void UseContinuebtn();

    /// Offers an ad that triples the reward. No layout has a button for it at present, nor a use for the three below.
    void UseAsd();
    static void ChangeScal(Node& trf);
    static void BoxDress();
    static Routine TitleRewaed();

protected:
    enum class Exit { Home, Continue };

    /// What the popup lists after `UseAsd`.
    static constexpr int kTripleCoins = 30;
    static constexpr int kTripleClothing = 300;

    explicit WonScreen(const WinFunnel& funnel) : funnel(funnel) {}

    /// For a player who has not bought ads away.
    virtual bool IsInterstitialDue(Exit exit) const = 0;
    virtual void PointHome() = 0;
    virtual void PointCoutinue() = 0;
    /// Grants what `UseAsd` earns. It may run when the screen is gone.
    virtual Action TripleReward() const = 0;

    void BindButtons(const std::string& parent);
    void OnOpenUI() override;
    void Refresh() override;

    /// The level events are reported before `Settle`, and the claim after it.
    static void ReportLevelPassed();
    void ReportFirstWins() const;
    void ReportClaim() const;
    /// Pays the win as the screen opens, with `prize` on top of the fixed reward, and saves it with the next level.
    /// The show that follows only shows it, and leaving pays nothing more.
    static void Settle(const Reward& prize = {});

    /// Destroys this screen.
    static void StartNextLevel();

    Button* btnHome = nullptr;
    Text* txtHome = nullptr;
    Button* btnContinue = nullptr;
    Text* txtContinue = nullptr;

private:
    void Leave(Exit exit);

    const WinFunnel& funnel;
    bool leaving = false;
};

}  // namespace tilewyrm
