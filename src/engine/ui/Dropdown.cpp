/*
 * Unfolding builds a full-stage blocker and one copy of the item for each option, and folding
 * destroys them all. The list node itself is kept and only switched on and off. Picking folds
 * first, then updates the caption and tells the listeners.
 */
#include "engine/ui/Dropdown.h"

#include "engine/layout/Layout.h"
#include "engine/layout/Props.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Text.h"

namespace tilewyrm {

void Dropdown::SetOptions(std::vector<std::string> texts) {
    options = std::move(texts);
    // The index is kept and its caption looked up anew; one outside the new options shows an empty
    // caption.
    SetValueWithoutNotify(value);
}

void Dropdown::SetValueWithoutNotify(int index) {
    value = index;
    caption->SetText(index >= 0 && index < std::ssize(options) ? options[index] : "");
}

void Dropdown::Load(const Props& props) {
    Button::Load(props);
    caption = props.RequiredLink<Text>("caption");
    list = props.RequiredLink<Node>("list");
    item = props.RequiredLink<Button>("item");
}

void Dropdown::Activate() {
    // Comes first, so click listeners run with the rows already built.
    Unfold();
    Button::Activate();
}

void Dropdown::OnDisable() {
    Button::OnDisable();
    Fold();
}

void Dropdown::Unfold() {
    // Clears the rows of an earlier unfolding, which would otherwise appear twice.
    Fold();
    // A tap beside the list folds it and does nothing else.
    Node& blocker = GetNode().CreateChild("blocker");
    // Twice the largest stage, so that it still reaches every edge when the dropdown is off
    // centre.
    blocker.SetSize(2.f * Screen::kLargestSize);
    blocker.Add<Button>().OnClick([this] { Fold(); });
    unfolded.emplace_back(blocker);

    for (int i = 0; i < std::ssize(options); ++i) {
        Button& choice = Layout::Copy(*item, *item->GetNode().Parent());
        choice.GetNode().SetName(std::to_string(i));
        choice.Bind<Text>("label")->SetText(options[i]);
        choice.Bind<Node>("check")->SetActive(i == value);
        choice.OnClick([this, i] { Pick(i); });
        choice.SetActive(true);
        unfolded.emplace_back(choice.GetNode());
    }
    list->SetActive(true);
    list->SetAsLastSibling();
    GetNode().SetAsLastSibling();
}

void Dropdown::Fold() {
    list->SetActive(false);
    // The member is emptied before anything is destroyed, so a Fold set off meanwhile finds
    // nothing to do.
    for (const auto& made : std::exchange(unfolded, {})) {
        if (made) made->Destroy();
    }
}

void Dropdown::Pick(int index) {
    Fold();
    // Picking the current option just folds the list.
    if (index == value) return;
    SetValueWithoutNotify(index);
    changed.Emit(index);
}

}  // namespace tilewyrm
