#include "framework/settings/UIAvatar.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "framework/events/EventManager.h"
#include "framework/manager/GameManager.h"
#include "framework/record/DataManager.h"
#include "framework/record/RecordBounds.h"
#include "framework/settings/Avatars.h"
#include "framework/settings/PlayerName.h"
#include "server/Network.h"

namespace tilewyrm {
namespace {

constexpr char kUnnamed[] = "My Name";

}  // namespace

void UIAvatar::OnCreateUI() {
    btnClose = Bind<Button>("BG/btnClose");
    btnIcons = Bind<Node>("BG/trsIconGrid")->GetAllInChildren<Button>();
    for (int number = 1; const Button* icon : btnIcons) {
        icon->Bind<Image>(".")->SetSprite(AvatarSprite(number++));
        imgSelects.push_back(icon->Bind<Image>("imgSelect"));
    }
    imgHead = Bind<Image>("BG/bgHead/imgHead");
    txtName = Bind<Text>("BG/txtName");
    inputName = Bind<InputField>("BG/inputName");
    // A cluster may be long (a family of four is 25 bytes), and a name past its bound would spoil the cloud copy.
    inputName->SetByteLimit(kMostNameBytes);
    btnOk = Bind<Button>("BG/btnOk");
}

void UIAvatar::OnOpenUI() {
    for (int i = 0; i < std::ssize(btnIcons); ++i) btnIcons[i]->OnClick([this, i] { Pick(i); });
    btnClose->OnClick([this] { DoCloseUI(); });
    btnOk->OnClick([this] { Confirm(); });
}

void UIAvatar::UIInit() {
    Refresh();
    JoinRefreshList(UIPanelType::UIAvatar);
}

void UIAvatar::Refresh() {
    imgHead->SetSprite(AvatarSprite(Player().icon));
    txtName->SetText(IsEmptyName(Player().name) ? kUnnamed : OneLineName(Player().name));
}

void UIAvatar::Pick(int index) {
    Player().icon = index + 1;
    for (int i = 0; i < std::ssize(imgSelects); ++i) imgSelects[i]->SetActive(i == index);
    // The settings screen below shows the avatar too.
    EventManager::SendMsg();
}

void UIAvatar::Confirm() {
    const std::string name = inputName->GetText();
    // A name that shows nothing is no name, and is refused as an empty field is.
    if (IsEmptyName(name)) {
        GameManager::instance().SavaData();
        DoCloseUI();
        return;
    }
    OrbenoFW::Network::instance().SetNickname(name, [screen = Ref(this), name](bool accepted, const Json&) {
        if (!accepted) {
            if (screen) screen->inputName->SetText("");
            return;
        }
        Player().name = name;
        GameManager::instance().SavaData();
        EventManager::SendMsg();
        if (screen && screen->IsActiveAndEnabled()) screen->DoCloseUI();
    });
}

}  // namespace tilewyrm
