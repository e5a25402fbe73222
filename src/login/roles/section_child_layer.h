#pragma once

#include <map>

#include "ui/widgets/my_rect_layer.h"

namespace bxxl {

// The account's roles on the chosen server, one row for each child server that holds one.
class SectionChildLayer : public View {
public:
    static constexpr Size PanelSize{460, 250};

    void init() override;
    void DelData(int32_t entryId);

private:
    void setData(int32_t entryId, const std::string& name);

    std::shared_ptr<RectLayer> list_;
    std::multimap<int32_t, const View*> rows_;  // by entry id
};

}  // namespace bxxl
