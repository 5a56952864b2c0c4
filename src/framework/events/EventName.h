/*
 * Gives the event names as constants, so that a mistyped one fails to compile instead of finding
 * no listeners.
 */
#pragma once

/// The names of the event bus's events.
namespace tilewyrm::EventName {

// Listeners are looked up by this text, so two constants with equal text would share one list.
inline constexpr char OnPlayerDataChange[] = "OnPlayerDataChange";
inline constexpr char IsOrganic[] = "IsOrganic";
inline constexpr char PauseBGMusic[] = "PauseBGMusic";
inline constexpr char PlayBGMusic[] = "PlayBGMusic";
inline constexpr char SetNickNameSuccess[] = "SetNickNameSuccess";
inline constexpr char MainNavigationChange[] = "MainNavigationChange";
inline constexpr char OnLanguageChange[] = "OnLanguageChange";
inline constexpr char InitLevelState[] = "InitLevelState";
inline constexpr char OnEnterLevel[] = "OnEnterLevel";
inline constexpr char OnDragonAttributesChange[] = "OnDragonAttributesChange";

}  // namespace tilewyrm::EventName
