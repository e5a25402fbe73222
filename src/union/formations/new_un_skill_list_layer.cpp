/*
 * Builds the formation panel in two parts: a fixed one, made once by init(), with the explanation,
 * the status and the strip of members, and a group that redraw() empties and fills from the chosen
 * formation. The session's lists choose that formation, and a later progress record updates it in
 * place. The player's and the union's means are checked to decide between the join button and the
 * reason against it. init() has to run before any update, since the updates draw into the views it
 * makes.
 */
#include "union/formations/new_un_skill_list_layer.h"

#include "engine/texture.h"
#include "ui/layer_manage.h"
#include "ui/widgets/gauge.h"
#include "union/formations/new_un_skill_data_list_layer.h"
#include "union/hub/union_control_layer.h"
#include "union/own_union.h"

namespace bxxl {
namespace {

constexpr float Left = 390;
constexpr float FiguresLine = 386, ProgressLine = 352, SummonLine = 44;
constexpr float BarCenter = 630;
constexpr float MembersX = 370;  // where the first member rests
constexpr char BarTrack[] = "Mission/mission_prog_e.png";
constexpr float JoinFromBarStart = 340;
// The status stands centred on the join button, unless it would then run into the hub's tabs: it ends before them.
constexpr float TabsLeft = 896;
// Only written into the label: the summon request carries the formation's id and no price.
constexpr int32_t SummonCost = 10;  // gold

constexpr char Explanation[] = "公会阵法需要成员协作,当足够多的成员都练习了某一种阵法以后,该阵法熟练度才会提升!";
constexpr char Help[] =
    "做满某些阵法的熟练度可以提升公会等级\n\n"
    "升为2级公会需做满五行阵、真武七截阵、九曜七星阵\n"
    "升为3级公会需做满正反四象阵、九宫八卦阵\n"
    "升为4级公会需做满十八铜人阵、渔网阵\n"
    "升为5级公会需做满颠倒奇门阵、天风银雨阵\n"
    "升为6级公会需做满鸳鸯阵\n"
    "升为7级公会需做满四库血阵\n"
    "升为8级公会需做满莲花落阵\n"
    "升为9级公会需做满魔火七杀阵\n"
    "升为10级公会需做满少林罗汉阵";

// The join button and the status stand a fixed way right of the progress bar's left end.
Point joinPlace() {
    const auto track = engine::textures().get(BarTrack);
    // With a track 400 wide the bar begins at 630 - 200 = 430, which puts the button at x 770.
    // Without the texture the width counts as 0 and the place is x 970.
    const float width = track ? track->size().width : 0;
    return {BarCenter - width / 2 + JoinFromBarStart, ProgressLine};
}

// The hub's record is the fresher one: it counts the members who were accepted or expelled since.
UnionDetailData ownUnion() {
    const auto* hub = screens().getUnionControlInstance();
    return hub && hub->getUnionData() ? *hub->getUnionData() : UnionDetailData::from(session().unionDetail);
}

// Why the player cannot join, or null. Completion is only known once the others are met.
const char* obstacle(const UnionSkillShowData& formation, const UnionDetailData& own) {
    // The first shortfall wins: a player short of qi in a union short of members reads only about
    // the qi. A value equal to the requirement is enough.
    if (g_Player.gas < formation.memberCost) return "气不足";
    if (own.memberCount < formation.membersNeeded) return "成员不足";
    if (own.funds < formation.fundsCost) return "公会资金不足";
    return formation.isComplete() ? "已完成" : nullptr;
}

template <class Request>
Callback askFor(int32_t formationId) {
    // The id is captured by value, so a button asks for the formation it was drawn for, even if
    // formation_ has changed since.
    return [formationId] {
        sendForOwnUnion<Request>(formationId);
        screens().showLoading();
    };
}

}  // namespace

NewUnSkillListLayer* NewUnSkillListLayer::getInstance() {
    if (auto* screen = dynamic_cast<NewUnSkillListLayer*>(screens().currentLayer())) return screen;
    const auto* hub = screens().getUnionControlInstance();
    return hub ? hub->formationPanel() : nullptr;
}

void NewUnSkillListLayer::init() {
    if (host_ == Host::OwnScreen) addBackdrop("Common/bg.png");
    addLabel(Explanation, {Left, 424},
             {.size = 16, .color = Parchment, .anchor = Anchor::Left, .box = {400, 60}, .vAlign = VAlign::Center});
    // Its text stays, under the join button while that is shown.
    status_ = addLabel("", joinPlace(), {.color = Parchment});
    // Needs status_ from the step before, as the text is measured to place it.
    showStatus("气不足");
    body_ = addGroup();
    members_ = add<NewUnSkillDataListLayer>(Rect{15, 48, 580, 360}, MembersX);
    redraw();
}

void NewUnSkillListLayer::updateInformation() {
    formation_ = currentFormation(session().unionFormationTable, session().unionFormations);
    redraw();
    auto* hub = screens().getUnionControlInstance();
    // A panel on a screen of its own can exist beside the hub and must not make the hub change its
    // tab.
    if (hub && host_ == Host::Hub) hub->enterSkill();
}

void NewUnSkillListLayer::updateInformation(const UnionSkillData_NET& progress) {
    // Progress of a formation other than the shown one is dropped, as is all progress while none
    // is chosen.
    if (!formation_ || formation_->id != progress.formationId) return;
    formation_->takeProgress(progress);
    formation_->proficiency == formation_->maxProficiency ? sendForOwnUnion<pt_Group_GetSkill_REQ>() : redraw();
    // With nobody joined there is no one left to show, so the strip is emptied whichever way the
    // line above went.
    if (formation_->membersJoined == 0) members_->clearShowList();
}

void NewUnSkillListLayer::menuReturnCallBack() {
    screens().SwitchLayerWithId(ScreenId::UnionFormations, ScreenId::UnionHub, true);
}

void NewUnSkillListLayer::menuHelpCallBack() {
    screens().entryHelp(Help);
}

void NewUnSkillListLayer::redraw() {
    // The status and the strip lie outside this group, so they outlive a redraw; whatever is added
    // to the group must be made again each time.
    body_->removeAllChildren();
    body_->addLabel(formation_ ? formation_->name : "阵法", {640, 470});
    if (!formation_) return;
    const UnionDetailData own = ownUnion();
    addFigures(own);
    addProgress();
    addControls(own);
}

void NewUnSkillListLayer::addFigures(const UnionDetailData& own) {
    const UnionSkillShowData& formation = *formation_;
    // The first three stand close together: a long figure is shrunk before it reaches the next.
    const auto addFigure = [&](std::string text, float x, float room, Color color) {
        body_->addLabel(std::move(text), {x, FiguresLine}, {.color = color, .anchor = Anchor::Left, .maxWidth = room});
    };
    // The qi and the members are white, or red while they fall short.
    const auto shortOf = [](bool lacking) { return lacking ? Colors::Red : Colors::White; };
    // The widths follow from the gaps: 390 + 66 ends at 456, before the qi at 460, and 460 + 76
    // ends at 536, before the member count at 540. Moving one figure means changing its
    // neighbour's room too.
    addFigure(fmt::sprintf("资金:%d", formation.fundsCost), Left, 66, Parchment);
    addFigure(fmt::sprintf("气:%d", formation.memberCost), 460, 76, shortOf(g_Player.gas < formation.memberCost));
    addFigure(fmt::sprintf("人数:%d", formation.membersNeeded), 540, 50,
              shortOf(own.memberCount < formation.membersNeeded));
    body_->addLabel(fmt::sprintf("熟练度 %d/%d", formation.proficiency, formation.maxProficiency), {660, FiguresLine},
                    {.color = Parchment});
    // The bonus is a fraction: 0.05 is shown as 5.0%.
    body_->addLabel(fmt::sprintf("攻防加成 %2.1f%%", formation.bonus * 100), {800, FiguresLine}, {.color = Parchment});
}

void NewUnSkillListLayer::addProgress() {
    const int32_t joined = formation_->membersJoined, needed = formation_->membersNeeded;
    body_->addLabel(fmt::sprintf("完成阵法需要%d人(%d/%d)", needed, joined, needed), {620, 322},
                    {.color = Colors::Red});

    const bool complete = formation_->isComplete();
    // A formation that needs nobody would divide by zero, so it counts as 0. The 100.0 keeps the
    // division from cutting to whole numbers: 1 of 3 gives 33.3, shown as 33%.
    const double perCent = needed > 0 ? 100.0 * joined / needed : 0;
    body_->addLabel(complete ? "已完成" : fmt::sprintf("进度    %.0f%%", perCent), {Left, ProgressLine},
                    {.color = Parchment, .anchor = Anchor::Left});
    if (complete) return;
    const auto bar = body_->addPicture(BarTrack, {BarCenter, ProgressLine});
    // The gauge is placed by its left end but the track by its centre, hence half the track's
    // width.
    const Point barStart{BarCenter - bar->size().width / 2, ProgressLine};
    body_->addAt<Gauge>(barStart, "Mission/mission_prog_f.png")->setValue(joined, needed);
}

void NewUnSkillListLayer::showStatus(const char* text) {
    status_->setText(text);
    const Point place = joinPlace();
    // The text must be set before this, since its width decides the shift. At x 850 a text 120
    // wide would end at 910, 14 past the tabs' 896, so it moves to 836; one that fits has a
    // negative overrun and stays centred.
    const float overrun = place.x + status_->size().width / 2 - TabsLeft;
    status_->setPosition(place - Point{std::max(overrun, 0.f), 0});
    status_->setVisible(true);
}

void NewUnSkillListLayer::addControls(const UnionDetailData& own) {
    if (const char* text = obstacle(*formation_, own)) {
        showStatus(text);
    } else {
        body_->addButton({"Common/button_start.png", "Common/button_start_BW.png"}, joinPlace(),
                         askFor<pt_Group_StudySkill_REQ>(formation_->id), {.scale = 0.7f, .z = 2});
    }
    body_->addLabel(fmt::sprintf("花费%d元宝召唤小米协助完成", SummonCost), {630, SummonLine}, {.color = Colors::Red});
    // Offered whatever obstacle() says, so also while the player cannot join.
    body_->addTextButton("召唤", {830, SummonLine}, askFor<pt_Group_SkillSummon_REQ>(formation_->id), 0.8f);
}

void NewUnSkillListLayer::setPlayerHeadPath(int32_t roleId, const std::string& path) {
    members_->setHeadPath(roleId, path);
}

}  // namespace bxxl
