#include "shop/payment/recharge_layer.h"

#include "shop/payment/pay_paths.h"
#include "ui/layer_manage.h"

namespace bxxl {
namespace {

struct Carrier {
    const char* name;
    CardKind card;
    int32_t least;  // yuan
    int32_t most;
};

constexpr Carrier Carriers[] = {
    {"移动", {"SZX", "1", 0}, 10, 500},
    {"联通", {"UNICOM", "2", 1}, 10, 500},
    {"电信", {"TELECOM", "3", 2}, 50, 100},
};
constexpr std::array Amounts{10, 30, 50, 100, 500};

}  // namespace

void RechargeLayer::init() {
    // The screen keeps to the left half, as it was drawn for a narrow display.
    constexpr float Middle = 240, Pitch = 150;
    addBackdrop("Common/bg.png");
    carriers_ = add<TabBar>([this](size_t carrier) { menuMenuCallBack(carrier); });
    for (double x = 85; const Carrier& carrier : Carriers) {
        const auto button = carriers_->addTab(Pictures::standard(), {x, 620}, {.caption = carrier.name});
        // The common button is taller than the 40 units above this row, so it is let down to the top edge.
        const float over = button->bounds().top() - ScreenSize.height;
        if (over > 0) button->setPosition({x, 620 - over});
        x += Pitch;
    }
    // Drawn 2.5 across and 1.5 up the panel would run off the screen and over the type buttons, so it is cut to the
    // space between them and the lower row of amounts.
    addPanel("Business/business_bg.png", {0, 470, 2 * Middle, 120});
    addLabel("请选择充值金额", {Middle, 545 + 40}, {.size = 22});
    amounts_ = add<TabBar>([this](size_t) { showChoices(); });
    for (size_t index = 0; const int32_t yuan : Amounts) {
        const Point place{90 + Pitch * static_cast<float>(index % 3), index < 3 ? 545.f : 500.f};
        amountButtons_.push_back(amounts_->addTab(Pictures::standard(), place, {.caption = std::to_string(yuan)}));
        ++index;
    }

    const auto addField = [this](const char* name, float y, bool password) {
        addPicture("Login/wood_bar.png", {Middle, y});
        const auto label = addLabel(name, {Middle - 140, y}, {.size = 22});
        // A white box in a grey frame, just right of the label.
        const float left = label->bounds().right() + 4;
        addAt<engine::ColorLayer>({left, y - 20.5f}, Color{180, 180, 180}, 255, Size{298, 41});
        addAt<engine::ColorLayer>({left + 2, y - 18.5f}, Colors::White, 255, Size{294, 37});
        return addTextField(
            *this, Rect{left + 2, y - 18.5f, 294, 37},
            FieldStyle{.size = 24, .face = "Arial", .color = Colors::Black, .password = password, .maxCharacters = 20});
    };
    number_ = addField("卡号:", 435, false);
    password_ = addField("密码:", 435 - 65, true);
    addTextButton("充值", {Middle, 295}, [this] { menuRechargeCallBack(); });
    addLabel(
        "1)请选择正确的充值卡面额,以免造成充值失败和卡内金额流失\n"
        "2)支持中国移动发行的全球通,动感地带,神州行手机话费充值卡,中国联通发行的一卡通手机话费充值卡和电信充值卡",
        // Hanging from y 160 it would run under the bottom bar, so it stands on it instead.
        {90, 80}, {.anchor = Anchor::BottomLeft, .box = {452, 0}});
    LayerManage::backBtn(*this, [] { screens().RechargeToBlackShop(); });
}

void RechargeLayer::onEnter() {
    carriers_->mark(0);
    menuMenuCallBack(0);
}

void RechargeLayer::onExit() {
    clearFields();
}

void RechargeLayer::menuMenuCallBack(size_t carrier) {
    const Carrier& chosen = Carriers[carrier];
    for (size_t index = 0; index < Amounts.size(); ++index) {
        if (Amounts[index] == chosen.least) amounts_->mark(index);
    }
    showChoices();
}

// The chosen type and amount are held down in their pressed picture, and a press on them does nothing; amounts the
// type does not offer are greyed and take no taps.
void RechargeLayer::showChoices() {
    const Carrier& chosen = Carriers[carriers_->selected()];
    for (size_t index = 0; index < Amounts.size(); ++index) {
        amountButtons_[index]->setEnabled(Amounts[index] >= chosen.least && Amounts[index] <= chosen.most);
    }
}

void RechargeLayer::menuRechargeCallBack() {
    const auto way = payByCard(Carriers[carriers_->selected()].card, Amounts[amounts_->selected()],
                               number_->getString(), password_->getString());
    if (way == CardPayment::SentToServer) screens().showLoading();
    if (way != CardPayment::Incomplete) clearFields();
}

void RechargeLayer::clearFields() {
    for (const auto& field : {number_, password_}) {
        field->setString({});
        field->closeIME();
    }
}

}  // namespace bxxl
