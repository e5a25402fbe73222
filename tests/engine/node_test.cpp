/*
 * Checks the node tree: hooks on entering and leaving, order of children, coordinates, and what
 * happens to tasks when nodes are taken out. Adding a node to the running scene makes it and its
 * children enter, and removing it makes them exit. Several tests change the tree from inside a
 * hook or callback, where the director or a parent is still working through it, so nodes must stay
 * alive until that work is done.
 */
#include "engine/node.h"

#include <gmock/gmock.h>

#include "engine/actions.h"
#include "engine/menu.h"
#include "tests/support/engine_fixture.h"

namespace engine {
namespace {

using testing::ElementsAre;
using EngineNodes = EngineFixture;

struct Hooked : Node {
    // Does nothing by default, so a test sets just the hooks it needs.
    Callback entered = [] {};
    Callback exited = [] {};

    void onEnter() override { entered(); }
    void onExit() override { exited(); }
};

TEST_F(EngineNodes, AParentEntersFirstAndExitsLastAndEachHookRunsOnce) {
    std::vector<std::string> events;
    const auto named = [&](const std::string& name) {
        auto node = make<Hooked>();
        node->entered = [&events, name] { events.push_back("+" + name); };
        node->exited = [&events, name] { events.push_back("-" + name); };
        return node;
    };
    const auto parent = named("parent");
    parent->addChild(named("old"));
    parent->entered = [&] {
        // The new child is added before the parent has logged itself, yet must enter after both
        // the parent and the older child, and not twice.
        parent->addChild(named("new"));
        events.push_back("+parent");
    };
    scene().addChild(parent);
    parent->removeFromParent();
    EXPECT_THAT(events, ElementsAre("+parent", "+old", "+new", "-old", "-new", "-parent"));
}

TEST_F(EngineNodes, HooksMayRemoveTheirNodeOrItsSiblings) {
    const auto parent = make<Node>();
    const auto first = add<Hooked>(*parent);
    const auto second = add<Hooked>(*parent);
    // Removing the node from its entering hook sets off its exit hook, which empties the parent
    // again, so the removal has to bear being entered twice.
    first->entered = first->exited = [&] { parent->removeAllChildren(); };
    second->entered = [] { ADD_FAILURE() << "a removed node entered"; };
    scene().addChild(parent);
    EXPECT_TRUE(parent->children().empty());
    EXPECT_FALSE(first->isRunning());
    EXPECT_EQ(first->parent(), nullptr);
}

TEST_F(EngineNodes, TheFirstOfEqualTagsInDrawingOrderIsFound) {
    const auto front = make<Node>();
    const auto back = make<Node>();
    scene().addChild(front, 2, 7);
    scene().addChild(back, 1, 7);
    EXPECT_EQ(scene().childByTag(7), back.get());
    back->setZOrder(2);
    // With equal z-orders the node moved last is drawn last, so the front one is now found first.
    EXPECT_EQ(scene().childByTag(7), front.get());
    scene().removeChildByTag(7);
    EXPECT_EQ(scene().childByTag(7), back.get());
}

TEST_F(EngineNodes, CoordinatesFollowAnchorScaleAndClockwiseRotation) {
    const auto parent = add<Node>(scene());
    parent->setPosition({100, 100});
    parent->setScale(2, 3);
    const auto child = add<Node>(*parent);
    child->setSize({20, 10});
    child->setAnchor(Anchor::Center);
    child->setPosition({50, 50});
    // The child's anchor lands at (100 + 50 * 2, 100 + 50 * 3) = (200, 250), and its size grows to
    // 40 by 30 around it.
    EXPECT_EQ(child->worldBounds(), Rect(180, 235, 40, 30));

    child->setRotation(90);
    const Point rightEdge = child->toWorld({20, 5});
    // The edge lies 10 right of the anchor; a quarter turn clockwise points it down, where the
    // parent's scale makes it 30: 250 - 30 = 220.
    EXPECT_LT((rightEdge - Point(200, 220)).length(), 0.01);
    EXPECT_LT((child->toLocal(rightEdge) - Point(20, 5)).length(), 0.01);
    child->setScale(0);
    // A scale of zero cannot be undone to get local coordinates, so even the anchor's own place is
    // no hit.
    EXPECT_FALSE(child->hit({200, 250}));
}

TEST_F(EngineNodes, ACallbackMayRemoveItsOwnNodeOrItsParent) {
    using Arm = std::function<void(MenuItem&, Callback)>;
    const std::map<std::string, Arm> sources{
        {"touch", [](MenuItem& item, Callback callback) { item.setCallback(callback); }},
        {"timer", [](MenuItem& item, Callback callback) { item.schedule("tick", 0, callback); }},
        {"action",
         [](MenuItem& item, Callback callback) {
             // Both calls share a frame, so the second must not run once the first has removed the
             // node.
             item.runAction(act::forever(act::sequence({act::call(callback), act::call(callback)})));
         }},
    };
    for (const auto& [source, arm] : sources) {
        for (const bool wholePopup : {false, true}) {
            SCOPED_TRACE(source + (wholePopup ? ", parent" : ", self"));
            Node* popup = add<Node>(scene()).get();
            // Plain pointers leave the tree as owner, so the removal in the callback takes away
            // the last lasting hold on the item.
            MenuItem* item = add<MenuItem>(*popup).get();
            item->setSize({100, 100});
            const auto watched = item->weak_from_this();
            int calls = 0;
            arm(*item, [=, &calls] {
                (wholePopup ? popup : item)->removeFromParent();
                // Still reads both nodes after the removal: they have to live until the callback
                // returns. Afterwards the item must be gone, as checked below.
                calls += !item->isRunning() && popup->isVisible();
            });
            tap({10, 10});
            runFor(0.1);
            EXPECT_EQ(calls, 1);
            EXPECT_TRUE(watched.expired());
        }
    }
}

TEST_F(EngineNodes, DetachingStopsTasksOrLetsThemWait) {
    for (const Cleanup cleanup : {Cleanup::Keep, Cleanup::Stop}) {
        const auto screen = add<Node>(scene());
        const auto child = add<Node>(*screen);
        int ticks = 0;
        child->scheduleOnce("tick", 1, [&] { ++ticks; });
        child->runAction(act::moveTo(1, {100, 0}));
        runFor(0.5);
        // Acts on the parent while the tasks belong to the child, so the choice has to reach the
        // whole branch.
        screen->removeFromParent(cleanup);
        runFor(2);
        EXPECT_EQ(ticks, 0);
        scene().addChild(screen);
        runFor(0.5);
        // When kept, the half second done before and the half second now add up to the full one;
        // the two seconds outside do not count. When stopped, the move stays at 50.
        EXPECT_EQ(ticks, cleanup == Cleanup::Keep ? 1 : 0);
        EXPECT_NEAR(child->position().x, cleanup == Cleanup::Keep ? 100 : 50, 0.01);
    }
}

}  // namespace
}  // namespace engine
