#pragma once

#include "protocol/display/weapon_data.h"
#include "ui/view.h"

namespace bxxl {

// The strip in a city's weapon shop that sells that city's weapon box for gold.
class WeaponShopBoxLayer : public View {
public:
    // Shows the box of this city, or nothing if it has none.
    void updataData(int32_t city);
    void changeDate();

    // A description's parts, which "|" separates, one to a line.
    static std::string analysisStr(std::string text);

protected:
    void onEnter() override { changeDate(); }

private:
    void addBox(const NmgvData& box);

    std::shared_ptr<Label> gold_;
};

}  // namespace bxxl
