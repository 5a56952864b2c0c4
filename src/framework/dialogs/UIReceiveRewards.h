#pragma once

#include "engine/graphics/Sprite.h"
#include "framework/dialogs/RewardListing.h"
#include "framework/panels/UIBase.h"

namespace tilewyrm {

class Button;
class Image;
class Text;

/// Shows what the player has just been given, as one picture, a list or a grid; it grants nothing itself. The opener
/// calls a SetInfo right after loading it, and a tap anywhere removes it.
class UIReceiveRewards final : public UIBase {
public:
    /// Keys: the atlases `uitype` and `uimodel`, the lone picture `sprite`, and the paths `box1`, `box2`, `box2item`,
    /// `Item3`, `Item3Box` and `Item3BoxParent`.
    void Load(const Props& props) override;

    void Refresh() override;

    // Any `str` but "" asks for the grid.

    /// Also settles the claim: the pending rank is cleared and the record saved.
    void SetInfo(const Class_rankingawards& rankRewards, const std::string& str);
    void SetInfo(const Class_pricetable& paricetabRewards, const std::string& str);
    void SetInfo(const Class_collectionawards& collectionaRewards, const std::string& str);
    void SetInfo(const Class_vsawards& vsReward);
    /// A key that is listed already keeps its place and takes the new amount.
    void SetInfo(const RewardListing& list);
    /// Shows a suit or a dress item alone. Whatever has no picture of its own gets the layout's.
    void Setinfo(const std::string& id);

private:
    void OnCreateUI() override;
    void OnOpenUI() override;
    void UIInit() override;

    void ShowGrid();
    void ShowList();
    void ShowSingle();
    void AddItem(const Node& pattern, Node& parent, const RewardEntry& entry) const;

    Image* imgRewardIcon = nullptr;
    Text* imatext = nullptr;
    Text* tipsText = nullptr;
    Button* uiReceiveRewards = nullptr;
    SpriteAtlas uitype;
    SpriteAtlas uimodel;

    // The single picture.
    Node* box1 = nullptr;
    Sprite sprite;
    bool isopentext = true;

    // The list and the pattern of its rows.
    Node* box2 = nullptr;
    Node* box2item = nullptr;

    // The grid, its first row and the pattern of its cells.
    Node* Item3BoxParent = nullptr;
    Node* Item3Box = nullptr;
    Node* Item3 = nullptr;

    std::string isThree;
    RewardListing listDic;

    // Kept so that the popup has all of its fields; nothing in the game reads these.
    bool isShop = false;
    Vec2 cueShop{0};
};

}  // namespace tilewyrm
