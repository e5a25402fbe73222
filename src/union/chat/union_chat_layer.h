#pragma once

#include "union/hub_page.h"

namespace bxxl {

class UnionChatInfoLayer;
struct UnionDetailData;

// The union's chat under its notice. It is bare until the union's detail arrives.
class UnionChatLayer : public HubPage {
public:
    ~UnionChatLayer() override;

    void init() override;
    // Builds the notice, the chat panel and the buttons anew.
    void manageNetData(const UnionDetailData& detail);
    void showGroupBullet(const UnionDetailData& detail);
    UnionChatInfoLayer* panel() const { return panel_.get(); }
    void setPlayerHeadPath(int32_t roleId, const std::string& path) override;

protected:
    void onEnter() override;

private:
    std::shared_ptr<View> banner_;
    std::shared_ptr<View> body_;
    std::shared_ptr<UnionChatInfoLayer> panel_;
};

}  // namespace bxxl
