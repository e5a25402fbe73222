/*
 * Takes in the server's answers about payments: recharge totals, order numbers, card payments and
 * the results of several payment channels. A card is answered twice, first when the server accepts
 * or refuses it, then in a push that settles it. Messages go through tellResult, which picks a
 * result page inside the recharge centre and a plain prompt elsewhere. Each handler reads its
 * fields in stream order, with flags telling whether an optional part follows; successful payments
 * replace or update the role and then refresh what is drawn from it.
 */
#include "character/catalog.h"
#include "character/player_updates.h"
#include "engine/log.h"
#include "net/answer_handlers.h"
#include "net/player_session.h"
#include "platform/my_sql_data.h"
#include "shop/payment/b_recharge_layer.h"
#include "ui/layer_manage.h"

namespace bxxl {
namespace {

bool inRechargeCentre() {
    return screens().currentScreen() == ScreenId::Recharge;
}

void tellResult(int result, const std::string& text) {
    inRechargeCentre() ? BRechargeLayer::showResult(result, text) : screens().popupPrompt(text);
}

// The server has taken a card, or refused it. Whether it paid comes later, in a push. The phone-card screen's
// loading overlay is left to its time-out.
void takeCardAnswer(CInputStream& in) {
    const auto result = read<int8_t>(in);
    // A card accepted inside the recharge centre shows nothing, so the loading page stays until
    // the push. In every other case the text is read and shown.
    if (result != 0 || !inRechargeCentre()) tellResult(result, read<std::string>(in));
}

void takePaidRole(CInputStream& in) {
    session().set_play_RoleData_NET(read<RoleData_NET>(in));
    screens().updatePlayerAttribute();
    screens().updateBlackShopData();
}

std::optional<ItemData> takeGift(CInputStream& in) {
    // takeItem reads the item from the stream even when the catalogue does not know it; the result
    // is then empty and callers announce nothing.
    return findItem(takeItem(in));
}

}  // namespace

void pt_ROLE_GetTotalCharge_RESP_handler::handler(CInputStream in, PlayerSession* session) {
    if (failed(in, Prompt::Always)) return;
    session->rechargeRows.set_role_Data_NET({read<GetTotalChargeData_NET>(in)});
    session->rechargeTotal = read<int32_t>(in);
    screens().loadingNextStep();
}

void pt_AI_GetOrderID_RESP_handler::handler(CInputStream in, PlayerSession* session) {
    if (failed(in, Prompt::Always, Failure::NonZero)) return;
    session->orderId = read<int32_t>(in);
}

void pt_ROLE_GetChargeHor_RESP_handler::handler(CInputStream in, PlayerSession* session) {
    if (failed(in, Prompt::Always)) return;
    session->rechargeRows.set_role_Data_NET({read<GetTotalChargeData_NET>(in)});
    if (const auto gift = takeGift(in)) screens().popupItem(*gift, ItemMode::Obtained);
}

void pt_PAY_YeePay_RESP_handler::handler(CInputStream in, PlayerSession*) {
    takeCardAnswer(in);
}

void pt_PAY_YeePayBaiDu_RESP_handler::handler(CInputStream in, PlayerSession*) {
    takeCardAnswer(in);
}

namespace {

// The server has settled a card: refused, not paid, or paid with or without a gift.
void settleCard(CInputStream& in) {
    // The refusal has no code of its own in the stream. The result page takes anything but 0 as a
    // failure, so 2 serves here.
    constexpr int NotPaid = 2;
    const Result result = readResult(in, Failure::NonZero);
    if (result.failed) return tellResult(result.code, result.text);
    if (!readFlag(in)) return tellResult(NotPaid, read<std::string>(in));
    session().set_play_RoleData_NET(read<RoleData_NET>(in));
    if (!readFlag(in)) {
        // The result page has its own success heading and leaves out a text of "1"; a prompt has
        // no heading and needs the words.
        tellResult(0, inRechargeCentre() ? "1" : "充值成功");
    } else if (const auto gift = takeGift(in)) {
        tellResult(0, fmt::sprintf("恭喜您获得%s,可于包裹中查看使用,将获得%s", gift->name, gift->description));
    }
    screens().updatePlayerAttribute();
}

}  // namespace

void pt_Push_YeePayResult_RESP_handler::handler(CInputStream in, PlayerSession*) {
    // Kept apart from the redraw because settleCard returns early on a refusal, and the redraw
    // must still happen.
    settleCard(in);
    // Whatever the outcome, the mall's prices and the player's purse are drawn again.
    screens().updateBlackShopData();
}

void pt_DianJin_Pay_RESP_handler::handler(CInputStream in, PlayerSession*) {
    const auto result = read<int8_t>(in);
    const auto orderId = read<std::string>(in);
    engine::log("pending order %s: result %d", orderId, int{result});
    // A negative result keeps the stored order; zero and above remove it.
    if (result >= 0) MySqlData::deletePay(orderId);
}

void pt_Pay_ShareSiKai_RESP_handler::handler(CInputStream in, PlayerSession*) {
    if (!failed(in, Prompt::Always, Failure::NonZero)) takePaidRole(in);
}

void pt_ROLE_PayCheck_RESP_handler::handler(CInputStream in, PlayerSession*) {
    if (failed(in, Prompt::Always)) return;
    // The value is not used, but it has to be read to bring the stream to the flags behind it.
    read<PayCheckData_NET>(in);
    if (readFlag(in)) takeRole(in);
    // The second flag is read whatever the first said. The gift's data follows only if it is set.
    if (const auto gift = readFlag(in) ? takeGift(in) : std::nullopt) {
        screens().showActivityResult(
            fmt::sprintf("%s%s,%s,%s", "恭喜您获得", gift->name, "可于包裹中查看使用", gift->description));
    }
    screens().updateBlackShopData();
}

void pt_IosIAP_Pay_RESP_handler::handler(CInputStream in, PlayerSession*) {
    constexpr int32_t Settled = 2;
    screens().disMissLoading();
    // The state is read only when the result has not failed, and anything but 2 ends here without
    // a message.
    if (failed(in, Prompt::Always, Failure::NonZero) || read<int32_t>(in) != Settled) return;
    readFlag(in) ? takePaidRole(in) : screens().popupPrompt(read<std::string>(in));
}

void pt_SuoLe_Pay_RESP_handler::handler(CInputStream in, PlayerSession*) {
    screens().disMissLoading();
    // Skipped to reach the text, which is shown whatever the result was.
    read<int8_t>(in);
    screens().popupPrompt(read<std::string>(in));
}

}  // namespace bxxl
