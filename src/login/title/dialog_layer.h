#pragma once

#include "ui/popup.h"

namespace bxxl {

// The gateway's notice on the title screen: a heading above two texts. Any touch takes it away.
class dialogLayer : public Popup {
public:
    dialogLayer(std::string heading, std::string second, std::string third);

    void init() override;
    // Drops the blanks and breaks the line at each "|".
    static std::string analysisStr(std::string text);

private:
    void onTouchOutside() override;

    std::string heading_;
    std::string second_;
    std::string third_;
};

}  // namespace bxxl
