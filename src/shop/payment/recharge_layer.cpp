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
    addBackdrop("Common/bg.png");
    carriers_ = add<TabBar>([this](size_t carrier) { menuMenuCallBack(carrier); });
    for (double x = 330; const Carrier& carrier : Carriers) {
        carrierButtons_.push_back(carriers_->addTab(Pictures::standard(), {x, 590}, {.caption = carrier.name}));
        x += 150;
    }
    addPanel("Business/business_bg.png", {100, 420, 760, 130});
    addLabel("请选择充值金额", {480, 520}, {.size = 22});
    amounts_ = add<TabBar>([this](size_t) { showChoices(); });
    for (double x = 190; const int32_t yuan : Amounts) {
        amountButtons_.push_back(amounts_->addTab(Pictures::standard(), {x, 464}, {.caption = std::to_string(yuan)}));
        x += 145;
    }

    const auto addField = [this](const char* name, float y, bool password) {
        addPicture("Login/wood_bar.png", {480, y});
        addLabel(name, {480 - 140, y}, {.size = 22});
        // A white box in a grey frame, a unit narrower each time.
        addAt<engine::ColorLayer>({370, y - 20.5}, Color{180, 180, 180}, 255, Size{298, 41});
        addAt<engine::ColorLayer>({371, y - 19.5}, Colors::White, 255, Size{296, 39});
        return addTextField(*this, Rect{372, y - 18.5, 294, 37},
                            FieldStyle{.size = 24, .color = Colors::Black, .password = password, .maxCharacters = 20});
    };
    number_ = addField("卡号:", 372, false);
    password_ = addField("密码:", 302, true);
    addTextButton("充值", {480, 228}, [this] { menuRechargeCallBack(); });
    addLabel(
        "1)请选择正确的充值卡面额,以免造成充值失败和卡内金额流失\n"
        "2)支持中国移动发行的全球通,动感地带,神州行手机话费充值卡,中国联通发行的一卡通手机话费充值卡和电信充值卡",
        {480, 140}, {.box = {452, 0}});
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

// The chosen type and amount are held down and take no taps; amounts the type does not offer take none either.
void RechargeLayer::showChoices() {
    const Carrier& chosen = Carriers[carriers_->selected()];
    for (size_t index = 0; index < carrierButtons_.size(); ++index) {
        carrierButtons_[index]->setEnabled(index != carriers_->selected());
    }
    for (size_t index = 0; index < Amounts.size(); ++index) {
        const bool offered = Amounts[index] >= chosen.least && Amounts[index] <= chosen.most;
        amountButtons_[index]->setEnabled(offered && index != amounts_->selected());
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
