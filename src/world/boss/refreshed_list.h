#pragma once

#include <algorithm>
#include <vector>

#include "ui/widgets/my_rect_layer.h"

namespace bxxl {

// A list of records that a refresh updates in place: those still there keep their order, new ones go to the end, and
// the rest are dropped.
template <class Data, auto key>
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
        (known == entries_.end() ? entries_.emplace_back() : *known) = {record};
        redraw();
    }

    void clearNotRefreshData() {
        std::erase_if(entries_, [](const Entry& entry) { return !entry.refreshed; });
        redraw();
    }

protected:
    struct Entry {
        Data record;
        bool refreshed = true;
    };

    virtual void drawRow(View& row, const Data& record) = 0;

    void redraw() {
        setRows(entries_.size(), rowHeight_, [this](View& row, size_t index) { drawRow(row, entries_[index].record); });
    }

    std::vector<Entry> entries_;

private:
    float rowHeight_;
};

}  // namespace bxxl
