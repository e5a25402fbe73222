/*
 * Builds the recharge centre, a chain of popup pages that share the frame drawn by RechargePage.
 * The first page lists the payment methods the channel allows; choosing one opens the order page,
 * which for cards also asks for a number and password. Confirming hands the payment to the
 * channel's SDK or to the server through the functions of pay_paths, and a loading page stands
 * until showResult puts up the outcome. Heights on the first two pages are reckoned from a taller
 * design and lowered by Drop. Much of the layout is measured from pictures and labels already
 * added, so the order of the calls matters.
 */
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
// The centre is drawn for a column taller than the screen; it stands this much lower, the least that brings its title
// and its back button, the only way out, inside the top edge.
constexpr double Drop = 146;

bool onBaiDu() {
    return getChannelId() == ChannelId::BaiDu;
}

// On Xiaomi the phone cards and one SDK method remain, on BaiDu the phone and game cards; other
// channels offer the whole list. The name is compared as a string_view because two char pointers
// would be compared by address.
bool isOffered(const PayMethod& method) {
    if (getChannelId() == ChannelId::Xiaomi) {
        return method.kind == PayMethod::Kind::PhoneCard || method.name == std::string_view("支付宝");
    }
    return !onBaiDu() || method.isCard();
}

}  // namespace

// The centre keeps to one narrow column under its two bars; the column's middle is at x 240.
constexpr double Middle = 240;

RechargePage::RechargePage(const char* title, size_t step) {
    add<engine::ColorLayer>(Color{250, 250, 250});
    const auto bar = addPicture("Recharge/pay_top_bg.png", {Middle, 742 - Drop}, {.anchor = Anchor::Bottom});
    // Only the height grows with the picture, by a fifth; the width is always the screen's.
    stretchTo(*bar, {ScreenSize.width, bar->textureSize().height * 1.2});
    addLabel(title, {Middle, 771 - Drop}, {.size = 24});
    addButton({"Recharge/g.png", "Recharge/g2.png"}, {430, 750 - Drop}, menuReturnCallback, {.scale = 1.1f});
    addPicture("Recharge/pay_top_two_bg.png", {Middle, 700 - Drop}, {.anchor = Anchor::Bottom});
    double x = 10;
    for (size_t index = 0; const char* name : {"01订单填写", ">02订单确认", ">03完成充值"}) {
        const auto label = addLabel(name, {x, 721 - Drop},
                                    {.size = index == 0 ? 18.0f : 16.0f,
                                     .color = index == step ? CurrentStep : Color{127, 127, 127},
                                     .anchor = Anchor::Left});
        // Each step begins where the one before it ends, so the width must be read from the
        // finished label: the first is set larger than the others.
        x += label->bounds().width;
        ++index;
    }
}

void RechargePage::addServiceLine(Point at, Point anchor) {
    addLabel(onBaiDu() ? "客服电话:" + settings().servicePhone : "客服QQ:" + settings().serviceQq, at,
             {.size = 22, .color = Colors::Black, .anchor = anchor});
}

void RechargePage::menuReturnCallback() {
    // The page itself is a popup, so it is closed before the screen changes.
    screens().closePopup();
    screens().RechargeToBlackShop();
}

void BRechargeLayer::init() {
    constexpr int Columns = 3;
    constexpr float Scale = 1.2f;
    constexpr double Gap = 5;
    addLabel("选择支付方式:", {35, 600 - Drop}, {.size = 20, .color = Colors::Black, .anchor = Anchor::Left});
    // Counts the methods shown, not those in the list, so that the ones left out leave no holes in
    // the grid.
    int place = 0;
    for (const PayMethod& method : PayMethods) {
        if (!isOffered(method)) continue;
        // The button is placed at the origin first, because its size is known only once its
        // picture is loaded. It has a z of 1 as its grey frame is added later and would otherwise
        // cover it. Holding the method by reference is sound, since PayMethods lives as long as
        // the program.
        const auto button = addButton(
            {fmt::format("Recharge/c{}.png", method.picture), fmt::format("Recharge/c{}a.png", method.picture)}, {},
            [this, &method] { screens().RechargePopup(engine::make<BRechargeConfirmLayer>(method, pack_)); },
            {.scale = Scale, .z = 1});
        // Each method sits on a grey frame one unit wider all round.
        const Size frame{button->bounds().width + 2, button->bounds().height + 2};
        // Rows fill from the left, three to a row, and go downwards. With a frame of 100 by 50,
        // place 4 is column 1 of row 1: x is 35 + 50 + 105 = 190 and y is 354 - 25 - 55 = 274.
        const Point centre{35 + frame.width / 2 + (frame.width + Gap) * (place % Columns),
                           500 - Drop - frame.height / 2 - (frame.height + Gap) * (place / Columns)};
        button->setPosition(centre);
        add<engine::ColorLayer>(Color{200, 200, 200}, 255, frame)
            ->setPosition({centre.x - frame.width / 2, centre.y - frame.height / 2});
        ++place;
    }
}

