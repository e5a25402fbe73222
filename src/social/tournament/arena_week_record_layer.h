#pragma once

#include <set>
#include <vector>

#include "social/player_list/bounce_back.h"
#include "ui/screen.h"

namespace bxxl {

// The champion of one edition.
struct ArenaWeekRecordSimpleData {
    int32_t edition = 0;
    int32_t roleId = 0;
    std::string name;
    std::string headKey;
    int32_t score = 0;
    std::string headPath;  // once downloaded
};

class HeadPicture;

// The champions' rows, one an edition. A drag bounces back as the tournament's ranking does.
class ArenaWeekRecordListLayer : public BouncesBack<MyRectLayer> {
public:
    explicit ArenaWeekRecordListLayer(Callback afterTouch);

    void setData(const ArenaWeekRecordSimpleData& champion);
    // The rows of that role show it on the next frame.
    void setHeadPath(int32_t roleId, const std::string& path);
    // Of all the champions there are.
    void setTotal(int32_t total) { total_ = std::max(total, 0); }
    void onTouchEnded(const Touch& touch) override;

protected:
    float restingAfter(const Touch& touch) const override;
    // A new page's rows leave the list where it is, also on its way back.
    float restingOffset(float offset) const override { return offset; }

private:
    struct Row {
        ArenaWeekRecordSimpleData champion;
        std::shared_ptr<HeadPicture> head;
    };

    void updatetimer();

    Callback afterTouch_;
    int32_t total_ = 0;
    std::set<int32_t> editions_;
    std::vector<std::shared_ptr<Row>> rows_;
    std::vector<int32_t> redraws_;  // roles whose head has arrived
};

// The tournament's past champions, fetched a page at a time as the list is touched.
class ArenaWeekRecordLayer : public Screen {
public:
    void init() override;

    ArenaWeekRecordListLayer& list() const { return *list_; }
    void setAllIndex(int32_t total, int32_t nextStart);
    void menuReturnCallBack();

protected:
    void onEnter() override { askForPage(); }

private:
    void askForPage() const;
    void hasdata() const;

    std::shared_ptr<ArenaWeekRecordListLayer> list_;
    int32_t total_ = 0;
    int32_t nextStart_ = 0;
};

}  // namespace bxxl
