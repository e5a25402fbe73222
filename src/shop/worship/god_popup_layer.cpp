/*
 * Shows three worship choices, each a button that can carry a badge with the number of worships
 * left. That number is the table's limit less the uses held in the session. A press sends a
 * request, and UpdateData renews the badges from whatever record the session holds by then.
 */
#include "shop/worship/god_popup_layer.h"

#include "character/player_attribute.h"
#include "net/player_session.h"
#include "ui/layer_manage.h"

namespace bxxl {
namespace {

constexpr int32_t KindCount = 3;
constexpr float Scale = 0.8f;

// Kinds 1, 2 and 3 stand 100 above, 10 above and 80 below the screen centre.
Point shrineOf(int32_t kind) {
    return ScreenCenter + Point{0, 100 - 90.0 * (kind - 1)};
}

// kind must be 1 to 3, as kind - 1 indexes the used counts. A limit of 5 with 2 used gives 3; a
// kind missing from the table gives 0.
int64_t worshipsLeft(int32_t kind) {
    const auto row = std::ranges::find(session().godTable, kind, &GodData_NET::godId);
    if (row == session().godTable.end()) return 0;
    const RoleGodData_NET used = session().worship.value_or(RoleGodData_NET{});
    return int64_t{row->value8} - std::array{used.value2, used.value3, used.value4}[kind - 1];
}

void worship(int32_t kind) {
    send(pt_ROLE_GainGods_REQ{.roleId = g_Player.roleId, .kind = kind});
    screens().showLoading();
}

}  // namespace

void GodPopupLayer::init() {
    addBox("Common/god_bg_b.png", ScreenCenter, {.scale = Scale});
    // A touch near the edges, or on the title at the top, closes it as one outside does.
    const Rect background = box();
    // The box loses 10 units at the left, right and bottom and 65 at the top.
    setBox({background.x + 10, background.y + 10, background.width - 20, background.height - 10 - 65});
    for (int32_t kind = 1; kind <= KindCount; ++kind) {
        const Rect button = addButton({fmt::format("Common/god_button{}_normal.png", kind),
                                       fmt::format("Common/god_button{}_press.png", kind)},
                                      shrineOf(kind), [kind] { worship(kind); }, {.scale = Scale})
                                ->bounds();
        const int64_t left = worshipsLeft(kind);
        if (left == 0) continue;
        const auto index = static_cast<size_t>(kind - 1);
        badges_[index] = addGroup({button.right(), button.top()});
        badges_[index]->addPicture("Common/num_bg.png", {}, {.scale = 0.7f});
        counts_[index] = badges_[index]->addLabel(std::to_string(left), {}, {.size = 18});
    }
}

void GodPopupLayer::UpdateData() {
    for (int32_t kind = 1; kind <= KindCount; ++kind) {
        const auto index = static_cast<size_t>(kind - 1);
        // A kind has no badge if nothing was left at init or if an earlier call removed it; both
        // handles are reset on removal so that this test holds.
        if (!badges_[index]) continue;
        const int64_t left = worshipsLeft(kind);
        if (left != 0) {
            counts_[index]->setText(std::to_string(left));
            continue;
        }
        badges_[index]->removeFromParent();
        badges_[index].reset();
        counts_[index].reset();
    }
}

}  // namespace bxxl
