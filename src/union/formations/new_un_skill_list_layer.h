#pragma once

#include "ui/screen.h"
#include "union/formations/current_formation.h"

namespace bxxl {

class NewUnSkillDataListLayer;

// The formation that the union works on: its costs and progress, who stands in it, and the buttons to join and summon.
class NewUnSkillListLayer : public Screen {
public:
    // The hub's tab brings a backdrop; a screen of its own draws one.
    enum class Host { Hub, OwnScreen };

    // The panel that is the current screen, else the hub's, or null.
    static NewUnSkillListLayer* getInstance();

    explicit NewUnSkillListLayer(Host host) : host_(host) {}

    void init() override;
    NewUnSkillDataListLayer& members() const { return *members_; }
    // Reaches it only while it is the current screen of its own.
    void setPlayerHeadPath(int32_t roleId, const std::string& path) override;
    // Chooses the formation from the session, and has the hub show its panel.
    void updateInformation();
    // After a member joined or was summoned.
    void updateInformation(const UnionSkillData_NET& progress);

    void menuReturnCallBack();
    void menuHelpCallBack();

private:
    void redraw();
    void addFigures(const UnionDetailData& own);
    void addProgress();
    void addControls(const UnionDetailData& own);
    // Writes the status and shows it.
    void showStatus(const char* text);

    Host host_;
    std::optional<UnionSkillShowData> formation_;
    std::shared_ptr<View> body_;
    std::shared_ptr<Label> status_;
    std::shared_ptr<NewUnSkillDataListLayer> members_;
};

}  // namespace bxxl
