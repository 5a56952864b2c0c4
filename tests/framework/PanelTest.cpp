/*
 * Runs the panel system inside a started game: the fixture's constructor calls Start, then a test
 * opens, closes or removes panels through the UIController singleton and lets time pass with Wait
 * before it looks. Where the order of hooks or the state of an animation matters, a Probe panel is
 * built from layout text and put into the panel list by hand. Probe appends a word per hook to a
 * string, so a whole lifecycle is compared as one line of text. Other tests read the screens by
 * name, or the save file on the disk.
 */
#include "engine/layout/ComponentRegistry.h"
#include "engine/layout/Layout.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/events/EventManager.h"
#include "framework/panels/UIBase.h"
#include "framework/panels/UIController.h"
#include "support/GameTest.h"

namespace tilewyrm {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

/// A screen that writes down its hooks.
struct Probe final : UIBase {
    void OnCreateUI() override { calls += "create "; }
    void OnOpenUI() override { calls += "open "; }
    void UIInit() override { calls += "init "; }
    void Refresh() override { calls += "refresh "; }
    void OnCloseUI() override { calls += "close "; }

    // Empties the log as it returns it, so an expectation sees just the hooks since the one
    // before.
    std::string Calls() { return std::exchange(calls, ""); }
    std::string calls;
};

class PanelTest : public GameTest {
protected:
    static constexpr UIPanelType kProbe = UIPanelType::UISpin;

    PanelTest() { Start(); }

    static UIController& Ui() { return UIController::Instance(); }

    static Probe& AddProbe(std::string_view open, std::string_view close) {
        ComponentRegistry::Instance().Add<Probe>("Probe");
        const auto layout =
            fmt::format(R"({{"name": "Probe", "Probe": {{"open": "{}", "close": "{}"}}}})", open, close);
        Node& node = Layout::InstantiateText(layout, "probe", UIController::UICanvas());
        // LoadPanel now finds the probe under this type and shows this very node.
        Ui().PanelList[kProbe] = node;
        return *node.Get<Probe>();
    }
};

TEST_F(PanelTest, AClosedPanelStaysLoadedAndIsOpenedOnlyOnce) {
    Probe& probe = AddProbe("PopIn", "None");
    EXPECT_EQ(probe.Calls(), "create init ");
    Wait(0.1);
    Ui().LoadPanel(kProbe);
    EXPECT_EQ(probe.Calls(), "open ");

    probe.DoCloseUI([&] { probe.calls += "callback "; });
    EventManager::SendMsg();
    Ui().LoadPanel(kProbe, UIType::Tips);
    Wait(0.1);
    // Neither create nor open comes again: the second load shows the node that closing had hidden.
    EXPECT_EQ(probe.Calls(), "close callback refresh init ");
    // Asking for UIType::Tips does not move a panel that is already loaded.
    EXPECT_EQ(probe.GetNode().Parent(), &UIController::UICanvas());

    Ui().RemovePanel(kProbe);
    EXPECT_EQ(probe.Calls(), "close ");
    EXPECT_EQ(Ui().GetUI<Probe>(kProbe), nullptr);
}

TEST_F(PanelTest, EveryAnimationEndsAtRestEvenWhenItIsCutShort) {
    for (const std::string kind : {"Pop", "Fade", "MoveUp", "MoveDown", "MoveLeft", "MoveRight"}) {
        SCOPED_TRACE(kind);
        Probe& probe = AddProbe(kind + "In", kind + "Out");
        const Node& node = probe.GetNode();
        const auto atRest = [&] {
            return node.Scale() == Vec2(1) && node.LocalPosition() == Vec2(0) && node.Get<CanvasGroup>()->Alpha() == 1;
        };
        int closed = 0;
        EXPECT_FALSE(atRest());
        Wait(0.1);
        probe.DoCloseUI([&] { ++closed; });
        Wait(0.1);
        // The closing is still under way here, so the load below has to interrupt it.
        EXPECT_EQ(closed, 0);

        Ui().LoadPanel(kProbe);
        Wait(0.3);
        EXPECT_TRUE(atRest() && node.IsActiveSelf()) << "opened again while it was closing";

        probe.DoCloseUI([&] { ++closed; });
        Wait(0.3);
        EXPECT_TRUE(atRest() && !node.IsActiveSelf());
        // The interrupted closing ran its callback too, and neither callback ran twice.
        EXPECT_EQ(closed, 2);
        Ui().RemovePanel(kProbe);
    }
}

TEST_F(PanelTest, RemovingAllKeepsTheHubAndAMissingLayoutRegistersNothing) {
    Ui().LoadPanel(UIPanelType::UINoConnect);
    EXPECT_THAT([] { Ui().LoadPanel(UIPanelType::UIAtlas); }, testing::ThrowsMessage<Error>(HasSubstr("UIAtlas.json")));
    // The hub and UINoConnect; the load that threw left no entry.
    EXPECT_EQ(Ui().PanelList.size(), 2u);
    Ui().RemoveAllPanel();
    EXPECT_THAT(Ui().PanelList, testing::ElementsAre(testing::Key(UIPanelType::UIMain)));
    EXPECT_THAT(Screens(), Not(Contains("UINoConnect")));
}

TEST_F(PanelTest, ToastsStandTogetherForThreeSeconds) {
    Ui().UITips("one");
    Ui().UITips("two");
    Wait(2.9);
    EXPECT_THAT(Screens(), Contains("FontText").Times(2));
    EXPECT_EQ(TextOf("FontText/FontText"), "two");
    Wait(0.2);
    EXPECT_THAT(Screens(), Not(Contains("FontText")));
}

TEST_F(PanelTest, TheSideBarsShowFromSevenInches) {
    Probe& probe = AddProbe("None", "None");
    // The diagonal is about 2203 pixels: 4.6 inches at 480 dpi, 13.8 at 160.
    for (const auto& [dpi, shown] : {std::pair{480.f, false}, {160.f, true}}) {
        Screen::Instance().Resize({1080, 1920}, dpi);
        probe.Adaptive();
        EXPECT_EQ(Shown("TipsCanvas/left"), shown);
    }
}

TEST_F(PanelTest, TheThrottledSaveWaitsOutASecond) {
    const auto save = data.Path() / "Data.txt";
    std::filesystem::remove(save);
    Ui().SavaLocalData();
    Wait(0.9);
    Ui().SavaLocalData();
    EXPECT_FALSE(exists(save));
    // The third call comes 2.1 seconds after the first and 1.2 after the second.
    Wait(1.2);
    Ui().SavaLocalData();
    EXPECT_TRUE(exists(save));
}

}  // namespace
}  // namespace tilewyrm
