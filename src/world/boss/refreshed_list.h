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
template <class Data, auto key, auto roleOf, auto headKeyOf>
class RefreshedList : public RectLayer {
public:
    RefreshedList(Rect viewport, float rowHeight) : RectLayer(viewport), rowHeight_(rowHeight) {}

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
        setRows(entries_.size(), rowHeight_, [this](View& row, size_t index) { drawRow(row, entries_[index].record); });
    }

    std::vector<Entry> entries_;

private:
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
    std::vector<std::pair<int32_t, std::weak_ptr<HeadPicture>>> heads_;
    std::vector<int32_t> arrived_;
    bool changing_ = false;
};

}  // namespace bxxl
