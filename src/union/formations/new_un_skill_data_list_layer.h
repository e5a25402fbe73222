#pragma once

#include <functional>
#include <vector>

#include "ui/widgets/drag_view.h"
#include "union/formations/new_un_skill_data_simple_data.h"

namespace bxxl {

// Those who stand in the formation, in a strip that is dragged sideways. The first member rests at the given x of
// the screen, inside the window; the strip goes left from there until its end has come into the window.
class NewUnSkillDataListLayer : public DragView {
public:
    NewUnSkillDataListLayer(Rect viewport, float restingX);

    // Appends a member. One who is listed takes the new count.
    void setData(NewUnSkillDataSimpleData member);
    // Puts a member first. For one who is listed the counts add up.
    void addData(NewUnSkillDataSimpleData member);
    // A member's downloaded head.
    void setHeadPath(int32_t roleId, const std::string& path);
    void clearShowList();
    // Makes the changes with one redraw at the end, however many members they set.
    void change(const std::function<void()>& changes);
    int32_t memberCount() const { return static_cast<int32_t>(members_.size()); }

    // Between these two calls, the members who are not set or added again are dropped.
    void setShowListDataNotRefresh();
    void clearNotRefreshData();

    // A touch is taken in the list's band, from y 48 to 360, wherever it lies across the screen.
    bool onTouchBegan(const Touch& touch) override;
    // Only a single move of more than 5 sideways makes a touch a drag: a slow one still ends as a tap on the member
    // under the finger.
    bool takesAsDrag(const Touch& touch) const override;

protected:
    void onDrag(const Touch& touch) override;
    void onRelease(const Touch&) override { shiftBy(0); }

private:
    NewUnSkillDataSimpleData* keep(int32_t roleId);
    void askForHead(const NewUnSkillDataSimpleData& member);
    void redraw();
    void shiftBy(float distance);

    float rest_;  // of the content, in the window
    std::vector<NewUnSkillDataSimpleData> members_;
    bool changing_ = false;
    bool dragged_ = false;
};

}  // namespace bxxl
