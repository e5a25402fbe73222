#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "net/player_session.h"
#include "platform/head_pictures.h"
#include "ui/widgets/head_picture.h"
#include "ui/widgets/my_rect_layer.h"

namespace bxxl {

// A list of records that a refresh updates in place: those still there keep their order, new ones go to the end, and
// the rest are dropped. Each row shows the head of the role that `roleOf` names: a new row takes the picture that the
// session knows or asks for it, and a picture that arrives is shown on the next frame in every row of that role.
// The list takes touches from 48 up. It never goes below its rest, and pushed up it stops once its rows end `endRise`
// above the window's bottom; a list no taller than its window is not pushed that far, but stays where it was.
template <class Data, auto key, auto roleOf, auto headKeyOf>
class RefreshedList : public RectLayer {
public:
    RefreshedList(Rect viewport, float rowHeight, float endRise)
        : RectLayer(viewport), rowHeight_(rowHeight), endRise_(endRise) {}

    bool onTouchBegan(const Touch& touch) override {
        constexpr float LowestTouch = 48;
        return touch.location.y >= LowestTouch && RectLayer::onTouchBegan(touch);
    }

    // A refresh begins with this, passes each record to setData(), and ends with clearNotRefreshData().
    void setShowListDataNotRefresh() {
        for (Entry& entry : entries_) entry.refreshed = false;
    }

    void setData(const Data& record) {
        const auto known =
            std::ranges::find(entries_, record.*key, [](const Entry& entry) { return entry.record.*key; });
        if (known != entries_.end()) {
            known->record = record;
            known->refreshed = true;
            return redraw();
        }
        entries_.push_back({record});
        redraw();
        askHead(record);
    }

    void setHeadPath(int32_t roleId, const std::string& path) {
        bool listed = false;
        for (Entry& entry : entries_) {
            if (entry.record.*roleOf != roleId) continue;
            entry.headPath = path;
            listed = true;
        }
        if (!listed) return;
        session().headPaths.try_emplace(roleId, path);
        arrived_.push_back(roleId);
        schedule("heads", 0, [this] { updatetimer(); });
    }

    void clearNotRefreshData() {
        std::erase_if(entries_, [](const Entry& entry) { return !entry.refreshed; });
        redraw();
    }

    // Makes the changes with one redraw at the end, however many records they set.
    void change(const std::function<void()>& changes) {
        changing_ = true;
        changes();
        changing_ = false;
        redraw();
    }

protected:
    struct Entry {
        Data record;
        bool refreshed = true;
        std::string headPath{};
    };

    virtual void drawRow(View& row, const Data& record) = 0;

    void onDrag(const Touch& touch) override {
        const float wanted = std::max(0.f, offset() + touch.delta().y);
        if (wanted <= farthest()) return setOffset(wanted);
        if (totalHeight() > size().height) setOffset(farthest());
    }

    float restingOffset(float offset) const override { return std::clamp(offset, 0.f, std::max(0.f, farthest())); }

    // The head of the record's role, with the picture that has come for it so far.
    std::shared_ptr<HeadPicture> addHead(View& row, Point position, float scale, const Data& record) {
        const auto head = row.addAt<HeadPicture>(position, scale);
        const auto entry =
            std::ranges::find(entries_, record.*key, [](const Entry& listed) { return listed.record.*key; });
        if (entry != entries_.end() && !entry->headPath.empty()) head->showPath(entry->headPath);
        heads_.emplace_back(record.*roleOf, head);
        return head;
    }

    void redraw() {
        if (changing_) return;
        heads_.clear();
        const float kept = offset();
        setRows(entries_.size(), rowHeight_, [this](View& row, size_t index) { drawRow(row, entries_[index].record); });
        setOffset(restingOffset(kept));
    }

    std::vector<Entry> entries_;

private:
    // How far the list goes up before its rows end at their highest.
    float farthest() const { return totalHeight() + endRise_ - size().height; }

    void askHead(const Data& record) {
        const int32_t roleId = record.*roleOf;
        if (record.*headKeyOf == "0") return;
        if (const std::string known = session().get_head_Path_By_id(roleId); !known.empty()) {
            return setHeadPath(roleId, known);
        }
        getUseHead(roleId, HeadTarget::PlayerRow);
    }

    void updatetimer() {
        unschedule("heads");
        for (const int32_t roleId : std::exchange(arrived_, {})) {
            for (const auto& [id, head] : heads_) {
                if (id != roleId) continue;
                const auto entry = std::ranges::find(entries_, roleId, [](const Entry& e) { return e.record.*roleOf; });
                if (auto shown = head.lock(); shown && entry != entries_.end() && !entry->headPath.empty()) {
                    shown->showPath(entry->headPath);
                }
            }
        }
    }

    float rowHeight_;
    float endRise_;
    std::vector<std::pair<int32_t, std::weak_ptr<HeadPicture>>> heads_;
    std::vector<int32_t> arrived_;
    bool changing_ = false;
};

}  // namespace bxxl
