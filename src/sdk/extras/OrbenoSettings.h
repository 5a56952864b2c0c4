/*
 * Gives the game typed access to one shared record of SDK settings. Each SettingsProperty constant
 * pairs a pointer to a member of PropertyFields with a choice whether to announce; Get and Set
 * apply that pointer to the `properties` of OrbenoSettings::Instance(), which loads the record or
 * makes a default one when needed. Set stores the value first and then runs the registered
 * callbacks. The inherited PlainFields are reached directly on the instance, so writing to them
 * runs no callback.
 */
#pragma once

#include <memory>
#include <string_view>

#include "engine/core/Signal.h"
#include "sdk/extras/SettingsFields.h"

namespace tilewyrm::OrbenoSDK {

// Whether a changed value runs the callbacks; the value is stored in both cases.
enum class Announce { Yes, No };

/// One field of OrbenoSettings::Instance().
template <class Value>
struct SettingsProperty {
    // The value type is deduced from the member pointer, so the constants below need not name it:
    // `&PropertyFields::cookie` makes a SettingsProperty<bool>.
    constexpr explicit SettingsProperty(Value PropertyFields::*field, Announce announce = Announce::Yes)
        : field(field), announce(announce) {}

    // The reference leads into the shared record, so a later Set of the same property shows
    // through it. Copy the value to keep the old one.
    const Value& Get() const;
    /// A different value runs the change callbacks. Lists are told apart by identity, not by content.
    void Set(const Value& value) const;

    // Names a member, not an object, which lets the properties be compile-time constants that
    // exist before any record is loaded.
    Value PropertyFields::*field;
    Announce announce;
};

/// The ids, keys and tokens with which the SDK is built. They come from settings/OrbenoSettings.json and are never
/// written back. Main thread only.
class OrbenoSettings : public PlainFields {
public:
    using UrlSchemes = OrbenoSDK::UrlSchemes;
    /// Shared, so that a callback has an identity by which to unregister it.
    using OnChangeCallback = std::shared_ptr<Action>;

    // The name under which NullableInstance asks Settings for the record.
    static constexpr std::string_view OrbenoSettingsAssetName = "OrbenoSettings";
    static constexpr std::string_view OrbenoSettingsPath = "FacebookSDK/SDK/Resources";
    static constexpr std::string_view OrbenoSettingsAssetExtension = ".asset";

    /// The stored record, or null when there is none that can be read.
    static OrbenoSettings* NullableInstance();
    /// The stored record, or else one that holds the defaults.
    static OrbenoSettings& Instance();

    // The callback must not be null, as SettingsChanged calls through it unchecked. One that is
    // registered twice runs twice and has to be unregistered twice.
    static void RegisterChangeEventCallback(OnChangeCallback callback);
    /// Removes the first registration of the callback.
    static void UnregisterChangeEventCallback(const OnChangeCallback& callback);
    // Runs the callbacks in the order of registration. One that is added during the run waits for
    // the next change.
    static void SettingsChanged();

    // Of the selected Android app, trimmed; they throw std::out_of_range when its index is outside the list.
    static std::string AppId();
    // Picks with the same index as AppId, so the lists of tokens and ids must run in parallel.
    static std::string ClientToken();
    static bool IsValidAppId();

    static std::string ChannelUrl() { return "/channel.html"; }

