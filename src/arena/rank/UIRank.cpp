/*
 * Shows the level or arena board and refills one set of rows for both. A toggle turned on, or
 * UIInit, calls GetRankData, which empties the page and sends a numbered request. An accepted
 * reply goes through ReadStandings to Show, which takes its rows from Row. Update separately keeps
 * the countdown going from the times held by Network.
 */
#include "arena/rank/UIRank.h"

#include "arena/rank/ItemRank.h"
#include "engine/core/Log.h"
#include "engine/layout/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/util/Utility.h"
#include "server/Network.h"

namespace tilewyrm {
namespace {

using OrbenoFW::Network;
using OrbenoFW::PMType;

/// More rows than this would reach the invitation.
constexpr size_t kRowsAboveInvitation = 3;

}  // namespace

void UIRank::OnCreateUI() {
    toggleLevel = Bind<Toggle>("BG/toggleGroup/toggleLevel");
    togglePk = Bind<Toggle>("BG/toggleGroup/togglePk");
    goPk = Bind<Node>("BG/bgTitle/goPk");
    goLv = Bind<Node>("BG/bgTitle/goLv");
    captions = {
        {toggleLevel->Bind<Text>("txtLevel"), TextId::kLevel}, {togglePk->Bind<Text>("txtPk"), TextId::kArena},
        {Bind<Text>("BG/bgTitle/txtRank"), TextId::kRanking},  {goPk->Bind<Text>("txtName"), TextId::kPlayer},
        {goPk->Bind<Text>("txtIntegral"), TextId::kPoints},    {goPk->Bind<Text>("txtAward"), TextId::kAward},
        {goLv->Bind<Text>("txtLvName"), TextId::kPlayer},      {goLv->Bind<Text>("txtLv"), TextId::kLevel},
    };
    scrollView = Bind<ScrollView>("BG/Scroll View");
    trsItemRankGroup = scrollView->Bind<Node>("Viewport/trsItemRankGroup");
    itemRank = trsItemRankGroup->Bind<ItemRank>("ItemRank");
    invitation = Bind<Node>("BG/invitation");
    trsCurSelfRank = Bind<Node>("BG/trsCurSelfRank");
    txtCurSelfRank = Bind<Text>("BG/trsCurSelfRank/txtCurSelfRank");
    trsCD = Bind<Node>("BG/trsCD");
    txtCd = Bind<Text>("BG/trsCD/txtCd");
}

void UIRank::OnOpenUI() {
    // The layout's row is only the pattern that Row copies, so it stays hidden itself.
    itemRank->SetActive(false);
    for (const auto& [toggle, board] : {std::pair(toggleLevel, PMType::level), std::pair(togglePk, PMType::pk)}) {
        // Takes its own copy of board, as the list looped over is gone by the time a toggle
        // changes. Switching also reports the toggle that went off, which must not load anything.
        toggle->OnValueChanged([this, board = board](bool on) {
            if (on) GetRankData(board);
        });
    }
    toggleLevel->SetOn(true);
}

void UIRank::UIInit() {
    Refresh();
    // A toggle may already have asked for the same board. That does no harm, since this request
    // has the newer number.
    GetRankData(toggleLevel->IsOn() ? PMType::level : PMType::pk);
}

void UIRank::Refresh() {
    for (const auto& [text, id] : captions) text->SetText(Utility::GetLanguage(id));
}

void UIRank::Update() {
    const Network& network = Network::instance();
    // Held at 0 once the week is over: an end at 100 and a clock at 130 would otherwise give -30.
    txtCd->SetText(Utility::GetTimeFormat(std::max<int64_t>(network.week_end - network.cursertime(), 0), true));
}

void UIRank::GetRankData(PMType pMType) {
    for (ItemRank* row : itemRanks) row->SetActive(false);
    scrollView->ScrollToStart();
    invitation->SetActive(true);
    for (Node* arenaOnly : {trsCurSelfRank, trsCD, goPk}) arenaOnly->SetActive(pMType == PMType::pk);
    goLv->SetActive(pMType == PMType::level);

    // The number is raised before the request goes out and copied into the callback. If level is
    // request 1 and arena request 2, a late reply to 1 no longer equals latestRequest and cannot
    // overwrite the arena rows.
    const auto onReply = WhileAlive(this, [this, pMType, request = ++latestRequest](bool ok, const Json& reply) {
        Log::Info(OrbenoFW::MaskedText(reply));
        // On a failure or an unreadable reply the page stays as GetRankData left it: no rows, and
        // the invitation visible.
        if (!ok || request != latestRequest) return;
        if (const auto standings = ReadStandings(reply)) {
            Show(*standings, pMType == PMType::level);
        } else {
            Log::Info("榜上无数据");
        }
    });
    Network::instance().GetPM(pMType, "", "", onReply, false, Standings::kMostLines, 0);
}

void UIRank::Show(const Standings& standings, bool isLevel) {
    for (size_t i = 0; i < standings.lines.size(); ++i) {
        ItemRank& row = Row(i);
        row.SetActive(true);
        row.SetData(standings.lines[i].data, isLevel, standings.lines[i].isSelf);
    }
    // Three lines leave the invitation up and a fourth hides it; an empty board keeps it too.
    invitation->SetActive(standings.lines.size() <= kRowsAboveInvitation);
    // The box belongs to the arena board, and must not show the level rank while that board loads.
    if (!isLevel) txtCurSelfRank->SetText(standings.ownRank > 0 ? std::to_string(standings.ownRank) : "-");
}

ItemRank& UIRank::Row(size_t index) {
    // Makes at most one row a call, so index may not exceed the current count. Show counts up from
    // 0 and keeps to this. After a board of 100, one of 20 reuses the first 20 rows and makes
    // none.
    if (index == itemRanks.size()) {
        ItemRank& row = Layout::Copy(*itemRank, *trsItemRankGroup);
        row.GetNode().SetName(std::to_string(index + 1));
        itemRanks.push_back(&row);
    }
    return *itemRanks[index];
}

}  // namespace tilewyrm
