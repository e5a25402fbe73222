#pragma once

#include <vector>

#include "protocol/table_records.h"
#include "ui/widgets/my_rect_layer.h"

namespace bxxl {

// The exchange rules of one kind, a row each. The first rows are drawn at once and the rest one by one, so that
// opening the tab does not stall a frame.
class ExchangeListLayer : public AsyncLoadingLayer {
public:
    void init() override;
    // Draws the rows built so far again with what the player owns now.
    void updataShow();

protected:
    enum class Kind : int32_t { Goods, Points };

    ExchangeListLayer(Rect viewport, Kind kind) : AsyncLoadingLayer(viewport), kind_(kind) {}

    bool loadinginit() override;
    // Adds to a row what the rule gives and what it costs.
    virtual void showTerms(View& row, const ExchangeRules_NET& rule) const = 0;

private:
    void buildRow(View& row, const ExchangeRules_NET& rule) const;

    Kind kind_;
    std::vector<ExchangeRules_NET> rules_;
    std::vector<std::shared_ptr<View>> built_;
};

// Goods for goods. A cost that the player cannot cover is red.
class ExchangeWuPinListLayer : public ExchangeListLayer {
public:
    explicit ExchangeWuPinListLayer(Rect viewport) : ExchangeListLayer(viewport, Kind::Goods) {}

protected:
    void showTerms(View& row, const ExchangeRules_NET& rule) const override;
};

// Points for goods.
class ExchangeJifenListLayer : public ExchangeListLayer {
public:
    explicit ExchangeJifenListLayer(Rect viewport) : ExchangeListLayer(viewport, Kind::Points) {}

protected:
    void showTerms(View& row, const ExchangeRules_NET& rule) const override;
};

}  // namespace bxxl
