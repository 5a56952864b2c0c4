#pragma once

#include "engine/input/PointerListener.h"

namespace tilewyrm {

class Text;

/// A box that the player types into after tapping it. Typing adds at the end and erases from there, a cluster at a
/// time.
class InputField final : public Component, public PointerListener {
public:
    const std::string& GetText() const { return text; }
    /// Cut to the field's limit of grapheme clusters, and of bytes, and without line breaks unless it is multi-line.
    void SetText(std::string_view value);
    /// Takes no cluster past this many bytes of UTF-8, for a text that is stored where its length is bound.
    void SetByteLimit(size_t bytes) { byteLimit = bytes; }
    void OnEndEdit(std::function<void(const std::string&)> handler) { ended.Connect(std::move(handler)); }

    void BeginEdit();
    void EndEdit();

    void Load(const Props& props) override;

private:
    void Awake() override;
    void LateUpdate() override;
    void OnDisable() override { EndEdit(); }
    void OnDestroy() override;
    void OnPointerClick(const PointerEvent&) override { BeginEdit(); }

    bool IsEditing() const;
    /// Adds what was typed, as far as the limits take it.
    void Type(const std::string& typed);
    void HandleKey(const std::string& key);
    void Show();

    Signal<const std::string&> ended;
    std::string text;
    /// What an input method is still working on.
    std::string composition;
    int limit = 0;
    size_t byteLimit = std::string::npos;
    bool multiline = false;
    bool password = false;
    Text* label = nullptr;
    Node* placeholder = nullptr;
    Node* caret = nullptr;
    Action stopListening;
};

}  // namespace tilewyrm
