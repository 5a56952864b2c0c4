/*
 * Renders a node's children into a texture on request. LocalToView maps the node's rectangle to
 * fractions of the picture; Render scales these to pixels, and WorldToView puts the way from world
 * to local space in front.
 */
#include "engine/camera/Camera.h"

#include "engine/graphics/Painter.h"
#include "engine/graphics/Renderer.h"
#include "engine/layout/Props.h"

namespace tilewyrm {

void Camera::Load(const Props& props) {
    target = props.Link<RenderTexture>("target");
    if (props.Has("background")) background = props.Colour("background");
}

void Camera::Style(DrawState& state) const {
    // Zero alpha hides the children in the ordinary drawing; Render starts from a state of its
    // own.
    state.tint.a = 0;
}

Transform Camera::LocalToView() const {
    const Rect view = GetNode().LocalRect();
    // The matrix leads from fractions to local space, and its inverse is returned. The minus turns
    // y downwards: in a rectangle 100 high, a point 25 below the top gets y 0.25.
    return Transform{{view.Size().x, 0}, {0, -view.Size().y}, view.At({0, 1})}.Inverse();
}

Transform Camera::WorldToView() const {
    return LocalToView() * GetNode().LocalToWorld().Inverse();
}

void Camera::Render() const {
    if (background) target->Clear(*background);
    // Marks the picture as changed even when there is no background to clear to.
    target->Write();

    SDL_Surface& surface = target->GetSurface();
    const Vec2 size = SizeOf(surface);
    const DrawState state{
        Transform::From(Vec2(0), 0, size) * LocalToView(), size / GetNode().Size(), {}, {Vec2(0), size}};
    Renderer(surface).DrawChildren(GetNode(), state);
}

}  // namespace tilewyrm
