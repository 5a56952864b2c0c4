/*
 * Places children line by line, in two passes over the same measurements: MeasureAll sums up the
 * block that the lines form, and Arrange then walks the lines again to position each child.
 * Between the two, a group that fits resizes its own node around the block. Row, Column and Grid
 * differ only in the number of columns.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <limits>

#include "engine/layout/Props.h"

namespace tilewyrm {
namespace {

bool TakesPart(const Node& child) {
    return child.IsActiveSelf() && !child.IsDestroyed();
}

}  // namespace

void LayoutGroup::Load(const Props& props) {
    spacing = props.Vector("spacing");
    padding = props.Vector("padding");
    align = props.Anchors("align").Centre();
    fit = props.Flag("fit");
}

LayoutGroup::Line LayoutGroup::Measure(int first) const {
    const Node& owner = GetNode();
    Line line{first};
    // The end also runs past children that take no part. With two columns and the second of four
    // children hidden, the first line ends at index 3.
    for (int count = 0; line.end < owner.ChildCount(); ++line.end) {
        const Node& child = owner.Child(line.end);
        if (!TakesPart(child)) continue;
        if (count == columns) break;
        line.size = {line.size.x + child.Size().x + (count++ > 0 ? spacing.x : 0),
                     std::max(line.size.y, child.Size().y)};
    }
    return line;
}

Vec2 LayoutGroup::MeasureAll() const {
    Vec2 block(0);
    for (int first = 0; first < GetNode().ChildCount();) {
        const Line line = Measure(first);
        block = {std::max(block.x, line.size.x), block.y + line.size.y + (first > 0 ? spacing.y : 0)};
        first = line.end;
    }
    return block;
}

// A row grows sideways only, and everything else downwards only.
void LayoutGroup::FitAround(Vec2 block) {
    // Row's column count doubles as the mark of a row.
    const int axis = columns == std::numeric_limits<int>::max() ? 0 : 1;
    Vec2 sizeDelta = GetNode().SizeDelta();
    const float span = GetNode().Anchors().Size()[axis] * GetNode().Parent()->Size()[axis];
    // A node's size is its anchors' span of the parent plus the size delta. A block of 200 with
    // padding 10 in a span of 300 needs -80, which gives 220.
    sizeDelta[axis] = block[axis] + 2 * padding[axis] - span;
    GetNode().SetSizeDelta(sizeDelta);
}

void LayoutGroup::Arrange() {
    const Node& owner = GetNode();
    for (int i = 0; i < owner.ChildCount(); ++i) {
        auto* inner = TakesPart(owner.Child(i)) ? owner.Child(i).Get<LayoutGroup>() : nullptr;
        if (inner && inner->fit && inner->IsEnabled()) inner->Arrange();
    }
    const Vec2 block = MeasureAll();
    if (fit && owner.Parent()) FitAround(block);

    // Read only now, since fitting may have changed the rectangle.
    const Rect rect = owner.LocalRect();
    const Vec2 anchor = Rect{rect.min + padding, rect.max - padding}.At(align);
    // The y axis points up. Centred on an anchor at 0, a block 100 high starts at 50 and ends at
    // -50.
    float top = anchor.y + block.y * (1 - align.y);
    for (int i = 0; i < owner.ChildCount();) {
        const Line line = Measure(i);
        // Each line is aligned by its own width, so a short last line is centred or pushed right
        // by itself.
        for (float left = anchor.x - line.size.x * align.x; i < line.end; ++i) {
            Node& child = owner.Child(i);
            if (!TakesPart(child)) continue;
            const Vec2 size = child.Size();
            // A child 20 high in a line of 40, aligned at 0.5, sits 10 above the line's bottom.
            const float bottom = top - line.size.y + (line.size.y - size.y) * align.y;
            // A node's position is that of its pivot, not of its corner.
            child.SetLocalPosition(Vec2(left, bottom) + size * child.Pivot());
            left += size.x + spacing.x;
        }
        top -= line.size.y + spacing.y;
    }
}

Row::Row() : LayoutGroup(std::numeric_limits<int>::max()) {}

void Grid::Load(const Props& props) {
    LayoutGroup::Load(props);
    // With no columns a line would end where it starts, and the loops over the lines would never
    // finish.
    columns = std::max(1, props.Integer("columns", columns));
}

}  // namespace tilewyrm
