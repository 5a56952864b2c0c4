#pragma once

#include "engine/ui/Button.h"

namespace tilewyrm {

class Text;

/// A button that shows one of several options and unfolds a list of them.
class Dropdown final : public Button {
public:
    void SetOptions(std::vector<std::string> texts);
    /// Listeners hear nothing of this.
    void SetValueWithoutNotify(int index);
    /// Called when the player picks another option.
    void OnValueChanged(std::function<void(int)> handler) { changed.Connect(std::move(handler)); }

    void Load(const Props& props) override;

private:
    void Activate() override;
    void OnDisable() override;
    void Unfold();
    void Fold();
    void Pick(int index);

    Signal<int> changed;
    std::vector<std::string> options;
    int value = 0;
    Text* caption = nullptr;
    Node* list = nullptr;
    Button* item = nullptr;
    /// What exists only while the list is unfolded.
    std::vector<Ref<Node>> unfolded;
};

}  // namespace tilewyrm
