#pragma once

#include <vector>

#include "arena/rank/Standings.h"
#include "framework/panels/UIBase.h"
#include "server/protocol/PMType.h"

namespace tilewyrm {

class ItemRank;
class ScrollView;
class Text;
class Toggle;

/// The hub's rank page: this week's level board or arena board, fetched anew whenever it is shown.
class UIRank final : public UIBase {
public:
    /// Clears the rows and asks for a board. Only the reply to the latest request fills them.
    void GetRankData(OrbenoFW::PMType pMType);

    void Refresh() override;

private:
    void OnCreateUI() override;
    void OnOpenUI() override;
    void UIInit() override;
    void Update() override;

    void Show(const Standings& standings, bool isLevel);
    ItemRank& Row(size_t index);

    int latestRequest = 0;
    /// Every row made so far; those that a board does not need stay hidden.
    std::vector<ItemRank*> itemRanks;

    Toggle* toggleLevel = nullptr;
    Toggle* togglePk = nullptr;
    /// Each fixed text with its row of the `Language` table.
    std::vector<std::pair<Text*, int>> captions;
    Node* goPk = nullptr;
    Node* goLv = nullptr;
    ScrollView* scrollView = nullptr;
    Node* trsItemRankGroup = nullptr;
    ItemRank* itemRank = nullptr;
    /// Fills the page while the board is short.
    Node* invitation = nullptr;
    Node* trsCurSelfRank = nullptr;
    Text* txtCurSelfRank = nullptr;
    Node* trsCD = nullptr;
    Text* txtCd = nullptr;
};

}  // namespace tilewyrm
