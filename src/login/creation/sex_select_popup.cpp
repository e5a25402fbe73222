#include "login/creation/sex_select_popup.h"

namespace bxxl {

void SexSelectPopup::init() {
    addVeil();
    addBox("Login/xingbie_bg.png");
    addChoice(Sex::Male, "nan", ScreenCenter.x - box().width / 4);
    addChoice(Sex::Female, "nv", ScreenCenter.x + box().width / 4);
}

void SexSelectPopup::addChoice(Sex sex, const std::string& name, float x) {
    addPicture("Login/xingbie_" + name + ".png", {x, ScreenCenter.y + 10});
    addButton({"Login/btn_" + name + ".png", "Login/btn_" + name + "_press.png"}, {x, box().y + 50}, [this, sex] {
        onChoice_(sex);
        close();
    });
}

}  // namespace bxxl
