/*
 * Lets five inputs choose part levels and shows the dragon that they make. `typed` follows each
 * input as its editing ends, and Confirm copies it to `partLvs`, from which the dragon is zoomed
 * and drawn.
 */
#include "arena/extras/UIOnlyDragon.h"

#include <algorithm>
#include <utility>

#include "arena/dragon/ItemDragon.h"
#include "engine/core/Numbers.h"
#include "engine/layout/Props.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"

namespace tilewyrm {
namespace {

// Text that is no whole number gives 1, and so does a number too large for an int. Others are held
// to the valid levels: 45 gives 30.
int TypedLevel(std::string_view text) {
    const auto number = ParseWholeNumber(text);
    return number && std::in_range<int>(*number) ? std::clamp(static_cast<int>(*number), 1, kMaxPartLevel) : 1;
}

/// From 4 for the smallest body down to 1.1 for the largest.
float Magnification(int bodyLevel) {
    // The cast comes first because a whole-number division would give 0 at every level. Level 16
    // gives (-0.5 + 1) * 3 + 1 = 2.5.
    return (static_cast<float>(bodyLevel - 1) / -kMaxPartLevel + 1) * 3 + 1;
}

}  // namespace

void UIOnlyDragon::Load(const Props& props) {
    itemDragon = props.RequiredLink<ItemDragon>("itemDragon");
    UIBase::Load(props);
}

void UIOnlyDragon::OnCreateUI() {
    inputs = {Bind<InputField>("BG/inputAtk"), Bind<InputField>("BG/inputDef"), Bind<InputField>("BG/inputHp"),
              Bind<InputField>("BG/inputAgi"), Bind<InputField>("BG/inputLuk")};
    btnConfirm = Bind<Button>("btnConfirm");
}

void UIOnlyDragon::OnOpenUI() {
    for (size_t part = 0; part < inputs.size(); ++part) {
        inputs[part]->OnEndEdit([this, part](const std::string& text) {
            typed[part] = TypedLevel(text);
            // Writes the corrected level back, so the input shows what Confirm will use.
            inputs[part]->SetText(std::to_string(typed[part]));
        });
    }
    btnConfirm->OnClick([this] { Confirm(); });
}

void UIOnlyDragon::UIInit() {
    // What was typed and not confirmed is forgotten, so that Confirm always draws what the inputs show.
    typed = partLvs;
    for (size_t part = 0; part < inputs.size(); ++part) inputs[part]->SetText(std::to_string(partLvs[part]));
}

void UIOnlyDragon::Confirm() {
    partLvs = typed;
    itemDragon->GetNode().SetScale(Magnification(partLvs[BodyPart::Body]));
    itemDragon->SetPartLvs(partLvs);
}

}  // namespace tilewyrm
