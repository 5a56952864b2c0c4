package com.orbeno.sdk;

import java.util.Arrays;
import java.util.HashSet;
import java.util.Set;
import java.util.stream.Collectors;

/** The SDK's surface with nothing behind it: every method notes its call, and reports from a thread of its own. */
public final class OrbenoPlexi {
    public interface OrbenoPlexiListener { void onResult(String adid, boolean organic, String network, String group); }
    public interface OnLoginCallback { void onSuccess(int code, String uid); void onFail(int code, String error); }
    public interface OnPayListener { void onPayed(String order, String product); void onError(int code, String text); }
    public interface OnRewardRevListener { void onReward(double revenue); void onReward(); }
    public interface OnInterstitialListener { void onClosed(); }
    public interface OnOfferwallListener { void onClosed(); }
    public interface OnGetOfferwallListener { void onCredited(int credits); }
    public interface OrbenoCashoutListener { void onResult(boolean ok); }
    public interface OnGetGoldCashOutListener { void onResult(String options); }
    public interface OnGetPurchasedListener { void onResult(boolean ok); }

    public static void GetInitState(OrbenoPlexiListener to) {
        note("GetInitState");
        report(() -> to.onResult("id", true, "net", null));
    }
    public static void init(String payload, OrbenoPlexiListener to) {
        note("init", payload);
        report(() -> to.onResult("id", false, "net", "group"));
    }
    public static void GuestLogin(OnLoginCallback to) { note("GuestLogin"); report(() -> to.onSuccess(1, "龙🐉")); }
    public static void Login(boolean canClose, OnLoginCallback to) {
        note("Login", canClose);
        report(() -> to.onFail(7, "no"));
    }
    public static boolean CheckLogin() { note("CheckLogin"); return false; }
    public static void Logout() { note("Logout"); }

    public static void Event(String kind, String name, String value) { note("Event", kind, name, value); }

    public static boolean RewardAdIsReady(String key) { note("RewardAdIsReady", key); return true; }
    public static void ShowRewardVideoAd(String key, OnRewardRevListener to) {
        note("ShowRewardVideoAd", key);
        report(() -> { to.onReward(); to.onReward(0.25); });
    }
    public static boolean InterstitialIsReady(String key) { note("InterstitialIsReady", key); return true; }
    public static boolean InterstitialIsReady(String key, boolean safe) {
        note("InterstitialIsReady", key, safe);
        return false;
    }
    public static void ShowInterstitialAd(String key, OnInterstitialListener to) {
        note("ShowInterstitialAd", key);
        report(to::onClosed);
    }
    public static void ShowInterstitialAd(String key, boolean safe, OnInterstitialListener to) {
        note("ShowInterstitialAd", key, safe);
        report(to::onClosed);
    }
    public static void LoadOpenAd() { note("LoadOpenAd"); }
    public static void ShowOpenAd() { note("ShowOpenAd"); }
    public static void CreateBanner(int width, int height, boolean bottom, int margin, int left) {
        if (width < 0) throw new IllegalArgumentException("a banner needs a width");
        note("CreateBanner", width, height, bottom, margin, left);
    }
    public static void ClearBanner() { note("ClearBanner"); }
    public static void showMediationDebugger() { note("showMediationDebugger"); }

    public static boolean CanPay() { note("CanPay"); return true; }
    public static void Pay(String order, OnPayListener to) {
        note("Pay", order);
        report(() -> { to.onError(3, "busy"); to.onPayed("77", "coins"); });
    }
    public static void GGAppReview() { note("GGAppReview"); }

    public static void ShowOfferwall(int type, OnOfferwallListener to) {
        note("ShowOfferwall", type);
        report(to::onClosed);
    }
    public static void GetOfferwall(int type, OnGetOfferwallListener to) {
        note("GetOfferwall", type);
        report(() -> to.onCredited(40));
    }
    public static void GetGoldCashOut(OnGetGoldCashOutListener to) {
        note("GetGoldCashOut");
        report(() -> to.onResult("[{\"gold\": 900}]"));
    }
    public static void CashOut(String data, int gold, int days, int watch, double amount, OrbenoCashoutListener to) {
        note("CashOut", data, gold, days, watch, amount);
        report(() -> to.onResult(true));
    }
    public static void PostCashOut(String account, String name, String email, int type, double amount) {
        note("PostCashOut", account, name, email, type, amount);
    }
    public static void Vibrator(long[] pattern) { note("Vibrator", Arrays.toString(pattern)); }

    // What follows is for the tests alone.

    private static final Set<OnGetPurchasedListener> held = new HashSet<>();
    private static String calls = "";
    private static Thread reporter = new Thread();

    /** Waits for the report under way, and gives the calls since the last time. */
    public static String takeCalls() throws InterruptedException {
        reporter.join();
        String taken = calls;
        calls = "";
        return taken;
    }
    public static void hold(OnGetPurchasedListener listener) { held.add(listener); }
    public static void tellHeld() { held.forEach(listener -> listener.onResult(true)); }
    public static void dropHeld() { held.clear(); }

    private static void note(String method, Object... arguments) {
        calls += method + Arrays.stream(arguments).map(String::valueOf).collect(Collectors.joining(", ", "(", ")"));
    }
    private static void report(Runnable report) {
        reporter = new Thread(report);
        reporter.start();
    }
}
