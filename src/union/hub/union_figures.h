#pragma once

#include <array>

#include "ui/view.h"

namespace bxxl {

struct UnionDetailData;

// The hub's left half: the union's name and its seven figures.
class UnionFigures : public View {
public:
    // From the union's stored detail, when the hub is built.
    void build(const UnionDetailData& stored);
    // The activity and the bonus come from the hub's own record, the rest from the stored detail.
    void refresh(const UnionDetailData& shown, const UnionDetailData& stored);

private:
    void write(const UnionDetailData& stored, const std::string& activity, float bonus);

    std::shared_ptr<Label> name_;
    std::array<std::shared_ptr<Label>, 7> lines_;
};

}  // namespace bxxl
