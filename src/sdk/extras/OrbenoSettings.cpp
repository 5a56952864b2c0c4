/*
 * Reads the stored settings when they are first asked for and keeps the one copy in a
 * SettingsState held by the engine, next to the change callbacks. NullableInstance fills that copy
 * from the record, and Instance falls back to defaults. Once either has filled it, both return the
 * same object without reading again.
 */
#include "sdk/extras/OrbenoSettings.h"

#include <boost/algorithm/string/trim.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Record.h"
#include "engine/core/Settings.h"

namespace tilewyrm::OrbenoSDK {
namespace {

struct SettingsState {
    std::optional<OrbenoSettings> instance;
    std::vector<OrbenoSettings::OnChangeCallback> onChangeCallbacks;
};

SettingsState& State() {
    return Engine::Service<SettingsState>();
}

std::string OfSelectedApp(const std::vector<std::string>& values) {
    // The default index 0 picks the first entry; an index of 1 in a list of one, or a negative
    // index, makes `at` throw.
    return boost::trim_copy(values.at(OrbenoSettings::SelectedAndroidAppIndex.Get()));
}

}  // namespace

OrbenoSettings* OrbenoSettings::NullableInstance() {
    auto& instance = State().instance;
    if (instance) return &*instance;
    try {
        const Json& stored = Settings::Get(std::string(OrbenoSettingsAssetName)).Values();
        if (stored.empty()) return nullptr;
        OrbenoSettings settings;
        // The cast assigns just the inherited part; the fields behind the properties are read from
        // the same record on the next line.
        static_cast<PlainFields&>(settings) = FromJson<PlainFields>(stored);
        settings.properties = FromJson<PropertyFields>(stored);
        // Reached only when both reads succeed, so a record that fails halfway leaves no instance,
        // and the next call tries again.
        return &instance.emplace(std::move(settings));
    } catch (const Error&) {
        return nullptr;  // A file of another kind counts as none.
    }
}

OrbenoSettings& OrbenoSettings::Instance() {
    OrbenoSettings* stored = NullableInstance();
    return stored ? *stored : State().instance.emplace();
}

void OrbenoSettings::RegisterChangeEventCallback(OnChangeCallback callback) {
    State().onChangeCallbacks.push_back(std::move(callback));
}

void OrbenoSettings::UnregisterChangeEventCallback(const OnChangeCallback& callback) {
    auto& callbacks = State().onChangeCallbacks;
    // Shared pointers are equal when they hold the same object, so an unknown callback is ignored.
    if (const auto first = std::ranges::find(callbacks, callback); first != callbacks.end()) callbacks.erase(first);
}

void OrbenoSettings::SettingsChanged() {
    // A copy, since a callback may unregister itself.
    for (const auto& callback : std::vector(State().onChangeCallbacks)) (*callback)();
}

std::string OrbenoSettings::AppId() {
    return OfSelectedApp(AppIds.Get());
}

std::string OrbenoSettings::ClientToken() {
    return OfSelectedApp(ClientTokens.Get());
}

bool OrbenoSettings::IsValidAppId() {
    const std::string id = AppId();
    // The default list holds "0", so an untouched record has no valid id, nor has " 0 ", which is
    // trimmed first.
    return !id.empty() && id != "0";
}

}  // namespace tilewyrm::OrbenoSDK
