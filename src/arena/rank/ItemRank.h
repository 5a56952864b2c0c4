#pragma once

#include "arena/rank/Standings.h"
#include "engine/scene/Node.h"

namespace tilewyrm {

class Button;
class Image;
class Text;

/// One row of a leaderboard. On the arena board its gift shows what the rank would earn.
class ItemRank final : public Component {
public:
    void SetData(RankData rankData, bool isLevel, bool isSelf);

    void Load(const Props& props) override;

private:
    void Awake() override;
    void ShowPlace();
    void ShowAward() const;

    RankData data;

    Image* imgRank = nullptr;
    Text* txtRank = nullptr;
    Image* imgSelf = nullptr;
    Image* imgAvatar = nullptr;
    Node* goPkRank = nullptr;
    Text* txtName = nullptr;
    Text* txtIntegral = nullptr;
    Button* btnAward = nullptr;
    Node* goLvRank = nullptr;
    Text* txtLvName = nullptr;
    Text* txtLv = nullptr;
};

}  // namespace tilewyrm
