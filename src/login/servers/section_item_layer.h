#pragma once

#include "protocol/account_records.h"
#include "ui/view.h"

namespace bxxl {

class SectionChildLayer;

// One server's wooden bar, with the role list that may hang beneath it. Its origin is the middle of the bar.
class SectionItemLayer : public View {
public:
    using TapHandler = std::function<void(const SectionItemLayer&)>;

    SectionItemLayer(SectionData_NET server, TapHandler onTap);

    void init() override;
    const SectionData_NET& server() const { return server_; }

    // `listTop` is the top of the server list's window. The role list goes on `screen`, which holds the list.
    void addShowChild(float listTop, engine::Node& screen);
    void removeShowChild();
    SectionChildLayer* childList() const { return roles_.get(); }

private:
    SectionData_NET server_;
    TapHandler onTap_;
    std::shared_ptr<SectionChildLayer> roles_;
};

}  // namespace bxxl
