#pragma once

#include <map>
#include <set>

#include "ui/widgets/head_picture.h"
#include "ui/widgets/my_rect_layer.h"
#include "union/hub_page.h"
#include "union/news/union_message_data.h"

namespace bxxl {

// The news screen's lines, the latest on top.
class UnionDynamicInfoLayer : public RectLayer {
public:
    explicit UnionDynamicInfoLayer(std::vector<UnionMessageData> news);

    // A sender's downloaded head, shown on the next show tick.
    void updateHandPath(int32_t roleId, const std::string& path);

protected:
    void onEnter() override;
    // A move counts only while the finger stays inside the clip.
    void onDrag(const Touch& touch) override;

private:
    void drawLine(View& row, const UnionMessageData& line);
    void updateTimeGetPath();
    void updateHandPath2();

    std::vector<UnionMessageData> news_;
    int nextHead_;       // the line whose head is asked for next, from the newest down
    HeadsByRole heads_;  // by sender
    std::set<std::string> handled_;
    std::vector<std::pair<int32_t, std::string>> pending_;
};

// The full-screen news. The news answer fills the hub's tab and not this screen, which waits for
// showUnionDynamicInfo().
class UnionDynamicLayer : public HubPage {
public:
    void init() override;
    void showUnionDynamicInfo(std::vector<UnionMessageData> news);
    void setPlayerHeadPath(int32_t roleId, const std::string& path) override;
    static void menuReturnCallback();
    // The first visit of a run of the game asks for news.
    static void startRun();

protected:
    // Asks for the news, unless it has asked since the return button was last pressed: coming back from a member's
    // detail does not ask again.
    void onEnter() override;

private:
    std::shared_ptr<UnionDynamicInfoLayer> list_;
};

}  // namespace bxxl
