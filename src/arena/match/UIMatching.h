#pragma once

#include "arena/dragon/DragonData.h"
#include "engine/core/JsonFwd.h"
#include "framework/panels/UIBase.h"

namespace tilewyrm {

class Button;
class Image;
class ItemMatchDragon;
class Text;

/// Asks the server for an opponent near the player's strength, makes one up when it offers none, presents the two and
/// opens the battle. Every activation is a new match; only one that reaches the battle costs one of the day's.
class UIMatching final : public UIBase {
public:
    static AttributeList GetFakeAttributes(const AttributeList& attributes);

private:
    void OnCreateUI() override;
    void OnOpenUI() override;
    void UIInit() override;
    void OnCloseUI() override;

    void TxtMatchingAni();
    void OnAnswer(bool ok, const Json& reply);
    void Fail();
    void UseFakeDragonData();
    void Present(const DragonData& opponent);
    void OpenBattle(const DragonData& opponent);

    /// Counts the matches that have been left, so that a late answer can tell that it is not for this one.
    int match = 0;
    /// Set by the answer or the time-out, whichever is first.
    bool isMattched = false;

    Image* imgVS = nullptr;
    Text* txtMatching = nullptr;
    ItemMatchDragon* itemMatchDragonSelf = nullptr;
    ItemMatchDragon* itemMatchDragonEnemy = nullptr;
    Button* btnBack = nullptr;
};

}  // namespace tilewyrm
