/*
 * Lays out two figures with a button under each, mirrored about the middle of the screen. A press
 * hands over the choice and closes the popup.
 */
#include "login/creation/sex_select_popup.h"

namespace bxxl {

namespace {

constexpr float FigureInset = 4;
constexpr float FigureRise = 30;
constexpr float ButtonRise = 50;

}  // namespace

void SexSelectPopup::init() {
    addBox("Login/xingbie_bg.png");
    // Halved twice with the fraction dropped, which keeps x shifts whole: a box 415 wide gives
    // 207, then 103.
    const float quarter = static_cast<float>(static_cast<int>(box().width / 2) / 2);
    addChoice(Sex::Male, "nan", ScreenCenter.x - quarter, FigureInset);
    addChoice(Sex::Female, "nv", ScreenCenter.x + quarter, -FigureInset);
}

void SexSelectPopup::addChoice(Sex sex, const std::string& name, float x, float figureShift) {
    addPicture("Login/xingbie_" + name + ".png", {x + figureShift, ScreenCenter.y + FigureRise});
    addButton({"Login/btn_" + name + ".png", "Login/btn_" + name + "_press.png"}, {x, box().y + ButtonRise},
              [this, sex] {
                  // The callback is a member, so it is called before the popup closes.
                  onChoice_(sex);
                  close();
              });
}

}  // namespace bxxl
