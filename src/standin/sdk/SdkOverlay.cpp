/*
 * Queues prompts and shows the first one until a button answers it, then moves on to the next or
 * hides the overlay.
 */
#include "standin/sdk/SdkOverlay.h"

#include <algorithm>
#include <boost/describe/enum_from_string.hpp>

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shop/store/pricetable.h"

namespace tilewyrm {
namespace {

void ShowOnly(SdkPrompt::Kind shown, const Node& parent) {
    for (Node* child : parent.Children()) {
        SdkPrompt::Kind kind{};
        // A child named after a kind is switched as a whole and not searched; other children stay
        // as they are and are searched for such names further down.
        if (boost::describe::enum_from_string(child->Name().c_str(), kind)) {
            child->SetActive(kind == shown);
        } else {
            ShowOnly(shown, *child);
        }
    }
}

}  // namespace

void SdkOverlay::Load(const Props& /*props*/) {
    Bind<Button>("btnOk")->OnClick([this] { Answer(true); });
    Bind<Button>("btnCancel")->OnClick([this] { Answer(false); });
}

void SdkOverlay::Show(SdkPrompt prompt) {
    prompts.push_back(std::move(prompt));
    ShowFirst();
}

void SdkOverlay::ShowFirst() {
    SetActive(!prompts.empty());
    if (prompts.empty()) return;
    const SdkPrompt& prompt = prompts.front();
    ShowOnly(prompt.kind, GetNode());
    if (prompt.kind == SdkPrompt::Kind::Payment) ShowProduct(prompt.productId);
}

void SdkOverlay::ShowProduct(const std::string& storeId) const {
    const auto& products = pricetable::list();
    const auto product = std::ranges::find(products, storeId, &Class_pricetable::itemID);
    const bool known = product != products.end();
    // A product's picture is named after the last word of its store id.
    const std::string picture = known ? "Image/Shop/" + storeId.substr(storeId.rfind('.') + 1) : "Image/Icon/tabShop";
    Bind<Image>("Payment/picture")->SetSprite(picture);
    Bind<Text>("Payment/price")->SetText(known ? PriceText(*product) : storeId);
}

void SdkOverlay::Answer(bool accepted) {
    // Taken off the queue before it is answered, so a prompt raised by the answer finds the queue
    // already moved on.
    const SdkPrompt prompt = std::move(prompts.front());
    prompts.pop_front();
    ShowFirst();
    prompt.answer(accepted);
}

}  // namespace tilewyrm
