#pragma once

#include "ui/popup.h"

namespace bxxl {

// Tells where a material for composing comes from, and leads there. Any touch beside its button closes it.
class DatumPopupLayer : public DismissiblePopup {
public:
    enum class Source { Missions, Copies };

    // A weapon code, or an item id in decimal.
    explicit DatumPopupLayer(std::string materialId) : materialId_(std::move(materialId)) {}

    void init() override;

private:
    void menuBtnCallback(Source source);

    std::string materialId_;
};

}  // namespace bxxl
