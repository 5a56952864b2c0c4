#include "engine/graphics/Renderer.h"

#include "engine/core/Log.h"
#include "engine/graphics/Margins.h"
#include "engine/graphics/Painter.h"
#include "engine/graphics/SoftwareTarget.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Screen.h"

namespace tilewyrm {
namespace {

/// The picture cache may grow to this many windows' worth of pixels.
constexpr size_t kCachedWindows = 8;

}  // namespace

Renderer::Renderer(SDL_Surface& surface) : Renderer(std::make_unique<SoftwareTarget>(surface)) {}

std::span<const SDL_Rect> Renderer::Draw() {
    const uint64_t revision = Scene::Instance().Revision();
    if (std::exchange(drawnRevision, revision) == revision) return {};

    ListScene();
    pictures.RasteriseAdded();
    std::span<const SDL_Rect> areas = damage.Compare(list);
    const SDL_Rect& window = list.commands.front().bounds;
    if (!target->KeepsPicture() && !areas.empty()) areas = {&window, 1};
    for (const SDL_Rect& area : areas) list.Render(*target, area);
    pictures.Trim(kCachedWindows * sizeof(uint32_t) * window.w * window.h);
    return areas;
}

void Renderer::Forget() {
    damage.Forget();
    drawnRevision = 0;
}

void Renderer::DrawChildren(const Node& node, const DrawState& state) {
    DisplayList children;
    Painter painter(children, pictures);
    for (const Node* child : node.Children()) {
        if (child->IsActiveInHierarchy()) List(*child, state, painter);
    }
    pictures.RasteriseAdded();
    const Pixels corner = state.clip.min, size = state.clip.Size();
    children.Render(*target, {corner.x, corner.y, size.x, size.y});
}

void Renderer::ListScene() {
    list.commands.clear();
    list.vertices.clear();
    Painter painter(list, pictures);

    const Screen& screen = Screen::Instance();
    const Rect window{Vec2(0), screen.WindowSize()};
    PaintMargins(painter);

    const Node& root = Scene::Instance().Root();
    const Rect stage = screen.WorldToWindow().Apply(root.LocalRect()).Intersection(window);
    List(root, {screen.WorldToWindow(), Vec2(screen.PixelsPerUnit()), {}, stage}, painter);
}

void Renderer::List(const Node& node, DrawState state, Painter& painter) {
    Transform place = node.LocalToParent();
    place.origin += state.childOffset;
    state = state.Within(place, node.DetailScale());
    for (const auto& component : node.Components()) {
        if (component->IsActiveAndEnabled()) component->Style(state);
    }
    if (state.tint.a <= 0 || state.clip.Empty() || state.transform.Determinant() == 0) return;

    for (const auto& component : node.Components()) {
        if (component->IsActiveAndEnabled()) Guarded([&] { component->Draw(painter, state); });
    }
    for (int i = 0; i < node.ChildCount(); ++i) {
        if (node.Child(i).IsActiveInHierarchy()) List(node.Child(i), state, painter);
    }
}

}  // namespace tilewyrm
