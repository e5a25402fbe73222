#pragma once

#include <array>
#include <span>
#include <vector>

#include "character/titles.h"
#include "ui/view.h"

namespace bxxl {

// The content of the information screen: a header, then columns of values, combat attributes and titles.
class PlayerInfo : public View {
public:
    // Gives one line of text from the player record.
    using Line = std::string (*)();

    void init() override;
    // Redraws everything but the partner block.
    void updata();
    void updataTitle();
    // Takes the partner answer into the player record, and shows it.
    void updataxialvinfo();
    // How far the panel may be lifted: until the partner block stands clear of the screen's bottom edge. Without a
    // partner there is nothing under the panel to see.
    float reach() const { return partnerHeight_ > 0 ? contentHeight_ + ReachMargin : 0; }

    // Opens the record of the trainings that friends did for the player.
    void menuDaiLianRecordCallBack();

protected:
    void onEnter() override;

private:
    struct Title {
        std::shared_ptr<Button> icon;
        std::shared_ptr<Label> name;
    };

    // Gives the column's height.
    float addColumn(const char* heading, float left, float middle);
    std::shared_ptr<Label> addLine(Line line, Point position, const TextStyle& style);
    void addLines(std::span<const Line> lines, Point first);
    void addTitles();

    std::vector<std::pair<Line, std::shared_ptr<Label>>> lines_;
    std::array<Title, TitleKinds> titles_;
    std::shared_ptr<Button> pointsButton_;
    std::shared_ptr<View> partner_;
    static constexpr float ReachMargin = 120;
    // The header and the first column, and the partner block when there is one.
    float contentHeight_ = 0;
    float headerAndColumn_ = 0;
    float partnerHeight_ = 0;
};

}  // namespace bxxl
