#include "shop/payment/b_recharge_layer.h"

#include "engine/user_defaults.h"
#include "net/player_session.h"
#include "platform/channels.h"
#include "platform/settings.h"
#include "ui/layer_manage.h"

namespace bxxl {
namespace {

constexpr Color CurrentStep{252, 190, 3};
constexpr TextStyle Plain{.size = 22, .color = Colors::Black, .anchor = Anchor::Left};

bool onBaiDu() {
    return getChannelId() == ChannelId::BaiDu;
}

bool isOffered(const PayMethod& method) {
    if (getChannelId() == ChannelId::Xiaomi) {
        return method.kind == PayMethod::Kind::PhoneCard || method.name == std::string_view("支付宝");
    }
    return !onBaiDu() || method.isCard();
}

}  // namespace

RechargePage::RechargePage(const char* title, size_t step) {
    add<engine::ColorLayer>(Color{250, 250, 250});
    addPanel("Recharge/pay_top_bg.png", {0, 576, 960, 64});
    addLabel(title, {480, 608}, {.size = 24});
    addButton({"Recharge/g.png", "Recharge/g2.png"}, {890, 608}, menuReturnCallback, {.scale = 1.1f});
    addPanel("Recharge/pay_top_two_bg.png", {0, 534, 960, 42});
    for (size_t index = 0; const char* name : {"01订单填写", ">02订单确认", ">03完成充值"}) {
        addLabel(name, {60 + 130.0 * index, 555},
                 {.size = index == 0 ? 18.0f : 16.0f,
                  .color = index == step ? CurrentStep : Color{127, 127, 127},
                  .anchor = Anchor::Left});
        ++index;
    }
}

void RechargePage::addServiceLine() {
    addLabel(onBaiDu() ? "客服电话:" + settings().servicePhone : "客服QQ:" + settings().serviceQq, {60, 30}, Plain);
}

void RechargePage::menuReturnCallback() {
    screens().closePopup();
    screens().RechargeToBlackShop();
}

void BRechargeLayer::init() {
    constexpr int Columns = 3;
    constexpr float Scale = 1.2f;
    constexpr double Gap = 5;
    addLabel("选择支付方式:", {60, 495}, {.size = 20, .color = Colors::Black, .anchor = Anchor::Left});
    int place = 0;
    for (const PayMethod& method : PayMethods) {
        if (!isOffered(method)) continue;
        const auto button = addButton(
            {fmt::format("Recharge/c{}.png", method.picture), fmt::format("Recharge/c{}a.png", method.picture)}, {},
            [this, &method] { screens().RechargePopup(engine::make<BRechargeConfirmLayer>(method, pack_)); },
            {.scale = Scale, .z = 1});
        // Each method sits on a grey frame one unit wider all round.
        const Size frame{button->bounds().width + 2, button->bounds().height + 2};
        const Point centre{60 + frame.width / 2 + (frame.width + Gap) * (place % Columns),
                           470 - frame.height / 2 - (frame.height + Gap) * (place / Columns)};
        button->setPosition(centre);
        add<engine::ColorLayer>(Color{200, 200, 200}, 255, frame)
            ->setPosition({centre.x - frame.width / 2, centre.y - frame.height / 2});
        ++place;
    }
}

void BRechargeLayer::showResult(int result, const std::string& text) {
    screens().RechargePopup(engine::make<BRechargeResultLayer>(result, text));
}

BRechargeConfirmLayer::BRechargeConfirmLayer(const PayMethod& method, ShopData pack)
    : RechargePage(method.name, 1), method_(method), pack_(std::move(pack)) {}

void BRechargeConfirmLayer::init() {
    addOrder();
    if (method_.isCard()) {
        addCardFields();
    } else {
        addLabel(method_.kind == PayMethod::Kind::Sdk
                     ? "支持支付宝账号，信用卡，银行卡支付。"
                     : "如果你还没有下载财付通支付工具，需要您下载后，才能完成本次操作-财付通支付。",
                 {500, 440}, {.size = 22, .color = Colors::Black, .anchor = Anchor::Left, .box = {400, 0}});
    }
    if (!method_.isCard() || onBaiDu()) addServiceLine();
    addPanel("Recharge/activity_download_line.png", {60, 170, 840, 2});
    addButton({"Recharge/btn1.png", "Recharge/btn1a.png"}, {370, 115}, [this] { confirm(); }, {.scale = 1.2f});
    addButton({"Recharge/btn3.png", "Recharge/btn3a.png"}, {590, 115}, [this] { close(); }, {.scale = 1.2f});
}

void BRechargeConfirmLayer::addOrder() {
    const SectionData_NET* server = session().chosenServer();
    addLabel(fmt::sprintf("账号:%s", engine::userDefaults().getString("hfloginname")), {60, 490}, Plain);
    addLabel("游戏:碧霄行录", {60, 455}, Plain);
    addLabel(fmt::sprintf("区服:%s", server ? server->name : ""), {60, 420}, Plain);
    addPanel("Recharge/activity_download_line.png", {60, 388, 380, 2});
    addLabel(fmt::sprintf("选择金额:%s", pack_.description), {60, 355}, Plain);

    // That channel keeps a fifth of a game card.
    const bool reduced = onBaiDu() && method_.kind == PayMethod::Kind::GameCard;
    const double amount = std::strtod(pack_.name.c_str(), nullptr);
    const std::string reward = reduced ? fmt::format("{:.0f}", std::trunc(amount * 0.8)) : pack_.name;
    addLabel(fmt::sprintf("充值成功可获得%s奖励", reward), {60, 318},
             {.size = 18, .color = CurrentStep, .anchor = Anchor::Left});
    addLabel(onBaiDu() && method_.baiDuNote ? method_.baiDuNote : method_.note, {60, 284},
             {.size = 18, .color = Colors::Red, .anchor = Anchor::Left});
}

void BRechargeConfirmLayer::addCardFields() {
    const auto addField = [this](const char* placeholder, float y, bool password) {
        addPanel("Login/et_bg.png", {500, y, 400, 56});
        return addTextField(*this, Rect{514, y, 372, 56},
                            FieldStyle{.placeholder = placeholder,
                                       .size = 28,
                                       .color = Colors::Black,
                                       .password = password,
                                       .inputMode = 1,
                                       .maxCharacters = 20});
    };
    number_ = addField("卡号:", 440, false);
    password_ = addField("密码:", 366, true);
    addLabel(onBaiDu() ? "请选择与卡面额相符的金额充值,否则将会导致失败,\n且卡面额丢失;"
                       : "请确定面值与充值金额一致，否则会导致失败",
             {500, 345}, {.size = 18, .color = {0, 96, 191}, .anchor = Anchor::TopLeft});
    if (onBaiDu() && method_.kind == PayMethod::Kind::PhoneCard) {
        addLabel("只支持全国卡，暂不支持地方卡。", {500, 270},
                 {.size = 18, .color = Colors::Red, .anchor = Anchor::Left});
    }
}

void BRechargeConfirmLayer::confirm() {
    if (method_.kind == PayMethod::Kind::NotOpen) return BRechargeLayer::showResult(1, "很抱歉，此功能暂未开放。");
    if (method_.isCard()) {
        const auto way = payByCard(method_.card, pack_.price, number_->getString(), password_->getString());
        if (way != CardPayment::SentToServer) return;
    } else if (getChannelId() == ChannelId::Xiaomi) {
        payzifubao(pack_.price, payerText());
        return;
    } else {
        payForPack(pack_, payerText());
    }
    screens().RechargePopup(engine::make<BRechargeLoadingLayer>());
}

BRechargeLoadingLayer::BRechargeLoadingLayer() : RechargePage("充值中心", 2) {
    addPicture("Recharge/rech_z.jpg", {480, 360});
    addLabel("正在充值.....", {480, 240}, {.color = Colors::Black});
    addServiceLine();
}

BRechargeResultLayer::BRechargeResultLayer(int result, const std::string& text) : RechargePage("充值中心", 2) {
    const bool paid = result == 0;
    addPicture(paid ? "Recharge/su.png" : "Recharge/fouse.png", {480, 430});
    addLabel(paid ? "充值成功" : "支付失败", {480, 340}, {.size = 28, .color = Colors::Black});
    if (!paid || text != "1") {
        addLabel(text, {480, 300},
                 {.color = Colors::Black, .anchor = Anchor::Top, .box = {640, 120}, .align = Align::Center});
    }
    addServiceLine();
    addButton({"Recharge/bye.png", "Recharge/byea.png"}, {370, 115}, [this] { close(); }, {.scale = 1.2f});
    addButton({"Recharge/bye3.png", "Recharge/bye3a.png"}, {590, 115}, menuReturnCallback, {.scale = 1.2f});
}

}  // namespace bxxl
