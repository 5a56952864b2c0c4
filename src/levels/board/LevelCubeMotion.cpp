// How a tile moves: into the tray, back to the board, and out of the game.
#include <algorithm>

#include "engine/layout/Layout.h"
#include "engine/tween/Tweens.h"
#include "levels/board/LevelCtroller.h"
#include "levels/board/LevelCube.h"
#include "levels/rules/TrayRules.h"

namespace tilewyrm {
namespace {

constexpr float kFitSeconds = 0.2f;
constexpr float kReturnSeconds = 0.3f;
constexpr float kShrinkSeconds = 0.3f;
constexpr float kBurstSeconds = 0.6f;
constexpr Vec2 kBurstOffset{0, -10};
constexpr float kAppearScale = 0.6f;
constexpr float kAppearSeconds = 0.3f;

Vec2 InBoard(const CubeData& slot) {
    return {slot.vc.x, slot.vc.y};
}

}  // namespace

// Goes through the board's transform and not the tile's own, so the answer holds even while the
// tile lies in the tray.
Vec2 LevelCube::SlotWorldPosition() const {
    return LevelCtroller::Instance().emptyBox->LocalToWorld().Apply(InBoard(item_info));
}

void LevelCube::ToMove(Vec2 pos, bool isDes, int cutindex) {
    if (isDes) place = Place::Vanishing;
    Node& node = GetNode();
    node.SetName(std::to_string(cutindex));
    Resize(1, kFitSeconds);
    // Clears only the Move channel, so the resize begun just above keeps running.
    Tweens::Kill(node, TweenChannel::Move);
    Tweens::LocalMove(node, pos, kFlightSeconds).OnComplete([this, isDes, cutindex] {
        // Tiles rank behind the tray's first kTraySlots children, in tray order: index 2 becomes
        // sibling kTraySlots + 2.
        GetNode().SetSiblingIndex(kTraySlots + cutindex);
        if (isDes) Vanish();
    });
}

void LevelCube::Vanish() {
    // The burst hangs beside the tray and not on the tile, because it lasts 0.6 seconds and the
    // tile is destroyed after 0.3.
    Node& burst = Layout::Instantiate(eff, *LevelCtroller::Instance().elimination->Parent());
    burst.SetPosition(GetNode().Position() + kBurstOffset);
    Tweens::Delay(burst, kBurstSeconds).OnComplete([&burst] { burst.Destroy(); });

    Resize(0, kShrinkSeconds).SetEase(Ease::InBack).OnComplete([this] {
        GetNode().Destroy();
        LevelCtroller::Instance().Move();
        LevelCtroller::Instance().IsPass();
    });
}

void LevelCube::ReturnTo(Vec2 worldPos) {
    place = Place::Board;
    ShowCover();
    // The place must already be the board here: Resize then aims at the board's scale, although
    // the tile still hangs in the tray.
    Resize(1, kFitSeconds);
    // It stays the tray's child until it lands, and so flies over the board's tiles.
    Tweens::Kill(GetNode(), TweenChannel::Move);
    Tweens::Move(GetNode(), worldPos, kReturnSeconds).OnComplete([this] {
        Seat();
        // Keeps the board's children in order of slot id. Among slots 2, 5 and 9, a returning 7
        // counts two lower ids and lands at index 2. Each child of the board must carry a
        // LevelCube, and Seat must run first so that the parent is the board.
        const auto below = std::ranges::count_if(GetNode().Parent()->Children(), [this](const Node* tile) {
            return tile->Get<LevelCube>()->SlotId() < SlotId();
        });
        GetNode().SetSiblingIndex(static_cast<int>(below));
    });
}

void LevelCube::Appear() {
    Seat();
    GetNode().SetAsLastSibling();
    GetNode().SetPassingScale(Vec2(kAppearScale), 1);
    Tweens::Scale(GetNode(), 1, kAppearSeconds).SetEase(Ease::OutBack);
}

void LevelCube::Seat() {
    Node& node = GetNode();
    Node& board = *LevelCtroller::Instance().emptyBox;
    // Names no channel, so that a leftover resize cannot go on changing the scale set below.
    Tweens::Kill(node);
    if (node.Parent() != &board) node.SetParent(board);
    node.SetLocalPosition(InBoard(item_info));
    node.SetScale(1);
}

Tween LevelCube::Resize(float factor, float seconds) {
    const auto& level = LevelCtroller::Instance();
    Node& node = GetNode();
    // On the board the resting scale is 1. In the tray it fits the tile to a slot: a slot 90 wide
    // and a tile 120 wide give 0.75, and a factor of 1.5 then gives 1.125.
    float rest = 1;
    if (node.Parent() == level.elimination.Get()) {
        // The tiles of either art set fill a tray slot.
        rest = IsOnBoard() ? level.emptyBox->Scale().x : level.elimination->Child(0).Size().x / node.Size().x;
    }
    Tweens::Kill(node, TweenChannel::Scale);
    return Tweens::Scale(node, rest * factor, seconds);
}

}  // namespace tilewyrm
