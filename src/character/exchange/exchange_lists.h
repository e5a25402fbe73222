#pragma once

#include "ui/widgets/my_rect_layer.h"

namespace bxxl {

struct ExchangeRules_NET;

// The exchange rules of one kind, a row each.
class ExchangeListLayer : public MyRectLayer {
public:
    void init() override { updataShow(); }
    // Draws the rows again with what the player owns now.
    void updataShow();

protected:
    enum class Kind : int32_t { Goods, Points };

    ExchangeListLayer(Rect viewport, Kind kind) : MyRectLayer(viewport), kind_(kind) {}

    // Adds to a row what the rule gives and what it costs.
    virtual void showTerms(View& row, const ExchangeRules_NET& rule) const = 0;

private:
    void buildRow(View& row, const ExchangeRules_NET& rule) const;

    Kind kind_;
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
