#include "app/extras/Gallery.h"

#include "app/extras/Exhibits.h"
#include "engine/layout/Layout.h"
#include "engine/ui/Button.h"
#include "framework/hub/UIMain.h"
#include "framework/panels/UIController.h"

namespace tilewyrm {

void Gallery::Start() {
    page = Bind<Node>("page");
    tabs = Bind<Node>("page/tabs")->GetAllInChildren<Button>();
    for (Button* tab : tabs) tab->OnClick([this, tab] { Show(*tab); });
    Show(*tabs.at(0));
}

// The older level screens need the real hub and a real level, which lie on the canvas below this one. The page makes
// way for the level, and stands in for the hub.
void Gallery::Update() {
    if (auto* hub = UIMain::Find()) hub->SetActive(false);
    page->SetActive(!UIController::Instance().IsLoaded(UIPanelType::UILevel));
}

void Gallery::Show(const Button& tab) {
    for (Button* each : tabs) each->SetInteractable(each != &tab);
    if (exhibit) exhibit->DestroyImmediate();
    exhibit = Layout::Instantiate("UIPrefab/Gallery/" + tab.GetNode().Name(), *page->Bind<Node>("frame"));
    WireExhibit(tab.GetNode().Name(), *exhibit->Bind<Node>("stage"));
}

}  // namespace tilewyrm
