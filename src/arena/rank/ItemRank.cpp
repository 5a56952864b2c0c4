/*
 * Draws one leaderboard row in either of two layouts, arena or level. Load finds the widgets of
 * both, and SetData stores the line, shows the matching layout and fills it. The stored line also
 * serves ShowAward, which reads the rank when the gift is tapped. Rows are refilled for other
 * boards, so SetData has to set every visible part each time.
 */
#include "arena/rank/ItemRank.h"

#include "arena/ShownName.h"
#include "arena/rank/UIRankRewaedTips.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/panels/UIController.h"
#include "framework/record/DataPath.h"

namespace tilewyrm {
namespace {

constexpr int kMedals = 3;

/// Hides the image when there is no such sprite, as for an avatar number that another player made up.
void ShowNumbered(Image& image, const std::string& prefix, int number) {
    const std::string path = prefix + std::to_string(number);
    const bool exists = Sprite::Exists(path);
    image.SetActive(exists);
    if (!exists) return;
    image.SetSprite(path);
    // The size is taken anew from each sprite, since a reused row may have held one of another
    // size.
    image.SetNativeSize();
}

}  // namespace

void ItemRank::Load(const Props&) {
    imgRank = Bind<Image>("bgRank/imgRank");
    txtRank = Bind<Text>("bgRank/txtRank");
    imgSelf = Bind<Image>("BgPkRankInfo/imgSelf");
    imgAvatar = Bind<Image>("BgPkRankInfo/imgAvatar");
    goPkRank = Bind<Node>("BgPkRankInfo/goPkRank");
    txtName = goPkRank->Bind<Text>("txtName");
    txtIntegral = goPkRank->Bind<Text>("txtIntegral");
    btnAward = goPkRank->Bind<Button>("btnAward");
    goLvRank = Bind<Node>("BgPkRankInfo/goLvRank");
    txtLvName = goLvRank->Bind<Text>("txtLvName");
    txtLv = goLvRank->Bind<Text>("txtLv");
}

void ItemRank::Awake() {
    btnAward->OnClick([this] { ShowAward(); });
}

void ItemRank::SetData(RankData rankData, bool isLevel, bool isSelf) {
    // Must come before ShowPlace and the lines below, which read the member; rankData has been
    // moved from by then.
    data = std::move(rankData);
    goPkRank->SetActive(!isLevel);
    goLvRank->SetActive(isLevel);
    ShowPlace();
    imgSelf->SetActive(isSelf);
    ShowNumbered(*imgAvatar, DataPath::AvatarPath, data.Avatar);
    // Both layouts get the name and score, though just one is visible, so neither keeps the text
    // of an earlier line.
    for (Text* name : {txtName, txtLvName}) name->SetText(ShownName(data.name));
    for (Text* score : {txtIntegral, txtLv}) score->SetNumber(data.integral);
}

void ItemRank::ShowPlace() {
    // Rank 3 gets a medal image and rank 4 its number. Exactly one of the two widgets is active,
    // whatever the row showed before.
    const bool hasMedal = data.rank <= kMedals;
    imgRank->SetActive(hasMedal);
    txtRank->SetActive(!hasMedal);
    if (hasMedal) {
        ShowNumbered(*imgRank, DataPath::RankIconPath, data.rank);
    } else {
        txtRank->SetNumber(data.rank);
    }
}

void ItemRank::ShowAward() const {
    auto& ui = UIController::Instance();
    ui.OpenPanel<UIRankRewaedTips>(UIPanelType::UIRankRewaedTips, UIType::Pop)
        .SetData(data.rank, *btnAward->Bind<Image>("."));
}

}  // namespace tilewyrm
