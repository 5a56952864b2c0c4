#pragma once

#include <string>

#include "engine/java/JavaBridge.h"

/// Finds the device's language, and names languages.
namespace tilewyrm::GetSystemLanguageWrapper {

/// Sets the player's text language from the device locale and reports the locale. Saves and refreshes nothing.
void LanageEVENT();

/// The device's BCP 47 locale tag, such as "zh-Hant-TW"; "" when the device gives none.
std::string GetSystemLanguage_STCN();

/// The English name of the device's language.
std::string GetSystemLanguage();

/// The activity that hosts the game, fetched once it is there and then kept; null until then.
JavaObjectPtr ActivityContext();

/// The display name of a `LanguageType` number; "" for Thai, which is not offered, and for any other number.
std::string CurClassText(int type);

}  // namespace tilewyrm::GetSystemLanguageWrapper
