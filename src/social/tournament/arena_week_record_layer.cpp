#include "social/tournament/arena_week_record_layer.h"

#include "character/player_attribute.h"
#include "net/player_session.h"
#include "social/player_list/head_button.h"
#include "social/tournament/arena_list_layer.h"
#include "ui/layer_manage.h"

namespace bxxl {
namespace {

constexpr Rect ListArea{55, 38, 628, 442};
constexpr float RowHeight = 100;
constexpr int32_t PageSize = 9;

class ArenaWeekRecordItemLayer : public View {
public:
    explicit ArenaWeekRecordItemLayer(const ArenaWeekRecordSimpleData& champion) {
        addHeadButton(*this, {30, 14, 76, 76}, champion.roleId, champion.headKey);
        const auto addLine = [this](std::string text, float y, Color color) {
            addLabel(std::move(text), {140, y}, {.size = 22, .color = color, .anchor = Anchor::Left, .maxWidth = 470});
        };
        addLine(fmt::sprintf("第%d届盟主", champion.edition), 80, Colors::Yellow);
        addLine(champion.name, 52, Parchment);
        addLine(fmt::sprintf("积分：%d", champion.score), 24, Colors::White);
        addPanel("Common/line.png", {14, 0, 600, 4});
    }
};

}  // namespace

ArenaWeekRecordListLayer::ArenaWeekRecordListLayer(Callback afterTouch)
    : MyRectLayer(ListArea), afterTouch_(std::move(afterTouch)) {}

void ArenaWeekRecordListLayer::setData(const ArenaWeekRecordSimpleData& champion) {
    if (editions_.insert(champion.edition).second) addRow<ArenaWeekRecordItemLayer>(RowHeight, champion);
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
