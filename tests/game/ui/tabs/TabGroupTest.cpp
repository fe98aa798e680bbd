/*
 * Checks which tab and panel a tab group shows after clicks, next and previous steps, and a panel
 * closing by itself. Make builds a group of three tabs and three panels from JSON and steps one
 * frame so that it starts. State then sums up the result as two triples, panels first, which
 * should agree whenever the group is consistent. The flag given to Make decides whether the group
 * may be left with no tab selected.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/UiImage.h"
#include "game/ui/UiStage.h"
#include "game/ui/tabs/TabButton.h"
#include "game/ui/tabs/TabGroup.h"
#include "game/ui/tabs/TabGroupElement.h"

namespace {

// Three tabs over three panels; the panels' roots are the children "Panel0".."Panel2".
struct Tabs : ::testing::Test {
  gametest::UiStage stage;
  engine::GameObject* group = nullptr;

  game::TabGroup& Make(bool canBeInactive) {
    std::string buttons, elements, children;
    // Each round adds a tab and an element to the children and their ids to the two lists, in the
    // same order, so tab i belongs to element i. A comma goes before all but the first, which
    // keeps the JSON valid.
    for (int i = 0; i < 3; ++i) {
      const std::string n = std::to_string(i);
      buttons += (i ? ", " : "") + std::string("\"tab") + n + "\"";
      elements += (i ? ", " : "") + std::string("\"element") + n + "\"";
      children += (i ? ", " : "") + std::string(R"({"name": "Tab)") + n + R"(", "components": [{"class": "UiImage"},
          {"class": "TabButton", "id": "tab)" + n + R"("}]},
        {"name": "Element)" + n + R"(", "components": [{"class": "TabGroupElement", "id": "element)" + n +
                  R"(", "fields": {"_root": {"class": "TransformRoot", "fields": {"_root": "panel)" + n + R"("}}}}],
         "children": [{"name": "Panel)" + n + R"(", "id": "panel)" + n + R"("}]})";
    }
    group = &stage.Spawn("UI/Tabs", R"({"name": "Group", "components": [{"class": "TabGroup", "fields": {
        "_tabButtons": [)" + buttons + R"(], "_elements": [)" + elements +
                                           R"(], "_tabIdleColor": "#FFFFFF", "_tabActiveColor": "#FF0000",
        "_isCanBeInactive": )" + (canBeInactive ? "true" : "false") + R"(}}], "children": [)" + children + "]}");
    // The frame lets the group start; with `canBeInactive` false it selects the first tab here.
    stage.Step();
    return *group->GetComponent<game::TabGroup>();
  }
  game::TabButton& Tab(int i) { return *group->Find("Tab" + std::to_string(i))->GetComponent<game::TabButton>(); }
  // Calls the tab's handler directly, so no pointer, layout or frame is needed and the result can
  // be read at once.
  void Click(int i) { Tab(i).OnPointerClick(engine::PointerEventData{}); }
  // Which panels show, and which tabs are selected, as "100/100".
  std::string State() {
    std::string panels, tabs;
    for (int i = 0; i < 3; ++i) {
      panels += group->Find("Panel" + std::to_string(i))->ActiveSelf() ? '1' : '0';
      tabs += Tab(i).IsSelected() ? '1' : '0';
    }
    return panels + "/" + tabs;
  }
  // Green tells the two colours apart: it is 0 in the active #FF0000 and 1 in the idle #FFFFFF.
  bool Red(int i) { return Tab(i).gameObject().GetComponent<engine::UiImage>()->GetColor().g < 0.5f; }
};

TEST_F(Tabs, AGroupThatMayNotBeInactiveStartsOnTheFirstTabAndKeepsOneSelected) {
  Make(false);
  EXPECT_EQ(State(), "100/100");
  EXPECT_TRUE(Red(0));
  EXPECT_FALSE(Red(1));
  Click(2);
  EXPECT_EQ(State(), "001/001");
  EXPECT_TRUE(Red(2));
  EXPECT_FALSE(Red(0)) << "back to the idle colour";
  Click(2);
  EXPECT_EQ(State(), "001/001") << "the active tab stays";
}

// From tab 0 the steps go to 1, 2 and round to 0; one step back from there lands on 2.
TEST_F(Tabs, NextAndPreviousWrapRound) {
  game::TabGroup& tabs = Make(false);
  tabs.ShowNextTab();
  EXPECT_EQ(State(), "010/010");
  tabs.ShowNextTab();
  tabs.ShowNextTab();
  EXPECT_EQ(State(), "100/100") << "after the last, the first";
  tabs.ShowPreviousTab();
  EXPECT_EQ(State(), "001/001") << "before the first, the last";
}

// A group that may be inactive: clicking the active tab closes its panel, leaving no tab.
TEST_F(Tabs, AGroupThatMayBeInactiveClosesThePanelOfTheActiveTabWhenClickedAgain) {
  game::TabGroup& tabs = Make(true);
  Click(1);
  EXPECT_EQ(State(), "010/010");
  Click(1);
  EXPECT_EQ(State(), "000/000");
  // Besides hiding the panel, the group must forget its active tab and give it back the idle
  // colour.
  EXPECT_EQ(tabs.ActiveTab(), nullptr);
  EXPECT_FALSE(Red(1));
  tabs.ShowPreviousTab();
  EXPECT_EQ(State(), "001/001") << "with none active, the previous is the last";
}

// The group is told of a closed panel through OnPanelClosed, which clears the selection only if
// the panel is the active tab's.
TEST_F(Tabs, APanelThatClosedByItselfLeavesItsTabUnselected) {
  game::TabGroup& tabs = Make(true);
  Click(0);
  // Tab 0 is active, so news of Element1 must change nothing.
  tabs.OnPanelClosed(*group->Find("Element1")->GetComponent<game::TabGroupElement>());
  EXPECT_EQ(tabs.ActiveTab(), &Tab(0)) << "another tab's panel";
  tabs.OnPanelClosed(*group->Find("Element0")->GetComponent<game::TabGroupElement>());
  EXPECT_EQ(tabs.ActiveTab(), nullptr);
  EXPECT_FALSE(Tab(0).IsSelected());
}

}  // namespace
