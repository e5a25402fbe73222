#pragma once

#include "character/skills/dai_lian_show_data.h"
#include "ui/screen.h"
#include "ui/widgets/my_rect_layer.h"

namespace bxxl {

struct RoleSkillRecordData_NET;

// The list of a friend's skills.
class DaiLianDataLayer : public RectLayer {
public:
    DaiLianDataLayer(Rect viewport, int32_t friendId, int32_t friendSchool);

    // Builds the rows anew from the session.
    void initData();
    void ChangeDataBySkillId(const RoleSkillData_NET& skill, const RoleSkillRecordData_NET& training);
    // A training answer has come, whatever it said; the overlay goes at the next tick of the list's timer.
    void netReceive() { answered_ = true; }

    // The list scrolls only for touches that begin between the bottom bar and the list's top.
    bool onTouchBegan(const Touch& touch) override;

protected:
    void onEnter() override;
    void onExit() override;

private:
    int32_t timesTrained(int32_t skillId) const;
    void menuItemCallBack(int32_t skillId);
    void updateTime();

    bool answered_ = false;
    bool overlayShown_ = false;

    int32_t friendId_;
    int32_t friendSchool_;
    std::vector<std::shared_ptr<DaiLianShowData>> skills_;
};

// The screen on which the player trains a friend's skills for half the silver. It is empty until the server lists them.
class DaiLianLayer : public Screen {
public:
    DaiLianLayer(int32_t friendId, int32_t friendSchool) : friendId_(friendId), friendSchool_(friendSchool) {}

    void init() override;
    DaiLianDataLayer& list() const { return *list_; }

private:
    int32_t friendId_;
    int32_t friendSchool_;
    std::shared_ptr<DaiLianDataLayer> list_;
};

}  // namespace bxxl