void BRechargeLayer::showResult(int result, const std::string& text) {
    screens().RechargePopup(engine::make<BRechargeResultLayer>(result, text));
}

// The method is kept as a reference, so it must outlive the page, as the entries of PayMethods do.
// The pack is the page's own copy. Step 1 lights the second of the three steps.
BRechargeConfirmLayer::BRechargeConfirmLayer(const PayMethod& method, ShopData pack)
    : RechargePage(method.name, 1), method_(method), pack_(std::move(pack)) {}

void BRechargeConfirmLayer::init() {
    const double noteFoot = addOrder();
    if (method_.isCard()) {
        addCardFields(noteFoot);
    } else {
        // Only Sdk and NotOpen get here, so the second text can speak of the one method in the
        // list that is NotOpen.
        const auto note = addLabel(method_.kind == PayMethod::Kind::Sdk
                                       ? "支持支付宝账号，信用卡，银行卡支付。"
                                       : "如果你还没有下载财付通支付工具，需要您下载后，才能完成本次操作-财付通支付。",
                                   {Middle, 440 - Drop},
                                   {.size = 22, .color = Colors::Black, .anchor = Anchor::Top, .box = {400, 0}});
        // Hung from the note's lower edge, as the note wraps at 400 and its height depends on the
        // text.
        addServiceLine({Middle - 200, note->bounds().y - 30}, Anchor::Left);
    }
    // The column has no room left under the card fields: the buttons stand beside it.
    addPicture("Recharge/activity_download_line.png", {720, 210});
    addButton({"Recharge/btn1.png", "Recharge/btn1a.png"}, {610, 150}, [this] { confirm(); }, {.scale = 1.2f});
    addButton({"Recharge/btn3.png", "Recharge/btn3a.png"}, {830, 150}, [this] { close(); }, {.scale = 1.2f});
    if (onBaiDu()) addServiceLine({720, 80});
}

double BRechargeConfirmLayer::addOrder() {
    const SectionData_NET* server = session().chosenServer();
    addLabel(fmt::sprintf("账号:%s", engine::userDefaults().getString("hfloginname")), {30, 650 - Drop}, Plain);
    addLabel("游戏:碧霄行录", {30, 615 - Drop}, Plain);
    // No server may be chosen, in which case the line stays without a name.
    addLabel(fmt::sprintf("区服:%s", server ? server->name : ""), {30, 580 - Drop}, Plain);
    addPicture("Recharge/activity_download_line.png", {Middle, 550 - Drop});
    addLabel(fmt::sprintf("选择金额:%s", pack_.description), {30, 520 - Drop}, Plain);

    // That channel keeps a fifth of a game card.
    const bool reduced = onBaiDu() && method_.kind == PayMethod::Kind::GameCard;
    // The pack's name carries the amount as text; a name that does not start with a number counts
    // as 0.
    const double amount = std::strtod(pack_.name.c_str(), nullptr);
    // Cut down, never rounded up: 97 gives 77.6 and is promised as 77, where the format alone
    // would print 78. Without the reduction the name is shown as it is.
    const std::string reward = reduced ? fmt::format("{:.0f}", std::trunc(amount * 0.8)) : pack_.name;
    addLabel(fmt::sprintf("充值成功可获得%s奖励", reward), {Middle, 490 - Drop}, {.size = 18, .color = CurrentStep});
    // A method without a note of its own for BaiDu falls back on the common one. The note hangs
    // from its top edge and wraps, so its foot has to be measured.
    return addLabel(onBaiDu() && method_.baiDuNote ? method_.baiDuNote : method_.note, {Middle, 480 - Drop},
                    {.size = 18, .color = Colors::Red, .anchor = Anchor::Top, .box = {420, 0}})
        ->bounds()
        .y;
}

