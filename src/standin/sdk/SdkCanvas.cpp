/*
 * Connects the SDK's signals to a canvas under the scene root, which each prompt or banner change
 * fetches through TopCanvas and so brings to the front.
 */
#include "standin/sdk/SdkCanvas.h"

#include "engine/layout/Layout.h"
#include "engine/scene/Scene.h"
#include "standin/sdk/DesktopSdk.h"
#include "standin/sdk/SdkOverlay.h"

namespace tilewyrm {
namespace {

/// Built on first use, and brought in front of whatever has been loaded since.
Node& TopCanvas() {
    Node& root = Scene::Instance().Root();
    Node* canvas = root.Find("SdkCanvas");
    if (!canvas) {
        canvas = &Layout::Instantiate("UIPrefab/Sdk/SdkCanvas", root);
        canvas->KeepAcrossScenes();
    }
    canvas->SetAsLastSibling();
    return *canvas;
}

void PlaceBanner(BannerPlace place) {
    Node& banner = *TopCanvas().Bind<Node>("SdkBanner");
    const bool atBottom = place == BannerPlace::Bottom;
    const Vec2 edge(0.5f, atBottom ? 0 : 1);
    // The sign left by the last placement is dropped: a banner at -20 from the top goes to +20
    // from the bottom, and back again.
    const float inset = std::abs(banner.AnchoredPosition().y);
    banner.SetAnchors({edge, edge});
    banner.SetAnchoredPosition({0, atBottom ? inset : -inset});
    // Hiding also moves the banner to the top edge, unseen.
    banner.SetActive(place != BannerPlace::Hidden);
}

}  // namespace

void AttachSdkCanvas(DesktopSdk& sdk) {
    sdk.prompted.Connect([](const SdkPrompt& prompt) { TopCanvas().Bind<SdkOverlay>("SdkOverlay")->Show(prompt); });
    sdk.bannerMoved.Connect(PlaceBanner);
}

}  // namespace tilewyrm
