#pragma once

#include <vector>

#include "character/skills/skill_show_data.h"
#include "ui/widgets/paged_layer.h"

namespace bxxl {

// The training room's pages of skills, and the course of a study: request, animation, answer.
class SkillDataLayer : public View {
public:
    void init() override;
    void changeData(const RoleSkillData_NET& record);
    void updateStatuses();
    void netReceive() { awaitingAnswer_ = false; }
    // While the training animation runs.
    bool isBusy() const { return busy_; }
    // Whether the row shows on the current page with its study button.
    bool showsStudyButton(size_t row) const;

protected:
    void onEnter() override;
    void onExit() override;

private:
    void addItem(SkillItemData skill);
    void menuItemCallBack(const SkillShowData& row);
    void playAni(int64_t cost);
    void openMenu();
    void setBusy(bool busy);

    std::shared_ptr<PagedLayer> pages_;
    std::shared_ptr<engine::Menu> menu_;
    std::shared_ptr<View> effects_;
    std::vector<std::shared_ptr<SkillShowData>> rows_;
    bool awaitingAnswer_ = false;
    bool busy_ = false;
};

}  // namespace bxxl
