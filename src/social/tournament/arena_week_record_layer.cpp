#include "social/tournament/arena_week_record_layer.h"

#include "character/player_attribute.h"
#include "net/player_session.h"
#include "social/player_list/head_button.h"
#include "social/tournament/arena_list_layer.h"
#include "ui/layer_manage.h"
#include "ui/widgets/separator.h"

namespace bxxl {
namespace {

constexpr Rect ListArea{55, 38, 628, 442};
constexpr float RowHeight = 100;
constexpr int32_t PageSize = 9;

class ArenaWeekRecordItemLayer : public View {
public:
    explicit ArenaWeekRecordItemLayer(const ArenaWeekRecordSimpleData& champion) {
        constexpr float Middle = RowHeight / 2;
        constexpr float Head = 55;  // the default picture at half size
        addHeadButton(*this, {60 - Head / 2, Middle - Head / 2, Head, Head}, champion.roleId, champion.headKey);
        const auto addLine = [this](std::string text, float y) {
            addLabel(std::move(text), {140, Middle + y}, {.size = 24, .anchor = Anchor::Left, .maxWidth = 470});
        };
        addLine(fmt::sprintf("第%d届盟主", champion.edition), 30);
        addLine(champion.name, 0);
        addLine(fmt::sprintf("积分：%d", champion.score), -30);
        addSeparator(*this, {20, 0}, 600);
    }
};

}  // namespace

ArenaWeekRecordListLayer::ArenaWeekRecordListLayer(Callback afterTouch)
    : MyRectLayer(ListArea), afterTouch_(std::move(afterTouch)) {}

void ArenaWeekRecordListLayer::setData(const ArenaWeekRecordSimpleData& champion) {
    if (!editions_.insert(champion.edition).second) return;
    addRow<ArenaWeekRecordItemLayer>(RowHeight, champion);
    // As tall as all the champions, also those whose pages are still to come.
    SetTotalHeight(RowHeight * static_cast<float>(total_));
}

void ArenaWeekRecordListLayer::onTouchEnded(const Touch& touch) {
    afterTouch_();
    MyRectLayer::onTouchEnded(touch);
}

void ArenaWeekRecordLayer::init() {
    add<ArenaListLayer>("历届盟主");
    list_ = add<ArenaWeekRecordListLayer>([this] { hasdata(); });
}

void ArenaWeekRecordLayer::setAllIndex(int32_t total, int32_t nextStart) {
    total_ = total;
    list_->setTotal(total);
    nextStart_ = nextStart;
}

void ArenaWeekRecordLayer::askForPage() const {
    send(pt_ROLE_ArenaGetWeekTopRecord_REQ{.start = nextStart_, .count = PageSize});
}

void ArenaWeekRecordLayer::hasdata() const {
    if (nextStart_ < total_) askForPage();
}

void ArenaWeekRecordLayer::menuReturnCallBack() {
    screens().SwitchLayerWithId(ScreenId::ArenaWeekRecord, ScreenId::ArenaRanking, true);
    send(pt_ROLE_ArenaTop_REQ{.roleId = g_Player.roleId});
}

}  // namespace bxxl
