/*
 * Drives the widgets as a player would, with taps, drags, typed text and passing time on a bare
 * stage, and checks what is seen or what the callbacks noted. The tests share two fields of the
 * fixture: pressed, to which buttons and tabs add their index, and rowsBuilt, which counts a
 * list's rows as they are made. player.run gives springs, page turns and countdowns the seconds
 * they need before a check. Stage y grows upwards, so a drag upwards brings later rows into sight.
 * The request queue needs no stage, so its test ticks it by hand.
 */
#include "engine/director.h"
#include "tests/support/bare_stage.h"
#include "tests/support/scene_nodes.h"
#include "ui/widgets/countdown.h"
#include "ui/widgets/dt_cursor_text_field.h"
#include "ui/widgets/gauge.h"
#include "ui/widgets/my_rect_layer.h"
#include "ui/widgets/paged_layer.h"
#include "ui/widgets/rect_menu.h"
#include "ui/widgets/request_queue.h"
#include "ui/widgets/tab_bar.h"

namespace bxxl {
namespace {

using testing::ElementsAre;

class Widgets : public BareStage {
protected:
    // It spans x 100 to 500 and y 100 to 400, so three rows of 100 fill it: row 0 at y 300 to 400,
    // row 2 at y 100 to 200.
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
    // Rows are built as they come into sight: a viewport of 300 over rows of 100 needs 3 of the
    // 20.
    EXPECT_EQ(rowsBuilt, 3);
    EXPECT_FALSE(player.sees("行3."));
    player.tap({300, 50});  // where the fourth row would be

    // The list follows the finger from its first move; a move of 10 or less is a tap and leaves it there.
    player.drag({130, 150}, {130, 158});
    player.run(0.4f);
    EXPECT_EQ(list.offset(), 8);
    list.scrollTo(0);

    player.drag({300, 150}, {300, 390});  // begins on a button
    // Neither the tap below the viewport nor the button under the start of the drag may press.
    EXPECT_TRUE(pressed.empty());
    EXPECT_FALSE(player.sees("行0."));
    // The drag of 240 leaves rows 2 to 5 at least partly in sight, with the button of row 4 at y
    // 190.
    player.tap("行4.");
    EXPECT_THAT(pressed, ElementsAre(4));

    // Pulled down and let go, it comes back with its first rows in sight, not with them all under the viewport.
    player.drag({300, 110}, {300, 0});
    // The drag before this one took the offset from 240 to 130. This one, 390 long, goes on past
    // the first row, so there is something to spring back from.
    player.drag({300, 390}, {300, 0});
    player.run(0.4f);
    EXPECT_EQ(list.offset(), 0);
    player.tap("行0.");
    EXPECT_THAT(pressed, ElementsAre(4, 0));

    // Pulled down past 10 and brought back to 5 from the start: still a drag, so it springs back.
    player.drag({{300, 150}, {300, 110}, {300, 145}});
    player.run(0.4f);
    EXPECT_EQ(list.offset(), 0);

