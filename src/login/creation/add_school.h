#pragma once

#include <vector>

#include "ui/screen.h"

namespace bxxl {

class DTCursorTextField;

enum class Sex : int32_t { None = 0, Male = 1, Female = 2 };

// Character creation: a row of school cards to swipe through, above the choice of sex and nickname.
class AddSchool : public Screen {
public:
    void init() override;
    void setNickName(const std::string& nickname);
    void setSex(Sex sex);

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;

private:
    void onEnter() override;
    void addCards();
    void turnCards(int step);
    void openTouch();
    void menuXingbieBtnCallBack();
    void menuEnterBtnCallBack();

    std::vector<std::shared_ptr<Sprite>> cards_;
    int current_ = 2;
    bool dragging_ = false;
    Sex sex_ = Sex::None;
    std::shared_ptr<Label> sexLabel_;
    std::shared_ptr<DTCursorTextField> nickname_;
};

}  // namespace bxxl