    static constexpr SettingsProperty SelectedAndroidAppIndex{&PropertyFields::selectedAndroidAppIndex};
    static constexpr SettingsProperty SelectedIOSAppIndex{&PropertyFields::selectedIOSAppIndex};
    static constexpr SettingsProperty GoogleClientId{&PropertyFields::ggclientId};
    static constexpr SettingsProperty ClientTokens{&PropertyFields::clientTokens};
    static constexpr SettingsProperty AppIds{&PropertyFields::appIds};
    static constexpr SettingsProperty AppLabels{&PropertyFields::appLabels};
    static constexpr SettingsProperty Cookie{&PropertyFields::cookie};
    static constexpr SettingsProperty Logging{&PropertyFields::logging};
    static constexpr SettingsProperty Status{&PropertyFields::status};
    static constexpr SettingsProperty Xfbml{&PropertyFields::xfbml};
    static constexpr SettingsProperty FrictionlessRequests{&PropertyFields::frictionlessRequests};
    static constexpr SettingsProperty AndroidKeystorePath{&PropertyFields::androidKeystorePath};
    static constexpr SettingsProperty IosURLSuffix{&PropertyFields::iosURLSuffix};
    static constexpr SettingsProperty AppLinkSchemes{&PropertyFields::appLinkSchemes};
    static constexpr SettingsProperty UploadAccessToken{&PropertyFields::uploadAccessToken};
    static constexpr SettingsProperty AutoLogAppEventsEnabled{&PropertyFields::autoLogAppEventsEnabled};
    static constexpr SettingsProperty AdvertiserIDCollectionEnabled{&PropertyFields::advertiserIDCollectionEnabled};
    static constexpr SettingsProperty AndAdjustToken{&PropertyFields::andAdjustToken};
    // This property and the five after it change silently, while AndAdjustToken, AndTapjoykey and
    // the iOS counterparts announce. Code that must know of a change here cannot wait for a
    // callback.
    static constexpr SettingsProperty AndEventAdvToken{&PropertyFields::andEventAdvToken, Announce::No};
    static constexpr SettingsProperty AndEventActiveToken{&PropertyFields::andEventActiveToken, Announce::No};
    static constexpr SettingsProperty AndAppkey{&PropertyFields::andAppkey, Announce::No};
    static constexpr SettingsProperty AndRewordVideo{&PropertyFields::andRewordVideo, Announce::No};
    static constexpr SettingsProperty AndIntersVideo{&PropertyFields::andIntersVideo, Announce::No};
    static constexpr SettingsProperty AndBanner{&PropertyFields::andBanner, Announce::No};
    static constexpr SettingsProperty AndTapjoykey{&PropertyFields::andtapjoy_sdkKey};
    static constexpr SettingsProperty IOSAdjustToken{&PropertyFields::iosAdjustToken};
    static constexpr SettingsProperty IOSEventAdvToken{&PropertyFields::iosEventAdvToken};
    static constexpr SettingsProperty IOSEventActiveToken{&PropertyFields::iosEventActiveToken};
    static constexpr SettingsProperty IOSAppkey{&PropertyFields::iosAppkey};
    static constexpr SettingsProperty IOSRewordVideo{&PropertyFields::iosRewordVideo};
    static constexpr SettingsProperty IOSIntersVideo{&PropertyFields::iosIntersVideo};
    static constexpr SettingsProperty IOSBanner{&PropertyFields::iosBanner};
    static constexpr SettingsProperty IOSTapjoykey{&PropertyFields::iosTapjoykey};
    static constexpr SettingsProperty IOSInAppPurchase{&PropertyFields::iosInAppPurchase};
    static constexpr SettingsProperty IOSSignInWithApple{&PropertyFields::iosSignInWithApple};
    static constexpr SettingsProperty AndAdmobOpenAdId{&PropertyFields::andAdmobOpenAdId};
    static constexpr SettingsProperty AndAdmobIsAutoOpenAd{&PropertyFields::andAdmobIsAutoOpenAd};
    static constexpr SettingsProperty IOSAdmobOpenAdId{&PropertyFields::iosAdmobOpenAdId};
    static constexpr SettingsProperty IOSAdmobIsAutoOpenAd{&PropertyFields::iosAdmobIsAutoOpenAd};

private:
    // Get and Set need the private `properties`; other code has to go through a property, so that
    // no change passes unannounced by accident.
    template <class Value>
    friend struct SettingsProperty;

    // Starts with the defaults of PropertyFields, which is what Instance returns when there is no
    // stored record.
    PropertyFields properties;
};

template <class Value>
const Value& SettingsProperty<Value>::Get() const {
    // Looks the instance up on each call, so the first Get of a run may load the record.
    return OrbenoSettings::Instance().properties.*field;
}

template <class Value>
void SettingsProperty<Value>::Set(const Value& value) const {
    Value& stored = OrbenoSettings::Instance().properties.*field;
    // The branch is chosen at compile time, so `==` is not needed for the elements of a list;
    // UrlSchemes declares none.
    if constexpr (std::is_same_v<Value, std::vector<std::string>> || std::is_same_v<Value, std::vector<UrlSchemes>>) {
        // Setting AppIds to AppIds.Get() hands back the stored list itself and does nothing. A
        // separate list with equal content, such as {"0"} over {"0"}, is stored and announced.
        if (&stored == &value) return;
    } else if (stored == value) {
        return;
    }
    // Stored before the announcement, so that a callback that calls Get sees the new value. A
    // callback that sets a different value in turn starts a nested round.
    stored = value;
    if (announce == Announce::Yes) OrbenoSettings::SettingsChanged();
}

}  // namespace tilewyrm::OrbenoSDK
