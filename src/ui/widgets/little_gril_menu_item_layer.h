#pragma once

#include "ui/view.h"

namespace bxxl {

// An entry of a menu down the left side.
struct LittleGrilMenuSimpleData {
    std::string caption;
    int page = 0;
    int index = 0;
};

// A row of the helper panel's or the help screen's menu. Only the captioned form shows its button.
class LittleGrilMenuItemLayer : public View {
public:
    enum class Form { Plain, Captioned };
    using Handler = std::function<void(const LittleGrilMenuSimpleData&)>;
    static constexpr float Height = 51;

    LittleGrilMenuItemLayer(LittleGrilMenuSimpleData entry, Handler handler, Form form = Form::Plain);

    void init() override;
    const LittleGrilMenuSimpleData& entry() const { return entry_; }
    void setSelected(bool selected);
    void menuCallback();

private:
    LittleGrilMenuSimpleData entry_;
    Handler handler_;
    Form form_;
    std::shared_ptr<Button> button_;
};

}  // namespace bxxl
