#pragma once

#include <cstdint>
#include <string>

namespace bxxl {

struct RoleItemData_NET;
struct RoleWeaponData_NET;

// The "恭喜您获得…" line of a reward answer. Answers carry new totals, so it must see each record before it is stored.
class GainsText {
public:
    // Notes the player's points and silver as they are before the answer's role record.
    GainsText();

    // The change of points and the growth of silver since then.
    void addMoney();
    // "nameXgain", for goods that their table knows.
    void add(const RoleWeaponData_NET& weapon);
    void add(const RoleItemData_NET& item);

    bool empty() const { return pieces_.empty(); }
    // With "!!" at its end; "没有收获哦" when nothing was added.
    std::string text() const;

private:
    void addGoods(const std::string& name, int32_t total, int32_t before);
    void addPiece(const std::string& piece);

    int32_t scoreBefore_;
    int64_t silverBefore_;
    std::string pieces_;
};

}  // namespace bxxl
