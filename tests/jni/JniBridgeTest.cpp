/*
 * Runs the Java bridge against a real virtual machine whose SDK class records the calls it
 * receives and answers through the listeners passed to it. A call goes from the C++ facade through
 * JniBridge to Java, and a report comes back the same way into a C++ delegate; Exchange joins both
 * directions into one text to compare. The machine outlives each test, so recorded calls and held
 * listeners carry over unless a test takes or drops them.
 */
#include "engine/java/jni/JniBridge.h"

#include <gmock/gmock.h>

#include <array>
#include <thread>

#include "engine/java/Java.h"
#include "engine/scene/Scene.h"
#include "framework/events/EventManager.h"
#include "sdk/OrbenoApp.h"
#include "sdk/Order.h"
#include "sdk/extras/CashoutCallbackListener.h"
#include "sdk/extras/GetGoldCashOutListener.h"
#include "sdk/extras/OnGetOfferwallListener.h"
#include "sdk/extras/OnGetPurchasedListener.h"
#include "sdk/extras/OnOfferwallListener.h"
#include "sdk/extras/OrbenoConfig.h"
#include "sdk/listeners/OnIntersListener.h"
#include "sdk/listeners/OnLoginListener.h"
#include "sdk/listeners/OnPayListener.h"
#include "sdk/listeners/OnRewardListener.h"
#include "sdk/listeners/SDKCallbackListener.h"
#include "server/Network.h"
#include "shop/ads/ShowAdsEvent.h"
#include "support/EngineTest.h"
#include "support/Notes.h"

/// The virtual machine handles its own segmentation faults and never frees itself.
extern "C" const char* __asan_default_options() {
    // The sanitizer finds this function by its exact name as the process starts, so it needs C
    // linkage and has to stay outside the namespace.
    return "handle_segv=0:detect_leaks=0";
}

namespace tilewyrm::OrbenoSDK {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

/// A process can start only one virtual machine, so the tests share it.
JNIEnv* VirtualMachine() {
    // Created on first use; if that throws, the next call tries again. A JNIEnv is valid just on
    // the thread it was made for, so the tests have to run on the thread that came here first.
    static JNIEnv* const env = [] {
        // JavaVMOption takes a char* that is not const, hence arrays in place of literals. They
        // have to live until JNI_CreateJavaVM returns.
        char classPath[] = "-Djava.class.path=" TILEWYRM_CLASS_PATH;
        // Makes the machine check the bridge's use of JNI, such as wrong argument types or calls
        // made while an exception is pending, which might otherwise pass unnoticed.
        char strict[] = "-Xcheck:jni";
        std::array options{JavaVMOption{classPath}, JavaVMOption{strict}};
        // The fourth member, ignoreUnrecognized, is left at zero, so an option that the machine
        // does not know makes the start fail.
        JavaVMInitArgs arguments{JNI_VERSION_1_8, options.size(), options.data()};
        JavaVM* machine = nullptr;
        void* created = nullptr;
        if (JNI_CreateJavaVM(&machine, &created, &arguments) != JNI_OK) throw JavaError("no virtual machine");
        return static_cast<JNIEnv*>(created);
    }();
    return env;
}

class RealJava : public EngineTest {
protected:
    // The base constructor has already run, so this bridge is the one in place when the test body
    // begins.
    RealJava() { Java::Install(std::make_unique<JniBridge>(VirtualMachine())); }

    static std::string TakeCalls() { return JavaCast<std::string>(Java::CallStatic(kSdkClass, "takeCalls")); }

    /// What Java has been called with, then after an arrow what it has answered or reported.
    std::string Exchange() {
        // The calls come first and the notes after them, whatever the real order was. Both sources
        // are emptied, so the next Exchange starts from nothing.
        std::string exchange = TakeCalls();
        for (const std::string& note : notes.Take()) exchange += " -> " + note;
        return exchange;
    }

