/*
 * Edits a text from keyboard signals while the node holds the keyboard's focus, which is the only
 * record that an edit is going on. Changes to the committed text go through SetText, which
 * filters, cuts and shows it; an input method's draft is kept apart and only displayed. Ending the
 * edit drops the draft and emits the text. Load must come first, since it sets the label and the
 * caret that the rest uses.
 */
#include "engine/ui/InputField.h"

#include <cmath>

#include "engine/core/Utf8.h"
#include "engine/input/Keyboard.h"
#include "engine/input/Pointer.h"
#include "engine/layout/Props.h"
#include "engine/text/Clusters.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace tilewyrm {
namespace {

constexpr int kDefaultLimit = 500;
constexpr float kCaretWidth = 4;
constexpr double kBlinkSeconds = 1.1;

}  // namespace

void InputField::SetText(std::string_view value) {
    // The value may be a view of the text itself, as it is from EndEdit, so it is decoded into a
    // copy before the text is written.
    std::u32string characters = DecodeUtf8(value);
    std::erase_if(characters, [&](char32_t c) { return IsControl(c) && !(multiline && c == '\n'); });
    // The limit counts what a reader sees as one character, so a letter keeps its marks and an emoji its parts.
    text = FirstClusters(EncodeUtf8(characters), limit, byteLimit);
    composition.clear();
    Show();
}

bool InputField::IsEditing() const {
    return Keyboard::Instance().focus.Get() == &GetNode();
}

void InputField::BeginEdit() {
    Keyboard::Instance().focus = GetNode();
}

void InputField::EndEdit() {
    if (!IsEditing()) return;
    // The focus goes first, so that a handler which disables the field or ends the edit again
    // returns above and causes no second signal.
    Keyboard::Instance().focus = {};
    SetText(text);
    ended.Emit(text);
}

void InputField::Load(const Props& props) {
    label = props.RequiredLink<Text>("text");
    placeholder = props.Link<Node>("placeholder");
    limit = props.Integer("limit", kDefaultLimit);
    multiline = props.Flag("multiline");
    password = props.Flag("password");
    caret = &label->GetNode().CreateChild("caret");
    caret->Add<Image>().SetColor(label->GetColor());
    caret->SetActive(false);
    Show();
}

void InputField::Awake() {
    auto& keyboard = Keyboard::Instance();
    auto& pointer = Pointer::Instance();
    // While a draft is open, backspace and return are not handled here, or they would change the
    // committed text behind it.
    const auto keys = keyboard.keyPressed.Connect([this](const std::string& key) {
        if (IsEditing() && composition.empty()) HandleKey(key);
    });
    const auto typing = keyboard.textTyped.Connect([this](const std::string& typed) {
        if (IsEditing()) Type(typed);
    });
    const auto composing = keyboard.composing.Connect([this](const std::string& draft) {
        if (!IsEditing()) return;
        composition = draft;
        Show();
    });
    // A press inside the field keeps the focus; one elsewhere, or on nothing, ends the edit.
    const auto presses = pointer.pressing.Connect([this](const Node* hit) {
        if (!hit || !hit->IsWithin(GetNode())) EndEdit();
    });
    // The handlers capture this field, so OnDestroy runs this to keep the signals from calling
    // into a destroyed one.
    stopListening = [=, &keyboard, &pointer] {
        keyboard.keyPressed.Disconnect(keys);
        keyboard.textTyped.Disconnect(typing);
        keyboard.composing.Disconnect(composing);
        pointer.pressing.Disconnect(presses);
    };
}

void InputField::OnDestroy() {
    stopListening();
}

void InputField::Type(const std::string& typed) {
    // With a byte limit of 2, "e" and a two-byte accent form one cluster of three bytes. The cut
    // leaves nothing, which does not start with "e", so "e" is put back.
    const std::string before = text;
    SetText(text + typed);
    // A mark, a tone or a joiner joins the cluster before it, and the limit would drop the cluster that it takes past
    // the bytes: the keystroke goes instead, and what was typed before it stays.
    if (!text.starts_with(before)) SetText(before);
}

void InputField::HandleKey(const std::string& key) {
    if (key == "backspace") {
        if (!text.empty()) SetText(WithoutLastCluster(text));
    } else if (key == "return" && multiline) {
        SetText(text + "\n");
    } else if (key == "return" || key == "escape") {
        EndEdit();
    }
}

void InputField::LateUpdate() {
    // Lit for the first 0.55 of every 1.1 seconds.
    caret->SetActive(IsEditing() && std::fmod(Time::Now(), kBlinkSeconds) < kBlinkSeconds / 2);
    if (!caret->IsActiveSelf()) return;
    const TextLayout& layout = label->GetLayout();
    caret->SetSize({kCaretWidth, layout.size});
    caret->SetLocalPosition(layout.end + Vec2(kCaretWidth, 0));
}

void InputField::Show() {
    const std::string typed = text + composition;
    // A password shows one bullet for each cluster, so a letter with its accent counts once.
    label->SetText(password ? EncodeUtf8(std::u32string(ClusterCount(typed), U'•')) : typed);
    // Asks the label and not the text, so that a draft hides the placeholder too.
    if (placeholder) placeholder->SetActive(label->GetText().empty());
}

}  // namespace tilewyrm
