#pragma once

#include "engine/core/Signal.h"
#include "engine/java/JavaProxy.h"
#include "standin/sdk/DesktopHost.h"
#include "standin/sdk/ReportThread.h"
#include "standin/sdk/SdkPrompt.h"

namespace tilewyrm {

enum class BannerPlace { Hidden, Top, Bottom };

/// Plays the publisher's Android SDK on the desktop, as settings/standin.json says. It takes calls on the main thread
/// and reports from a thread of its own. It draws nothing itself, charges nothing and sends nothing anywhere.
class DesktopSdk final : public DesktopHost {
public:
    /// Makes a desktop SDK the running engine's Java side. An empty `locale` stands for the desktop's own.
    static DesktopSdk& Install(std::string_view locale);

    explicit DesktopSdk(DesktopLocale locale);

    JavaValue CallStatic(std::string_view className, std::string_view method, const JavaArguments& arguments) override;

    /// The game is calling a method of the SDK's class.
    Signal<std::string_view, const JavaArguments&> called;
    Signal<const SdkPrompt&> prompted;
    Signal<BannerPlace> bannerMoved;

private:
    using Listener = std::shared_ptr<JavaProxy>;

    void AddAccountMethods();
    void AddAdMethods();
    void AddStoreMethods();
    void AddOfferMethods();

    void ReportInitState(const Listener& listener);
    void LogIn(const Listener& listener);
    void ShowUntilClosed(const Listener& listener);
    void Pay(const std::string& orderJson, const Listener& listener);
    void Report(Listener listener, std::string method, JavaArguments arguments = {});

    const bool adsReady;
    const bool organic;
    const std::string network;
    bool loggedIn = false;
    bool openAdLoaded = false;
    JavaMethods methods;
    ReportThread reports;
};

}  // namespace tilewyrm