    // The end is 2000 of rows less 300 of viewport, 1700, and a pull of 240 beyond it must come
    // back there.
    list.scrollToEnd();
    player.drag({300, 150}, {300, 390});
    player.run(0.4f);
    EXPECT_EQ(list.offset(), 1700);
}

TEST_F(Widgets, AHardListNeverLeavesItsRange) {
    MyRectLayer& list = listOfTwenty<RectLayer>();
    // Checked at each scroll, because a list that overshot and sprang back would also end at 0.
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
    // Cells fill the two columns line by line, and positions are measured down from the top of the
    // list, so the third cell opens a second line at -200.
    EXPECT_EQ(third.position(), (Point{0, -200}));
    // Closing up moves the second cell to (0, -100) and the third to (200, -100), which leaves one
    // line of 100.
    list->removeRow(first, AfterRemoval::CloseUp);
    EXPECT_EQ(third.position(), (Point{200, -100}));
    EXPECT_EQ(list->totalHeight(), 100);
}

TEST_F(Widgets, APageTurnsAsItsOwnerJudgesTheSwipeAndNeverPastTheEnds) {
    using enum SwipeJudge;
    // From the middle page of three, the finger goes out so far and lifts so far from where it began.
    for (const auto& [judge, out, lifted, page] : {std::tuple{Latched, -300.f, -100.f, 2u},
                                                   {AtRelease, -300.f, -100.f, 1u},
                                                   {Latched, -300.f, 20.f, 0u},
                                                   {AtRelease, -100.f, -241.f, 2u},
                                                   {Latched, -240.f, -240.f, 1u},
                                                   {AtRelease, 240.f, 240.f, 1u}}) {
        const auto pages = stage().add<PagedLayer>(
            Rect{50, 50, 860, 500}, 960.f,
            Paging{3, 240, judge, {Axis::Horizontal, 10, true}, {0.3f, Ease::BounceOut, true}, false});
        pages->showPage(1);
        // Latched asks whether the finger was ever more than 240 out and takes the direction from
        // where it lifts: out to -300 and lifted at 20 turns back to page 0. AtRelease judges the
        // lift alone, so out to -300 and lifted at -100 stays on page 1. Exactly 240 turns nothing
        // under either rule.
        player.drag({{480, 300}, {480 + out, 300}, {480 + lifted, 300}});
        player.run(0.4f);
        EXPECT_EQ(pages->page(), page) << out << " " << lifted;
        // Three turns suffice even from page 0: they reach page 2 and then ask for a page 3, which
        // is refused.
        for (int turns = 0; turns < 3; ++turns) pages->turnTo(pages->page() + 1);
        EXPECT_EQ(pages->page(), 2u);
        // The next case puts its layer in the same place, so this one must go first.
        pages->removeFromParent();
    }
}

TEST_F(Widgets, TheHighlightTakesEachPagesOwnPlaceAlongTheDotsAndStaysForAPageBeyondThem) {
    const auto dots = stage().add<MyPageLayer>(PageDots::fourAlongTheBottom());
    // Lower-left corners: the highlight is not the same distance from its dot on every page.
    for (const auto& [page, x] : {std::pair{1u, 483.f}, {2u, 506.f}, {3u, 532.f}, {4u, 532.f}, {0u, 459.f}}) {
        // Page 4 follows page 3 directly, so that staying at 532 shows. The steps between the dots
        // are 24, 23 and 26, which no fixed spacing would give.
        dots->setPage(page);
        EXPECT_EQ(player.node("Common/page_h.png").bounds.origin(), Point(x, 12)) << page;
    }
}

TEST_F(Widgets, ASecondFingerPressesWhatTheFirstHoldsInAOneFingerMenuAndIsIgnored) {
    const auto addItem = [this](engine::Menu& menu, Point at, size_t index) {
        const auto item = engine::make<Button>(Pictures::standard(), [this, index] { pressed.push_back(index); });
        item->setPosition(at);
        menu.addChild(item);
    };
    const auto oneFinger = stage().add<MyRectMenu>();
    oneFinger->setEnabled(true);
    addItem(*oneFinger, {300, 300}, 0);
    addItem(*stage().add<engine::Menu>(), {600, 300}, 1);

    for (const Point at : {Point{300, 300}, Point{600, 300}}) {
        engine::director().touchBegan(at);
        engine::director().touchBegan(at);
        // Marks the moment before the release. The one-finger menu has pressed item 0 by then, at
        // the second touch, which gives 0, 9; the plain menu presses item 1 when the finger lifts,
        // which gives 9, 1.
        pressed.push_back(9);
        engine::director().touchEnded(at);
    }
    EXPECT_THAT(pressed, ElementsAre(0, 9, 9, 1));
}

TEST_F(Widgets, PressingTheShownTabDoesNothing) {
    const auto tabs = stage().add<TabBar>([this](size_t tab) { pressed.push_back(tab); });
    tabs->addTab(Pictures::standard(), {200, 300}, {.caption = "甲"});
    tabs->addTab(Pictures::standard(), {500, 300}, {.caption = "乙"});
    for (const char* caption : {"乙", "乙", "甲"}) player.tap(caption);
    // The second tap on the same tab adds nothing, and neither does adding the tabs.
    EXPECT_THAT(pressed, ElementsAre(1, 0));
}

TEST_F(Widgets, ACountdownActsOnTheTickItsOwnerNames) {
    using Ends = Countdown::Ends;
    struct Case {
        Ends ends;
        bool writesBeforeCounting;
        std::vector<std::string> written;  // by each of four ticks from 2
        int actsOnTick;                    // 0: never
    };
    // Counting from 2, the first tick writes 1 and the second 0; the action comes on that second
    // tick or on the third, as Ends says. Writing before counting puts out the 2 first, so each
    // number comes a tick later.
    for (const auto& [ends, writesBefore, written, actsOnTick] : {
             Case{Ends::OnTheTickAfterZero, false, {"1", "0", "0", "0"}, 3},
             Case{Ends::OnTheTickThatReachesZero, false, {"1", "0", "0", "0"}, 2},
             Case{Ends::Never, true, {"2", "1", "0", "0"}, 0},
         }) {
        std::string shown = "-";
        // The action reads tick by reference, so it is declared outside the loop. A repeated
        // action on a later tick would overwrite actedOnTick and fail the check.
        int actedOnTick = 0, tick = 0;
        const Countdown::Rules rules{.interval = 1,
                                     .ends = ends,
                                     .away = Countdown::Away::Stops,
                                     .writesAtStart = false,
                                     .writesBeforeCounting = writesBefore};
        const auto countdown = stage().add<Countdown>(
            rules, [&](int64_t left) { shown = std::to_string(left); }, [&] { actedOnTick = tick; });
        countdown->start(2);
        EXPECT_EQ(shown, "-") << "nothing is written before the first tick";
        for (tick = 1; tick <= 4; ++tick) {
            player.run(1);
            EXPECT_EQ(shown, written[tick - 1]) << "tick " << tick;
        }
        EXPECT_EQ(actedOnTick, actsOnTick);
        countdown->removeFromParent();
    }
}

TEST_F(Widgets, ACountdownThatWaitsStandsStillWhileAway) {
    int64_t shown = -1;
    const Countdown::Rules rules{.interval = 1,
                                 .ends = Countdown::Ends::OnTheTickAfterZero,
                                 .away = Countdown::Away::Waits,
                                 .writesAtStart = true,
                                 .writesBeforeCounting = false};
    stage().add<Countdown>(rules, [&](int64_t left) { shown = left; })->start(5);
    EXPECT_EQ(shown, 5);
    // The 3.5 seconds away would be three ticks, and the 1.1 seconds after the return hold one.
    // Only that one counts, so 5 becomes 4. stage() is called here for its effect alone.
    screens().detach(ScreenId::Title);
    player.run(3.5f);
    stage();
    player.run(1.1f);
    EXPECT_EQ(shown, 4);
    // 360,061 seconds are 100 hours, 1 minute and 1 second: the hours run past 99 and no days are
    // split off.
    EXPECT_EQ(formatCountdown(360'061), "100:01:01");
}

TEST_F(Widgets, AGaugeStaysBetweenEmptyAndFull) {
    const auto gauge = stage().add<Gauge>("Common/button_normal.png");
    // Read before any value is set, while the gauge still has its full width.
    const float full = gauge->size().width;
    for (const auto& [value, maximum, width] :
         {std::tuple{1, 2, std::floor(full / 2)}, {9, 2, full}, {-1, 2, 0.f}, {5, 0, 0.f}}) {
        // Half is cut down to a whole width, 9 of 2 stops at full, -1 of 2 stops at nothing, and a
        // maximum of 0 gives an empty gauge.
        gauge->setValue(value, maximum);
        EXPECT_EQ(gauge->size().width, width) << value << "/" << maximum;
    }
}

TEST_F(Widgets, APasswordIsLimitedInBytesAndNeitherShownNorLogged) {
    const auto field = addTextField(stage(), Rect{100, 100, 300, 40}, FieldStyle{.limitBytes = 9, .password = true});
    player.tap({200, 120});
    player.type("secret");
    // The limit counts UTF-8 bytes: "secret" takes 6 and these characters 3 each, so both would
    // make 12, while one alone makes exactly 9.
    player.type("密码");  // one byte too many, so refused whole
    player.type("密");
    EXPECT_EQ(field->getString(), "secret密");
    // One star stands for each byte, so seven characters show as nine stars.
    EXPECT_TRUE(player.sees("*********"));
    // A backspace removes the whole last character, with its three bytes.
    player.type("\b");
    EXPECT_EQ(field->getString(), "secret");
    EXPECT_FALSE(log.contains("secret"));

    // A tap elsewhere ends the typing, after which no field takes the text.
    player.tap({700, 500});
    EXPECT_FALSE(engine::director().typeText("x"));
}

TEST_F(Widgets, ACentredFieldGrowsBothWaysFromItsMiddle) {
    const auto field = addTextField(stage(), Rect{100, 100, 300, 40}, FieldStyle{.centred = true});
    const auto& text = dynamic_cast<const engine::TextField&>(*field->children().front());
    player.tap({200, 120});
    for (const char* typed : {"a", "bcdef"}) {
        player.type(typed);
        // The field runs from x 100 to 400, so its middle is 250, with one character in it or six.
        // The width is checked too, since a text of no width could pass as centred.
        EXPECT_NEAR(centerOf(text).x, 250, 1) << field->getString();
        EXPECT_GT(sizeOf(text).width, 0);
    }
}

TEST_F(Widgets, TheCursorStandsAtTheFootOfTheTextAndFollowsItsEnd) {
    const auto field = addTextField(stage(), Rect{100, 100, 300, 40}, FieldStyle{});
    const auto& text = dynamic_cast<const engine::TextField&>(*field->children().front());
    // Finds the cursor anew at each call, as the text's child that is a ColorLayer.
    const auto cursor = [&] {
        for (const auto& child : text.children()) {
            if (dynamic_cast<const engine::ColorLayer*>(child.get())) return child->worldBounds();
        }
        return Rect{};
    };
    player.tap({200, 120});
    EXPECT_EQ(cursor().size(), (Size{4, 30}));
    EXPECT_EQ(cursor().origin(), text.worldBounds().origin());
    player.type("abc");
    const Rect shown = text.label().worldBounds();
    // Only x follows the label's right edge; y stays at the foot of the text.
    EXPECT_EQ(cursor().origin(), (Point{shown.right(), text.worldBounds().y}));
    player.type("\b\b\b");
    EXPECT_EQ(cursor().x, text.worldBounds().x);
}

TEST(RequestQueue, PacesRequestsByItsOwnersRules) {
    using Pace = RequestQueue::Pace;
    using Retry = RequestQueue::Retry;
    struct Case {
        Pace pace;
        Retry retry;
        std::vector<std::vector<int32_t>> askedByTick;  // 7, 8 and 9 queued; 7 answered after the second tick
    };
    // Ticks count from 0. OneAtATime leaves tick 1 silent because 7 is still unanswered. With a
    // patience of 2, the 8 asked on tick 2 is asked again on tick 4 under AtOnce; under
    // AfterTheOthers tick 4 is silent and 9 has its turn on tick 5.
    for (const auto& [pace, retry, askedByTick] : {
             Case{Pace::OnePerTick, Retry::AfterTheOthers, {{7}, {8}, {9}, {}, {8}, {9}}},
             Case{Pace::OneAtATime, Retry::AfterTheOthers, {{7}, {}, {8}, {}, {}, {9}}},
             Case{Pace::OneAtATime, Retry::AtOnce, {{7}, {}, {8}, {}, {8}, {}}},
         }) {
        std::vector<int32_t> asked;
        RequestQueue queue({.interval = 1, .pace = pace, .patience = 2, .retry = retry},
                           [&](int32_t id) { asked.push_back(id); });
        // The second 7 adds nothing: in no case is 7 asked for twice.
        for (const int32_t id : {7, 8, 9, 7}) queue.push(id);
        for (size_t tick = 0; tick < askedByTick.size(); ++tick) {
            if (tick == 2) queue.answered(7);
            // Cleared so that a silent tick shows as an empty list.
            asked.clear();
            queue.tick();
            EXPECT_EQ(asked, askedByTick[tick]) << "tick " << tick << ", case " << static_cast<int>(retry);
        }
    }
}

}  // namespace
}  // namespace bxxl