    Notes notes;
};

// A facade call finds its Java method by name and argument types at run time, so a mismatch does
// not show when compiling. This test makes the calls one by one and compares what Java received
// and what came back. A new facade method needs a row here.
TEST_F(RealJava, EveryCallOfTheFacadeFindsItsMethodAndEveryReportItsDelegate) {
    using App = OrbenoApp;
    const auto answer = notes.As("answer");
    const auto started = SDKCallbackListener::Create(notes.As("started"));
    const auto login = OnLoginListener::Create(notes.As("in"), notes.As("out"));
    const auto closed = OnIntersListener::Create(notes.As("closed"));
    const auto reward = OnRewardListener::Create(notes.As("reward"));
    // A reward listener has two outlets: the delegate given to Create, which gets the amount, and
    // this list. The expected text has "plain" before "reward 0.25".
    reward->result.Add(notes.As("plain"));
    const auto pay = OnPayListener::Create(notes.As("paid"), notes.As("unpaid"));
    const auto wall = std::make_shared<OnOfferwallListener>(notes.As("closed"));
    const auto credits = std::make_shared<OnGetOfferwallListener>(notes.As("credits"));
    // Reads the gold of the first entry; at() throws if the list arrives empty, so an empty answer
    // cannot pass.
    const auto options = GetGoldCashOutListener::Create([&](auto list) { answer(list.at(0).gold); });
    const auto cashed = CashoutCallbackListener::Create(notes.As("cashed"));
    const CashOutData option{"Japan", "JP", 1.5, 1, 2, 3};
    // The three Init rows share this opening, and the next string closes the JSON and adds the
    // report. The quoting looks unbalanced because the raw string stops in the middle of the
    // object.
    const std::string tokens = R"(init({"adjust_token":"a","event_adv_token":"b","event_active_token":"c",)";
    const std::string initialised = "}) -> started id false net group";

    // A row pairs a call with the exact exchange it must cause. An empty text means that nothing
    // is recorded or reported, and one that starts with an arrow means that the SDK class was not
    // called. Some texts hold emoji, which JNI's own UTF-8 form encodes differently from standard
    // UTF-8, so they check the conversion both ways.
    const std::pair<Action, std::string> cases[] = {
        {[&] { App::GetInitState(started); }, "GetInitState() -> started id true net "},
        {[&] {
             // The values are single letters in field order, so two swapped fields would show up
             // in the JSON. The field that gets no value here, tapjoy_offerwall, travels as null.
             App::Init({"a", "b", "c", "d", "e", "f", "g", "h", "i"}, started);
         },
         tokens + R"("topon_appid":"d","topon_appkey":"e","topon_rewordvideo":"f","topon_interstitial":"g",)" +
             R"("tapjoy_sdkkey":"h","tapjoy_offerwall":null,"ironsource_appkey":"i")" + initialised},
        {[&] {
             App::InitByMAX({"a", "b", "c", "d", "e", "f", "g", "h"}, started);
         },
         tokens + R"("appkey":"d","rewordvideo":"e","interstitial":"f","tapjoy_sdkkey":"g",)" +
             R"("tapjoy_offerwall":null,"ironsource_appkey":"h")" + initialised},
        {[&] {
             // Five values are given; the remaining text fields arrive as null and the flag as
             // false.
             App::InitByIS({"a", "b", "c", "d", "e"}, started);
         },
         tokens + R"("appkey":"d","tapjoy_sdkkey":"e","tapjoy_offerwall":null,"admob_openadid":null,)" +
             R"("isAutoOpenAd":false,"rewordvideo":null,"interstitial":null,"banner":null)" + initialised},
        {[&] { App::GuestLogin(login); }, "GuestLogin() -> in 1 龙🐉"},
        {[&] { App::Login(true, login); }, "Login(true) -> out 7 no"},
        {[&] { answer(App::CheckLogin()); }, "CheckLogin() -> answer false"},
        {App::Logout, "Logout()"},
        {[] { App::LevelEvent("12", EventValue::FAIL); }, "Event(LEVEL, 12, FAIL)"},
        {[] { App::CustomEvent("好🙂", ""); }, "Event(CUSTOM, 好🙂, )"},
        {[&] { answer(App::RewardAdIsReady("k")); }, "RewardAdIsReady(k) -> answer true"},
        {[&] { App::ShowRewardVideoAd("k", reward); }, "ShowRewardVideoAd(k) -> plain -> reward 0.25"},
        {[&] { answer(App::InterstitialIsReady("k")); }, "InterstitialIsReady(k) -> answer true"},
        {[&] { answer(App::InterstitialSafeIsReady("k")); }, "InterstitialIsReady(k, true) -> answer false"},
        {[&] { App::ShowInterstitialAd("k", closed); }, "ShowInterstitialAd(k) -> closed"},
        {[&] { App::ShowInterstitialSafeAd("k", closed); }, "ShowInterstitialAd(k, true) -> closed"},
        {App::LoadOpenAd, "LoadOpenAd()"},
        {App::ShowOpenAd, "ShowOpenAd()"},
        {[] { App::CreateBanner(320, 50, false, 10, 0); }, "CreateBanner(320, 50, false, 10, 0)"},
        {App::ClearBanner, "ClearBanner()"},
        {App::showMediationDebugger, "showMediationDebugger()"},
        {[&] { answer(App::CanPay()); }, "CanPay() -> answer true"},
        {[&] {
             // Fields left out here arrive as empty strings, not as null as in the configurations
             // above. Java reports a failure and then a success to the same listener, which
             // exercises both of its delegates.
             App::Pay({"coins", "77", "s6"}, pay);
         },
         R"(Pay({"productId":"coins","devOrderCode":"77","serverName":"s6","user":"","devParams":""}))"
         " -> unpaid 3 busy -> paid 77 coins"},
        {[&] { App::GetPurchased("coins", OnGetPurchasedListener::Create(answer)); }, ""},
        {App::AppReview, "GGAppReview()"},
        {[&] { App::ShowOfferwall(OfferWallType::Tapjoy, wall); }, "ShowOfferwall(1) -> closed"},
        {[&] { App::GetOfferwall(OfferWallType::Ironsource, credits); }, "GetOfferwall(0) -> credits 40"},
        {[&] { App::GetGoldCashOut(options); }, "GetGoldCashOut() -> answer 900"},
        {[&] { App::Cashout(option, 4, 5, 6, 7.5, cashed); },
         R"(CashOut({"country":"Japan","abbr":"JP","amount":1.5,"gold":1,"days":2,"watch":3}, 4, 5, 6, 7.5))"
         " -> cashed true"},
        {[] { App::PostCashOut("a", "n", "e", CashoutType::Amazon, 2); }, "PostCashOut(a, n, e, 2, 2.0)"},
        {[] {
             // 1LL << 40 is 1099511627776, too large for 32 bits, so the row fails if the array is
             // narrowed on the way.
             App::Vibrator({0, 1LL << 40});
         },
         "Vibrator([0, 1099511627776])"},
        {[&] { answer(App::GetLocale()); }, " -> answer TW"},
    };
    for (const auto& [call, expected] : cases) {
        call();
        EXPECT_EQ(Exchange(), expected);
    }
    EXPECT_EQ(log.TakeErrors().size(), 2) << "one notice each from OrbenoConfig and OrbenoConfigIS";
}

TEST_F(RealJava, AReportFromAJavaThreadIsHandledOnTheMainThread) {
    Scene::Instance().Create("EventManager").Add<EventManager>();
    std::vector<std::thread::id> rewardedOn;
    ShowAdsEvent::ShowReward("ready", "play", [&] { rewardedOn.push_back(std::this_thread::get_id()); });
    // The two names keep their roles apart: the first is asked whether an ad is ready, the second
    // is the one shown.
    EXPECT_EQ(TakeCalls(), "RewardAdIsReady(ready)ShowRewardVideoAd(play)");
    // No frame has run since the call, so a reward noted here would have bypassed the main
    // thread's queue.
    EXPECT_TRUE(rewardedOn.empty());

    Frames(2);
    // One entry with this thread's id shows both that the reward came once and that it did not run
    // on the Java thread.
    EXPECT_THAT(rewardedOn, testing::ElementsAre(std::this_thread::get_id()));
}

TEST_F(RealJava, ObjectsAndArraysTravelBothWays) {
    const JavaObjectPtr locale = Java::ActivityLocale(*Java::CurrentActivity());
    EXPECT_EQ(locale->Call("toLanguageTag"), JavaValue("zh-Hant-TW"));
    // Passes an object fetched from Java back in as an argument, so the bridge has to match it to
    // a parameter of its class.
    EXPECT_EQ(locale->Call("getDisplayLanguage", {Java::GetStatic("java.util.Locale", "US")}), JavaValue("Chinese"));
    EXPECT_EQ(Java::New("java.util.Locale", {"mi", "NZ"})->Call("toLanguageTag"), JavaValue("mi-NZ"));
    // Arrays.copyOf has an overload for each primitive array type. The int64_t vector has to pick
    // the long[] one, with 2 as a plain int, and the result has to return as a vector of the same
    // type.
    EXPECT_EQ(Java::CallStatic("java.util.Arrays", "copyOf", {std::vector<int64_t>{5, 6, 7}, 2}),
              JavaValue(std::vector<int64_t>{5, 6}));
}

TEST_F(RealJava, TheStorePageOpensWithAnIntentToViewTheGamesDetails) {
    OrbenoFW::Network::JumpToAppStore();
    // The recorded text lists the intent's action, its address and the package meant to open it,
    // so a change to any of the three fails.
    EXPECT_EQ(Java::CallStatic(Java::kActivityClass, "takeStarted"),
              JavaValue("android.intent.action.VIEW market://details?id=org.tilewyrm.game com.android.vending"));
}

TEST_F(RealJava, ErrorsCrossTheBridgeAndLeaveItWorking) {
    // Java failures all arrive as JavaError, so the message is what tells one cause from another.
    const auto fails = [](const Action& call, const char* message) {
        EXPECT_THAT(call, ThrowsMessage<JavaError>(HasSubstr(message)));
    };
    fails([] { OrbenoApp::CreateBanner(-1, 0, false, 0, 0); }, "a banner needs a width");
    // Methods are looked up by the types of the arguments as well as the name. An int where the
    // key's text belongs, or the wrong kind of listener in the next line, therefore finds no
    // method, although the name exists.
    fails([] { Java::CallStatic(kSdkClass, "RewardAdIsReady", {1}); }, "NoSuchMethod");
    fails([] { Java::CallStatic(kSdkClass, "GuestLogin", {OnIntersListener::Create(nullptr)}); }, "NoSuchMethod");
    fails([] { Java::CallStatic("com.example.Missing", "run"); }, "ClassNotFound");
    fails([] { Java::CurrentActivity()->Get("missing"); }, "NoSuchField");

    // The error starts in a C++ callback that Java calls, so it has to cross twice: into Java as
    // an exception, then out to the C++ caller with its message intact.
    Java::CallStatic(kSdkClass, "hold", {OnGetPurchasedListener::Create([](bool) { throw JavaError("from C++"); })});
    fails([] { Java::CallStatic(kSdkClass, "tellHeld"); }, "from C++");
    // Java would otherwise keep the throwing listener, and the later tests share the same machine.
    Java::CallStatic(kSdkClass, "dropHeld");

    // A Java exception left pending would spoil the next JNI call, so an ordinary call has to work
    // after all these failures.
    OrbenoApp::Logout();
    EXPECT_EQ(Exchange(), "Logout()");
}

TEST_F(RealJava, AListenerLivesExactlyAsLongAsJavaHoldsIt) {
    // A weak pointer does not own the listener, so from here on its life depends on the Java side.
    // The lock() below holds it just for the length of that call.
    const std::weak_ptr listener = OnGetPurchasedListener::Create(notes.As("owned"));
    Java::CallStatic(kSdkClass, "hold", {listener.lock()});
    // A second listener that nothing holds gives the collection something to free, which must not
    // disturb the held one.
    OnGetPurchasedListener::Create(nullptr);
    Java::CallStatic("java.lang.System", "gc");
    Java::CallStatic(kSdkClass, "tellHeld");
    // The report still arrives after a collection, so being held by Java is enough to keep the C++
    // object alive.
    EXPECT_EQ(Exchange(), " -> owned true");

    Java::CallStatic(kSdkClass, "dropHeld");
    constexpr int kMostCollections = 2000;
    // System.gc() is a request, and the clean-up that follows may come later, so one call is not
    // enough. The loop ends as soon as the listener is gone, and its limit turns a leak into a
    // failed check instead of a hang.
    for (int i = 0; i < kMostCollections && !listener.expired(); ++i) Java::CallStatic("java.lang.System", "gc");
    EXPECT_TRUE(listener.expired());
}

}  // namespace
}  // namespace tilewyrm::OrbenoSDK
