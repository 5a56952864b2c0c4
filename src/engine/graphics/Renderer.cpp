#include "engine/graphics/Renderer.h"

#include "engine/core/Log.h"
#include "engine/graphics/Margins.h"
#include "engine/graphics/Painter.h"
#include "engine/graphics/Preparation.h"
#include "engine/graphics/SoftwareTarget.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Screen.h"

namespace tilewyrm {
namespace {

/// The picture cache may grow to this many windows' worth of pixels. The frames where a battle opens while the
/// matching still closes draw six and a half, and the art of the results waits in the cache beside them.
constexpr size_t kCachedWindows = 10;
/// An idle frame takes pictures made ahead until it has readied this many pixels for the target, and at least one.
constexpr int64_t kReadiedPixelsPerFrame = 512 * 1024;

}  // namespace

Renderer::Renderer(std::unique_ptr<DrawTarget> target) : target(std::move(target)) {
    // Made now, so that no still frame allocates it.
    Preparation::Open();
}

Renderer::Renderer(SDL_Surface& surface) : Renderer(std::make_unique<SoftwareTarget>(surface)) {}

std::span<const SDL_Rect> Renderer::Draw() {
    const uint64_t revision = Scene::Instance().Revision();
    if (std::exchange(drawnRevision, revision) == revision) {
        PrepareNext();
        return {};
    }

    const size_t known = pictures.AddedCount();
    ListScene();
    const bool makesPictures = pictures.AddedCount() != known;
    pictures.RasteriseAdded();
    std::span<const SDL_Rect> areas = damage.Compare(list);
    const SDL_Rect& window = list.commands.front().bounds;
    if (!target->KeepsPicture() && !areas.empty()) areas = {&window, 1};
    for (const SDL_Rect& area : areas) list.Render(*target, area);
    pictures.Trim(kCachedWindows * sizeof(uint32_t) * window.w * window.h);
    // A frame that made pictures of its own has done enough.
    if (!makesPictures) PrepareNext();
    return areas;
}

void Renderer::Prepare(const Node& node, bool inMemory) {
    PictureCache recipes;
    DisplayList unused;
    Painter painter(unused, recipes);
    List(node, StateAbove(node), painter, true);
    for (PictureCache::Recipe& recipe : recipes.TakeAdded(inMemory)) {
        if (!pictures.Has(recipe.key)) {
            preparer.Add(std::move(recipe), inMemory);
        } else if (inMemory) {
            // Shown before, it would otherwise go with the pictures drawn longest ago while the screen waits.
            pictures.Await(recipe.key);
        }
    }
}

bool Renderer::IsPreparing() {
    return !preparer.IsIdle() || Preparation::IsWaiting();
}

void Renderer::PrepareNext() {
    // A few pictures a frame, so that readying them for the target takes no frame long.
    int64_t readied = 0;
    while (readied < kReadiedPixelsPerFrame) {
        auto made = preparer.TakeMade();
        if (!made) break;
        const Pixels size = SizeOf(*made->pixels);
        readied += int64_t(size.x) * size.y;
        if (Picture* picture = pictures.Adopt(made->key, std::move(made->pixels), made->opaque)) {
            Guarded([&] { target->Ready(*picture); });
        }
    }
    if (readied > 0) return;
    if (!preparer.IsIdle()) return;
    const auto request = Preparation::Next();
    if (!request) return;
    Guarded([&] {
        if (const Node* node = request->make()) Prepare(*node, request->inMemory);
    });
    if (request->done) Guarded(request->done);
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
    PaintMargins(painter);

    List(Scene::Instance().Root(), StateAbove(Scene::Instance().Root()), painter);
}

void Renderer::List(const Node& node, DrawState state, Painter& painter, bool preparing) {
    const auto isShown = [preparing](const Component& component) {
        return preparing ? component.IsEnabled() : component.IsActiveAndEnabled();
    };
    Transform place = node.LocalToParent();
    place.origin += state.childOffset;
    state = state.Within(place, node.DetailScale());
    for (const auto& component : node.Components()) {
        if (isShown(*component)) component->Style(state);
    }
    if (state.tint.a <= 0 || state.clip.Empty() || state.transform.Determinant() == 0) return;

    for (const auto& component : node.Components()) {
        if (isShown(*component)) Guarded([&] { component->Draw(painter, state); });
    }
    for (int i = 0; i < node.ChildCount(); ++i) {
        const Node& child = node.Child(i);
        if (preparing || child.IsActiveInHierarchy()) List(child, state, painter, preparing);
    }
}

DrawState Renderer::StateAbove(const Node& node) {
    const Screen& screen = Screen::Instance();
    const Node* parent = node.Parent();
    if (!parent) {
        const Rect window{Vec2(0), screen.WindowSize()};
        const Rect stage = screen.WorldToWindow().Apply(node.LocalRect()).Intersection(window);
        return {screen.WorldToWindow(), Vec2(screen.PixelsPerUnit()), {}, stage};
    }
    DrawState state = StateAbove(*parent);
    Transform place = parent->LocalToParent();
    place.origin += state.childOffset;
    state = state.Within(place, parent->DetailScale());
    for (const auto& component : parent->Components()) {
        if (component->IsEnabled()) component->Style(state);
    }
    return state;
}

}  // namespace tilewyrm
