/*
 * Runs a toast from build to removal. The text is set straight after the layout is built, and the
 * tweens start together only on the first frame.
 */
#include "framework/panels/FontText.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/TweenAnimation.h"
#include "engine/ui/WidgetTweens.h"

namespace tilewyrm {
namespace {

constexpr float kSeconds = 3;
constexpr float kLastAlpha = 0.1f;
constexpr float kRise = 200;

}  // namespace

void FontText::OnCreateUI() {
    m_FontText = Bind<Text>("FontText");
    doAni = GetNode().Get<TweenAnimation>();
}

void FontText::SetInfo(std::string st) {
    m_FontText->SetText(std::move(st));
}

void FontText::OnOpenUI() {
    Node& toast = GetNode();
    // The fade comes late, so that there is time to read.
    Tweens::Fade(*m_FontText, kLastAlpha, kSeconds).SetEase(Ease::InQuart);
    Tweens::Fade(*Bind<Image>("."), kLastAlpha, kSeconds).SetEase(Ease::InQuart);
    // The rise is measured from the node's place at that moment, and its end destroys the whole
    // toast.
    Tweens::MoveY(toast, toast.Position().y + kRise, kSeconds).OnComplete([&toast] { toast.Destroy(); });
}

}  // namespace tilewyrm
