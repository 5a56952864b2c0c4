#pragma once

#include "engine/scene/Node.h"

namespace tilewyrm {

/// Places its node's active children in rows, left to right and top to bottom, each at the size it has.
class LayoutGroup : public Component {
public:
    void Load(const Props& props) override;

protected:
    explicit LayoutGroup(int columns) : columns(columns) {}

    int columns;

private:
    struct Line {
        int end = 0;
        Vec2 size{0};
    };

    /// Every frame. Inner groups that fit around their children go first, so that this one sees their sizes.
    void Arrange();
    void OnEnable() override { Arrange(); }
    void LateUpdate() override { Arrange(); }

    /// The row that starts at a child's index.
    Line Measure(int first) const;
    Vec2 MeasureAll() const;
    void FitAround(Vec2 block);

    Vec2 spacing{0};
    Vec2 padding{0};
    Vec2 align{0.5f};
    bool fit = false;
};

/// All children side by side.
class Row final : public LayoutGroup {
public:
    Row();
};

/// All children one below another.
class Column final : public LayoutGroup {
public:
    Column() : LayoutGroup(1) {}
};

/// Rows of as many children as the key `columns` says.
class Grid final : public LayoutGroup {
public:
    Grid() : LayoutGroup(1) {}
    void Load(const Props& props) override;
};

}  // namespace tilewyrm
