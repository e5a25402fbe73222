#pragma once

#include <optional>

#include "protocol/display/union_data.h"
#include "union/hub_page.h"

namespace bxxl {

class UnionChatInfoLayer;

// The union's chat under its notice. It is bare until the union's detail arrives.
class UnionChatLayer : public HubPage {
public:
    ~UnionChatLayer() override;

    void init() override;
    // Keeps the union's detail and the player's own member record.
    void manageNetData(UnionDetailData detail, UnionMemberData own);
    // Builds the notice, the chat panel and the buttons anew from the kept detail.
    void init2();
    void showGroupBullet(const UnionDetailData& detail);
    UnionChatInfoLayer* panel() const { return panel_.get(); }
    void setPlayerHeadPath(int32_t roleId, const std::string& path) override;

protected:
    void onEnter() override;

private:
    std::shared_ptr<View> banner_;
    std::shared_ptr<View> body_;
    std::shared_ptr<UnionChatInfoLayer> panel_;
    std::optional<UnionDetailData> detail_;
    std::optional<UnionMemberData> own_;
};

}  // namespace bxxl
