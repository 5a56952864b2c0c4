/*
 * Ties a button to the language number in its node's name, which is used both to fetch the label
 * and to set the player's language. A tap changes the record, then refreshes the loaded panels.
 */
#include "framework/extras/LanagerItem.h"

#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/audio/MusicManager.h"
#include "framework/events/EventManager.h"
#include "framework/record/DataManager.h"
#include "framework/text/GetSystemLanguageWrapper.h"
#include "framework/text/LanguageType.h"

namespace tilewyrm {

void LanagerItem::Awake() {
    lanagueText = Bind<Text>("lanagueText");
    lanagerItem = Bind<Button>(".");
}

void LanagerItem::Start() {
    lanagerItem->OnClick([this] { UseSelectItme(); });
    const std::string name = GetSystemLanguageWrapper::CurClassText(LanguageNumber());
    lanagueText->SetText(name);
    if (name.empty()) SetActive(false);
}

void LanagerItem::UseSelectItme() {
    PlaySound(MusicAudio::BtnCommon);
    // Comes before SendMsg, so that the panels refresh with the new language already in the
    // record.
    Player().curLanguage = TextLanguageOf(static_cast<LanguageType>(LanguageNumber()));
    Log::Info("选择语言");
    EventManager::SendMsg();
}

int LanagerItem::LanguageNumber() const {
    return ParseNumber<int>(GetNode().Name()).value_or(-1);
}

}  // namespace tilewyrm
