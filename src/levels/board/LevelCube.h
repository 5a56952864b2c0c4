#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "levels/rules/LevelData.h"

namespace tilewyrm {

class Button;
class CanvasGroup;
class EventTrigger;
class Image;

/// A slot and its covers: what stays behind when a shuffle moves the tile.
struct CubeDataInfo {
    CubeData cb;
    std::vector<int> limit;
    std::vector<int> lastLimit;
};

/// A tile that is on its way counts as already there.
enum class TileState { Covered, Free, Tray, Vanishing };

/// One tile: its face, the tiles that cover it, and its moves between the board and the tray. A new move always
/// replaces the one under way.
class LevelCube final : public Component {
public:
    static constexpr float kFlightSeconds = 0.5f;

    /// Binds the tile to its slot and gives it the face of tile type `index`.
    void SetInfo(const CubeData& cubeData, int index);
    /// Binds the tile to another slot and keeps its face.
    void SetnewInfo(CubeDataInfo dainfo);
    CubeDataInfo SlotInfo() const { return {item_info, limit, laterlimit}; }

    int SlotId() const { return item_info.id; }
    int Type() const { return currIndex - 1; }
    TileState State() const;
    bool IsOnBoard() const { return place == Place::Board; }
    Vec2 SlotWorldPosition() const;
    /// The part of the tile that a tap must reach.
    Node& Front() const;

    /// The player's tap. It counts only for a free tile of a level in play.
    void UseSelctEvenet();
    /// Takes the tile off the board: from now on it belongs to the tray and ignores the pointer.
    void Lock();
    /// Flies to tray slot `cutindex`, which lies at `pos` in the tray, and vanishes there when `isDes`.
    void ToMove(Vec2 pos, bool isDes, int cutindex);
    /// Flies from the tray back to its slot, which lies at `worldPos`.
    void ReturnTo(Vec2 worldPos);
    /// Pops up in its slot at once, over the tiles that are there so far.
    void Appear();

    /// The tile of slot `activeID` has left the board, or has come back.
    void SetExplicitAndImplicit(int activeID);
    void AddExplicitAndImplicit(int activeID);

    /// Lets a tile on the board take the pointer again.
    void RecoveryEvent();
    /// Freezes the tile when the level is lost, and thaws it at a revive.
    void RemoveEvent();
    void FuhuoEvent();

    void Load(const Props& props) override;

private:
    enum class Place { Board, Tray, Vanishing };

    void Awake() override;
    void PointDownAnimatior();
    /// A release changes nothing: the tap or the exit that follows it does.
    void PointUpAnimatior() {}
    void PointExitAnimatior();
    void SetLocked(bool locked);
    void ShowCover();
    bool AcceptsTap() const;

    void Seat();
    void Vanish();
    /// Scales the tile to `factor` times the size that it has at rest.
    Tween Resize(float factor, float seconds);

    /// On the front and on the whole tile.
    std::array<EventTrigger*, 2> triggers{};
    CanvasGroup* group = nullptr;
    /// The front and the face.
    Image* ima = nullptr;
    Image* ima2 = nullptr;
    /// On the front and on the whole tile.
    Button* selectBtn = nullptr;
    Button* selectBtn2 = nullptr;
    /// The dimming cover, and the overlay of a picked tile.
    Image* mask = nullptr;
    Image* mask2 = nullptr;
    /// The layout of the burst.
    std::string eff;

    /// The tile type plus 1, which is the name of its face.
    int currIndex = 0;
    CubeData item_info;
    /// The covering slots whose tiles are on the board, and those whose tiles have left it.
    std::vector<int> limit;
    std::vector<int> laterlimit;
    Place place = Place::Board;

    // Kept so that the tile has all of its fields; nothing in the game reads these.
    SlotPosition addOffsetPos{4, 17, 0};
    SlotPosition addOffsetPoss{-10, 15, 0};
};

}  // namespace tilewyrm
