#pragma once

#include <vector>

#include "protocol/chat_records.h"
#include "ui/screen.h"

namespace bxxl {

struct BroadData {
    // The GM's plain broadcasts pass once. The others repeat: chat until it has been read, Standing for good.
    enum class Kind { RoleMessage = 1, World, SignedByGm, Gm, Standing };

    Kind kind = Kind::Gm;
    std::string first;
    std::string second;
    std::string third;
};

// The ticker along the top of every screen. It scrolls world lines and the GM's broadcasts, and while it has none, a
// notice now and then.
class MessageBroadLayer : public Screen {
public:
    void init() override;

    // Scrolls, or pauses and lets the notices have their turn.
    void openUpdateTime(bool run);
    void addWorldBroad(const GlobalChatData& line);
    void addMessageBroad(const RoleMessageData& message);
    void addShowMessageBroad(BroadData broadcast);
    void delWorldBroad();
    void delMessageBroad();
    // Lines them up beyond the right edge.
    void updateLayerPos();

private:
    struct Line {
        BroadData::Kind kind;
        std::shared_ptr<View> layer;
    };

    // Where a new line starts: after the last one, or at the right edge.
    float nextLeft() const;
    void addShowLayer(const BroadData& chat);
    void addShowLayer2(const std::string& text, BroadData::Kind kind);
    void removeLines(BroadData::Kind kind);
    void delShowMessageBroad();
    void updateTime();
    void updateCountGMTime();
    void updateGMTime();

    std::vector<Line> lines_;
    std::shared_ptr<Label> notice_;
    size_t nextNotice_ = 0;
    bool paused_ = false;
};

}  // namespace bxxl