void BRechargeConfirmLayer::addCardFields(double top) {
    const auto warning = addLabel(onBaiDu() ? "请选择与卡面额相符的金额充值,否则将会导致失败,\n且卡面额丢失;"
                                            : "请确定面值与充值金额一致，否则会导致失败",
                                  {Middle, 250 - Drop}, {.size = 18, .color = {0, 96, 191}, .align = Align::Center});
    if (onBaiDu() && method_.kind == PayMethod::Kind::PhoneCard) {
        addLabel("只支持全国卡，暂不支持地方卡。", {Middle, warning->bounds().y - 15},
                 {.size = 18, .color = Colors::Red, .anchor = Anchor::Top});
    }
    // Hung from their own place down, the fields would cover the warning: the two stand one on the other in the middle
    // of the room between the amount note and the warning.
    const auto numberBox = addPicture("Login/et_bg.png", {}, {.anchor = Anchor::TopLeft, .scale = 1.5f});
    const auto passwordBox = addPicture("Login/et_bg.png", {}, {.anchor = Anchor::TopLeft, .scale = 1.5f});
    const double height = numberBox->bounds().height;
    // The two fields are 2 * height tall together, and the middle of the room is (top + warning
    // top) / 2, so their upper edge lies one height above it. With top 300, warning top 120 and
    // height 60 that is 270: the fields reach down to 150 and leave 30 free at either end.
    const double first = (top + warning->bounds().top() + 2 * height) / 2;
    numberBox->setPosition({50, first});
    passwordBox->setPosition({50, first - height});
    const auto fieldOn = [this](const Sprite& picture, const char* placeholder, bool password) {
        // The input area is 14 narrower than the picture on both sides, which keeps the text off
        // its border.
        const Rect box = picture.bounds();
        return addTextField(*this, Rect{box.x + 14, box.y, box.width - 28, box.height},
                            FieldStyle{.placeholder = placeholder,
                                       .size = 28,
                                       .face = "Arial",
                                       .color = Colors::Black,
                                       .password = password,
                                       .inputMode = 1,
                                       .maxCharacters = 20});
    };
    number_ = fieldOn(*numberBox, "卡号:", false);
    password_ = fieldOn(*passwordBox, "密码:", true);
}

void BRechargeConfirmLayer::confirm() {
    if (method_.kind == PayMethod::Kind::NotOpen) {
        // Nothing is sent for such a method; the player only gets a failure page, and only while
        // the recharge centre is the current screen.
        if (screens().currentScreen() == ScreenId::Recharge) BRechargeLayer::showResult(1, "很抱歉，此功能暂未开放。");
        return;
    }
    if (method_.isCard()) {
        const auto way = payByCard(method_.card, pack_.price, number_->getString(), password_->getString());
        // After Incomplete the player has been prompted and stays here to fill in the gap; after
        // HandedToSdk the SDK has taken over. Only a card sent to the server has a push to wait
        // for.
        if (way != CardPayment::SentToServer) return;
    } else if (getChannelId() == ChannelId::Xiaomi) {
        // isOffered leaves a single method without a card on this channel, so no further choice is
        // needed.
        payzifubao(pack_.price, payerText());
        return;
    } else {
        payForPack(pack_, payerText());
    }
    // Reached by cards sent to the server and by the SDK payments of the other channels.
    screens().RechargePopup(engine::make<BRechargeLoadingLayer>());
}

BRechargeLoadingLayer::BRechargeLoadingLayer() : RechargePage("充值中心", 2) {
    addPicture("Recharge/rech_z.jpg", {Middle, 420});
    addLabel("正在充值.....", {Middle, 300}, {.color = Colors::Black});
    addServiceLine({Middle, 260});
}

BRechargeResultLayer::BRechargeResultLayer(int result, const std::string& text) : RechargePage("充值中心", 2) {
    const bool paid = result == 0;
    addPicture(paid ? "Recharge/su.png" : "Recharge/fouse.png", {Middle, 440});
    addLabel(paid ? "充值成功" : "支付失败", {Middle, 360}, {.size = 28, .color = Colors::Black});
    // "1" is what settleCard passes for a payment without a gift; it carries nothing to read. A
    // failure always shows its text, even that one.
    if (!paid || text != "1") {
        addLabel(text, {Middle, 330},
                 {.color = Colors::Black, .anchor = Anchor::Top, .box = {440, 100}, .align = Align::Center});
    }
    addServiceLine({Middle, 200});
    // This button closes the page only, while the one beside it leaves the recharge centre for the
    // mall.
    addButton({"Recharge/bye.png", "Recharge/byea.png"}, {130, 100}, [this] { close(); });
    addButton({"Recharge/bye3.png", "Recharge/bye3a.png"}, {350, 100}, menuReturnCallback);
}

}  // namespace bxxl
