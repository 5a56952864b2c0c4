/*
 * Copies a template line at each press and lengthens the copy while the pointer is held and moves.
 * Update drives it all: BeginLine makes the copy current and empties the point list, then AddPoint
 * appends to the line and to the list alike.
 */
#include "framework/extras/touch/DrawColliderLine.h"

#include "engine/input/Input.h"
#include "engine/input/Pointer.h"
#include "engine/layout/Layout.h"
#include "engine/layout/Props.h"

namespace tilewyrm {
namespace {

constexpr Color kStartColor = Color::Rgb(0xdc241f);
constexpr Color kEndColor = Color::Rgb(0x429fff);

}  // namespace

void DrawColliderLine::Load(const Props& props) {
    line = props.RequiredLink<LineRenderer>("line");
    Knob = props.Link<Node>("Knob");
}

void DrawColliderLine::Update() {
    // The line is begun before the pointer is looked at, so the same frame can already give it a
    // point.
    if (Input::PointerWentDown()) BeginLine();
    const Pointer& pointer = Pointer::Instance();
    // Until the first press lr is unset. A pointer at rest adds nothing, as its position is still
    // the point added last.
    if (pointer.IsDown() && lr && !SamePoint(pointer.Position(), upPoint)) AddPoint(pointer.Position());
}

void DrawColliderLine::BeginLine() {
    colliderPos.clear();
    lr = Layout::Copy(*line, GetNode());
    lr->GetNode().SetPosition(line->GetNode().Position());
    lr->GetNode().SetRotation(0);
    lr->SetWidths(LineWidth, LineWidth);
    lr->SetColors(kStartColor, kEndColor);
    lr->SetActive(true);
    index = 0;
}

void DrawColliderLine::AddPoint(Vec2 point) {
    std::vector<Vec2> points = lr->Points();
    // The first call after BeginLine cuts the list to one point, so whatever points the copy came
    // with are not drawn.
    points.resize(++index);
    points.back() = point;
    lr->SetPoints(points);
    colliderPos.push_back(point);
    upPoint = point;
}

}  // namespace tilewyrm
