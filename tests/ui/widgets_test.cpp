#include "engine/director.h"
#include "tests/support/bare_stage.h"
#include "ui/widgets/countdown.h"
#include "ui/widgets/dt_cursor_text_field.h"
#include "ui/widgets/gauge.h"
#include "ui/widgets/my_rect_layer.h"
#include "ui/widgets/paged_layer.h"
#include "ui/widgets/request_queue.h"
#include "ui/widgets/tab_bar.h"

namespace bxxl {
namespace {

using testing::ElementsAre;

class Widgets : public BareStage {
protected:
    static constexpr Rect Viewport{100, 100, 400, 300};

    // Twenty rows of 100, each with a button that notes its index.
    template <class List>
    List& listOfTwenty() {
        const auto list = stage().add<List>(Viewport);
        list->setRows(20, 100, [this](View& row, size_t index) {
            ++rowsBuilt;
            row.addTextButton(fmt::format("行{}.", index), {200, 50}, [this, index] { pressed.push_back(index); });
        });
        return *list;
    }

    std::vector<size_t> pressed;
    int rowsBuilt = 0;
};

TEST_F(Widgets, AListClipsScrollsAndSpringsBack) {
    MyRectLayer& list = listOfTwenty<MyRectLayer>();
    EXPECT_EQ(rowsBuilt, 3);
    EXPECT_FALSE(player.sees("行3."));
    player.tap({300, 50});  // where the fourth row would be

    player.drag({300, 150}, {300, 390});  // begins on a button
    EXPECT_TRUE(pressed.empty());
    EXPECT_FALSE(player.sees("行0."));
    player.tap("行4.");
    EXPECT_THAT(pressed, ElementsAre(4));

    player.drag({300, 110}, {300, 0});
    player.drag({300, 390}, {300, 0});
    player.run(0.4f);
    EXPECT_EQ(list.offset(), 0);

    list.scrollToEnd();
    player.drag({300, 150}, {300, 390});
    player.run(0.4f);
    EXPECT_EQ(list.offset(), 1700);
}

TEST_F(Widgets, AHardListNeverLeavesItsRange) {
    MyRectLayer& list = listOfTwenty<RectLayer>();
    list.onScrolled = [&] { EXPECT_GE(list.offset(), 0); };
    player.drag({300, 390}, {300, 110});
    EXPECT_EQ(list.offset(), 0);
}

TEST_F(Widgets, RemovingARowMovesTheOthersUpAcrossColumns) {
    const auto list = stage().add<MyRectLayer>(Viewport);
    list->setColumns(2, 200);
    View& first = list->addRow(100);
    list->addRow(100);
    View& third = list->addRow(100);
    EXPECT_EQ(third.position(), (Point{0, -200}));
    list->removeRow(first);
    EXPECT_EQ(third.position(), (Point{200, -100}));
    EXPECT_EQ(list->totalHeight(), 100);
}

TEST_F(Widgets, OnlyALongSwipeTurnsThePageAndNeverPastTheEnds) {
    const auto pages = stage().add<PagedLayer>(Rect{50, 50, 860, 500});
    pages->setItemCount(16, 15);
    pages->content().addLabel("第二页", pages->onPage(1, ScreenCenter));
    for (const auto& [travel, page] : {std::pair{300, 0u}, {-240, 0u}, {-300, 1u}, {-300, 1u}, {300, 0u}, {-300, 1u}}) {
        player.drag({480, 300}, {480.0 + travel, 300});
        player.run(0.4f);
        EXPECT_EQ(pages->page(), page) << travel;
    }
    EXPECT_EQ(player.find("第二页"), ScreenCenter);
    pages->setItemCount(15, 15);
    EXPECT_FALSE(player.sees("第二页"));
}

TEST_F(Widgets, PressingTheShownTabDoesNothing) {
    const auto tabs = stage().add<TabBar>([this](size_t tab) { pressed.push_back(tab); });
    tabs->addTab(Pictures::standard(), {200, 300}, {.caption = "甲"});
    tabs->addTab(Pictures::standard(), {500, 300}, {.caption = "乙"});
    for (const char* caption : {"乙", "乙", "甲"}) player.tap(caption);
    EXPECT_THAT(pressed, ElementsAre(1, 0));
}

TEST_F(Widgets, ACountdownRunsOnWhileItsScreenIsAway) {
    std::string shown;
    int finished = 0;
    stage().add<Countdown>([&](int64_t left) { shown = formatCountdown(left); }, [&] { ++finished; })->start(3);
    screens().detach(ScreenId::Title);
    player.run(1.5f);
    stage();
    player.run(0.1f);
    EXPECT_EQ(shown, "00:00:02");
    player.run(5);
    EXPECT_EQ(shown, "00:00:00");
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(formatCountdown(360'061), "100:01:01");
}

TEST_F(Widgets, AGaugeStaysBetweenEmptyAndFull) {
    const auto gauge = stage().add<Gauge>("Common/button_normal.png");
    const float full = gauge->size().width;
    for (const auto& [value, maximum, width] :
         {std::tuple{1, 2, std::floor(full / 2)}, {9, 2, full}, {-1, 2, 0.f}, {5, 0, 0.f}}) {
        gauge->setValue(value, maximum);
        EXPECT_EQ(gauge->size().width, width) << value << "/" << maximum;
    }
}

TEST_F(Widgets, APasswordIsLimitedInBytesAndNeitherShownNorLogged) {
    const auto field = addTextField(stage(), Rect{100, 100, 300, 40}, FieldStyle{.limitBytes = 9, .password = true});
    player.tap({200, 120});
    player.type("secret");
    player.type("密码");  // one byte too many, so refused whole
    player.type("密");
    EXPECT_EQ(field->getString(), "secret密");
    EXPECT_TRUE(player.sees("*********"));
    player.type("\b");
    EXPECT_EQ(field->getString(), "secret");
    EXPECT_FALSE(log.contains("secret"));

    player.tap({700, 500});
    EXPECT_FALSE(engine::director().typeText("x"));
}

TEST(RequestQueue, AsksOncePerTickAndAgainWhenUnanswered) {
    std::vector<int32_t> asked;
    RequestQueue queue([&](int32_t id) { asked.push_back(id); }, RequestQueue::Pace::OnePerTick, 2);
    for (const int32_t id : {7, 8, 7}) queue.push(id);
    queue.tick();
    queue.tick();
    queue.answered(8);
    queue.tick();
    EXPECT_THAT(asked, ElementsAre(7, 8));
    queue.tick();
    EXPECT_THAT(asked, ElementsAre(7, 8, 7));
}

}  // namespace
}  // namespace bxxl
