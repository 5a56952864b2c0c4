#include "framework/extras/effects/EffectManager.h"

#include "engine/input/Input.h"
#include "engine/input/Pointer.h"
#include "engine/layout/Layout.h"
#include "engine/layout/Props.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "framework/extras/effects/PlayOnGo.h"

namespace tilewyrm {
namespace {

constexpr std::string_view kLeftArrow = "UI-arrow-left";
constexpr std::string_view kRightArrow = "UI-arrow-right";

}  // namespace

void EffectManager::Load(const Props& props) {
    text_fx_name = props.RequiredLink<Text>("text_fx_name");
    effects = props.Links<Node>("effects");
    index_fx = props.Integer("index_fx");
    if (index_fx < 0 || index_fx >= std::ssize(effects)) throw Error("\"effects\" has no entry {}", index_fx);
}

void EffectManager::Update() {
    if (Input::PointerWentDown()) OnPress();
    if (Input::KeyWentDown("z") || Input::KeyWentDown("left")) Leaf(Scene::Instance().Find(kLeftArrow), -1);
    if (Input::KeyWentDown("x") || Input::KeyWentDown("right")) Leaf(Scene::Instance().Find(kRightArrow), 1);
    if (Input::KeyWentDown("space")) SetOff(Vec2(0));
}

void EffectManager::OnPress() {
    ray = {Pointer::Instance().Position()};
    ray_cast_hit = Physics::Raycast(ray);
    Node* hit = ray_cast_hit.node.Get();
    if (!hit) return;
    if (hit->Name() == "BG") SetOff(ray.origin);
    if (hit->Name() == kRightArrow) Leaf(hit, 1);
    if (hit->Name() == kLeftArrow) Leaf(hit, -1);
    if (hit->Name() == "Instructions") hit->Destroy();
}

void EffectManager::Leaf(const Node* arrow, int step) {
    if (arrow) SendMessage(*arrow, PlayOnGo::kMessage);
    const int count = static_cast<int>(effects.size());
    index_fx = (index_fx + step + count) % count;
    ShowName();
}

void EffectManager::SetOff(Vec2 world) const {
    const Node& pattern = *effects[index_fx];
    Node& effect = Layout::Copy(pattern, *pattern.Parent());
    effect.SetPosition(world);
    effect.SetRotation(0);
    effect.SetActive(true);
}

void EffectManager::ShowName() {
    text_fx_name->SetText(fmt::format("[{}] {}", index_fx + 1, effects[index_fx]->Name()));
}

}  // namespace tilewyrm
