#include "login/roles/section_child_layer.h"

#include <set>

#include "net/player_session.h"
#include "platform/java_bridge.h"
#include "ui/boxes/fight_zhufu_popup.h"
#include "ui/layer_manage.h"

namespace bxxl {
namespace {

constexpr Rect ListArea{0, 14, SectionChildLayer::PanelSize.width, SectionChildLayer::PanelSize.height - 28};
constexpr float RowHeight = 50;
constexpr Rect NameArea{36, 0, 280, RowHeight};
constexpr auto ConfirmSlot = static_cast<Slot>(1006);

// One role: its name enters it, and the button beside deletes it.
class SectionChildSimpleLayer : public View {
public:
    SectionChildSimpleLayer(int32_t entryId, std::string name) : entryId_(entryId), name_(std::move(name)) {}

    void init() override {
        addLabel(name_, {NameArea.x, RowHeight / 2},
                 {.size = 24, .color = Colors::Black, .anchor = Anchor::Left, .maxWidth = NameArea.width});
        addTapArea(NameArea, [this] { menuCallback(); });
        addTextButton(
            "删除", {378, RowHeight / 2}, [this] { menuDelCallback(); }, 0.85f);
    }

private:
    void menuCallback() const {
        send(pt_ChooseLogin_REQ{.versionCode = getVersionCode(), .entryId = entryId_});
        screens().showLoading();
    }

    void menuDelCallback() const {
        screens().open<FightZhufuPopup>(ConfirmSlot, FightZhufuPopup::Kind::DeleteRole, entryId_, entryId_);
    }

    int32_t entryId_;
    std::string name_;
};

}  // namespace

void SectionChildLayer::init() {
    addPanel("Login/role_list_bg.png", {{0, 0}, PanelSize});
    list_ = add<RectLayer>(ListArea);
    std::set<int32_t> listed;
    for (const ChildSectionData_NET& child : session().childServers) {
        const UserLoginVOData_NET* entry = lookUp(session().roleChoices, child.sectionId);
        if (entry && listed.insert(child.sectionId).second) setData(entry->entryId, child.name);
    }
}

void SectionChildLayer::setData(int32_t entryId, const std::string& name) {
    rows_.emplace(entryId, list_->addRow<SectionChildSimpleLayer>(RowHeight, entryId, name).get());
}

void SectionChildLayer::DelData(int32_t entryId) {
    while (const auto row = rows_.extract(entryId)) list_->removeRow(*row.mapped(), AfterRemoval::CloseUp);
}

}  // namespace bxxl
