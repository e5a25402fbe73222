#pragma once

#include "protocol/account_records.h"
#include "ui/view.h"

namespace bxxl {

class SectionChildLayer;

// One server's wooden bar, with the role list that may hang beneath it. Its origin is the middle of its upper edge.
class SectionItemLayer : public View {
public:
    using TapHandler = std::function<void(const SectionItemLayer&)>;

    SectionItemLayer(SectionData_NET server, TapHandler onTap);

    void init() override;
    const SectionData_NET& server() const { return server_; }
    float height() const;

    void addShowChild();
    void removeShowChild();
    SectionChildLayer* childList() const { return roles_.get(); }

private:
    SectionData_NET server_;
    TapHandler onTap_;
    std::shared_ptr<SectionChildLayer> roles_;
};

}  // namespace bxxl
