#pragma once

#include <array>

#include "ui/popup.h"

namespace bxxl {

// Spends the player's attribute points, one at a time on a row or all in the way the server recommends.
class PointsPopup : public Popup {
public:
    enum Row : int { Blood, Energy, Qi, FightingPower, Wallet, RowCount };

    void init() override;
    void onPointsChanged(int code) override { changeData(code); }
    void UpdataGuide() override;

protected:
    void onEnter() override;
    void onTouchInside() override;
    void onTouchOutside() override;

private:
    struct Controls {
        std::shared_ptr<Label> value;
        std::shared_ptr<Button> describe;
        std::shared_ptr<Button> add;  // null while the player's level does not allow the row
    };

    // The codes of a refresh besides the rows' own: the points line, and the add buttons' gate.
    static constexpr int PointsCode = 5, ButtonsCode = 6;

    void addRow(Row row, float& addY);
    void showPoints();
    void showValue(Row row);
    void disableUnaffordable(Row row);
    void changeData(int code);
    void showSchoolAdvice();
    void leave();

    void menuConfirmCallBack(Row row);
    void menuDescCallBack(Row row);
    void menuAddPointFirstCallBack();
    void menuAddPointBackCallBack();

    std::array<Controls, RowCount> rows_;
    std::shared_ptr<Label> points_;
    std::shared_ptr<Button> recommend_;
    std::shared_ptr<Button> back_;
};

}  // namespace bxxl
