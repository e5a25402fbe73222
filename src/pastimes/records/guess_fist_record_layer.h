#pragma once

#include "pastimes/held_list.h"
#include "ui/layer_manage.h"

namespace bxxl {

// A list of record lines: the player's guess-fist games, or the report of a tournament or boss fight. It stays empty
// until an answer brings the lines. Only the games' list takes touches; a report is left to whoever showed it.
class GuessFistRecordLayer : public DismissiblePopup {
public:
    explicit GuessFistRecordLayer(RecordKind kind);

    void init() override;
    // Shows the session's lines.
    void UpdataLayer();
    void updateData() override { UpdataLayer(); }

protected:
    void onEnter() override;

private:
    Rect addGamesFrame();
    Rect addReportFrame();
    void addLine(const std::string& text);

    RecordKind kind_;
    std::shared_ptr<HeldList> list_;
};

}  // namespace bxxl
