/*
 * Adds the commands that list open screens, read and change the player's record, open panels and
 * report SDK calls. Each is a thin wrapper that takes its state from the game's own singletons,
 * apart from the SDK log, which the command itself holds.
 */
#include "drive/Driver.h"
#include "engine/core/Record.h"
#include "engine/scene/Scene.h"
#include "framework/events/EventManager.h"
#include "framework/panels/UIBase.h"
#include "framework/panels/UIController.h"
#include "framework/record/DataManager.h"
#include "standin/sdk/SdkCallLog.h"

namespace tilewyrm {
namespace {

using Arguments = Driver::Arguments;

/// Back to front.
void ListScreens(const Node& node, Json& names) {
    // A hidden node hides its whole subtree, so nothing below it is listed.
    if (!node.IsActiveInHierarchy()) return;
    if (node.Get<UIBase>() || PanelTypeNamed(node.Name()) || node.Name() == "SdkOverlay") names.push_back(node.Name());
    for (const Node* child : node.Children()) ListScreens(*child, names);
}

void SetField(const std::string& field, const std::string& text) {
    Json record = ToJson(Player());
    if (!record.contains(field)) throw Error("the record has no field \"{}\"", field);
    // The quotes of a JSON text have gone with the splitting of the line.
    const auto value = ParseJson(text);
    // A string field also takes text without JSON quotes: 7 is stored as "7", though it parses as
    // a number. For other fields the text must be JSON.
    const bool isBareText = record[field].is_string() && !(value && value->is_string());
    if (!value && !isBareText) throw Error("\"{}\" is not JSON", text);
    record[field] = isBareText ? Json(text) : *value;

    // The change is made on a copy, and the player's record is replaced only once the copy has
    // converted and passed the check. A bad value leaves the record as it was.
    auto changed = FromJson<PlayerData>(record);
    if (changed.AttributesNums.size() != kAttributeCount) throw Error("a dragon has {} attributes", kAttributeCount);
    Player() = std::move(changed);
    // Sent after the assignment, so that whoever reacts to it finds the new record.
    EventManager::SendMsg();
}

/// The canvas on which the game itself opens a panel.
UIType CanvasOf(UIPanelType type) {
    using enum UIPanelType;
    switch (type) {
        case UIMain:
        case UILevel:
        case UIMatching:
        case UIBattle: return UIType::Main;
        case UIGameSetting:
        case UIBattleTips:
        case UIMoreBattles:
        case UIBattleVictory:
        case UIBattleFailde:
        case UIRankRewaedTips: return UIType::Pop;
        // A panel type not named above opens on the Tips canvas.
        default: return UIType::Tips;
    }
}

}  // namespace

void AddGameCommands(Driver& driver) {
    driver.AddCommand("screens", [](const Arguments&, Json& answer) {
        ListScreens(Scene::Instance().Root(), answer["screens"] = Json::array());
    });
    driver.AddCommand("record", [](const Arguments&, Json& answer) { answer["record"] = ToJson(Player()); });
    driver.AddCommand("set FIELD JSON", [](const Arguments& words, Json&) { SetField(words[0], words[1]); });
    driver.AddCommand("open PANEL", [](const Arguments& words, Json&) {
        const auto type = PanelTypeNamed(words[0]);
        if (!type) throw Error("there is no panel type \"{}\"", words[0]);
        UIController::Instance().LoadPanel(*type, CanvasOf(*type));
    });
    // The log lives in the command and is created on registration; the lambda is mutable because
    // taking the calls changes it.
    driver.AddCommand("sdk", [calls = SdkCallLog(driver.GetGame().Sdk())](const Arguments&, Json& answer) mutable {
        answer["calls"] = calls.Take();
    });
}

}  // namespace tilewyrm
