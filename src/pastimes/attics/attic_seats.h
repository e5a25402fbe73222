#pragma once

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

#include "engine/log.h"
#include "net/player_session.h"
#include "platform/head_pictures.h"
#include "ui/view.h"
#include "ui/widgets/head_picture.h"

namespace bxxl {

// What the seats of the gold attic and the cells of the cloud attic have in common.

template <class Seat>
bool isHeld(const Seat& seat) {
    return seat.roleId != 0;
}

template <class Seat>
std::string holderText(const Seat& seat) {
    return isHeld(seat) ? seat.name : "空席位";
}

// A change to a seat that is not shown is dropped. Gives the places of the seats that changed.
template <class Seat>
std::vector<size_t> applySeatChanges(std::vector<Seat>& shown, const std::vector<Seat>& changes) {
    std::vector<size_t> changed;
    for (const Seat& change : changes) {
        const auto seat = std::ranges::find(shown, change.seat, &Seat::seat);
        if (seat == shown.end()) continue;
        *seat = change;
        changed.push_back(static_cast<size_t>(seat - shown.begin()));
    }
    return changed;
}

// The holders' heads of a list of seats, found one seat at a time: each tick of the screen's timer either asks for the
// first missing head, again on every tick until it comes, or draws the first head that came, and does nothing more.
class SeatHeads {
public:
    // For a list drawn anew: nothing is known of its heads.
    void reset(size_t seats) {
        heads_.assign(seats, {});
        pictures_.clear();
    }
    // The seat's holder changed.
    void forget(size_t index) {
        if (index < heads_.size()) heads_[index] = {};
    }

    // A seat's picture is drawn, with its head if that is known already.
    template <class Seat>
    void draw(size_t index, const Seat& seat, const std::shared_ptr<HeadPicture>& picture) {
        if (index >= heads_.size()) return;
        Head& head = heads_[index];
        if (head.path.empty() && isHeld(seat)) {
            head.path = session().get_head_Path_By_id(seat.roleId);
            head.shown = !head.path.empty();
        }
        pictures_[index] = picture;
        if (!head.path.empty()) picture->showPath(head.path);
    }

    template <class Seat>
    void tick(const std::vector<Seat>& seats, const std::function<void(int32_t, const std::string&)>& deliver) {
        for (size_t index = 0; index < seats.size() && index < heads_.size(); ++index) {
            Head& head = heads_[index];
            if (head.shown) continue;
            if (head.path.empty()) {
                if (seats[index].roleId <= 0) continue;
                const std::string known = session().get_head_Path_By_id(seats[index].roleId);
                if (!known.empty()) return deliver(seats[index].roleId, known);
                return getUseHead(seats[index].roleId, HeadTarget::PlayerRow);
            }
            const auto picture = pictures_.find(index);
            if (picture != pictures_.end()) {
                if (auto drawn = picture->second.lock()) drawn->showPath(head.path);
            }
            head.shown = true;
            return;
        }
    }

    // The head goes to the first seat of that holder that still waits for one; a holder without a picture keeps the
    // stand-in.
    template <class Seat>
    void setPlayerHeadPath(const std::vector<Seat>& seats, int32_t roleId, const std::string& path) {
        if (!path.empty()) session().headPaths.try_emplace(roleId, path);
        for (size_t index = 0; index < seats.size() && index < heads_.size(); ++index) {
            Head& head = heads_[index];
            if (seats[index].roleId != roleId || head.shown || !head.path.empty()) continue;
            path.empty() ? void(head.shown = true) : void(head.path = path);
            return;
        }
    }

private:
    struct Head {
        std::string path;
        bool shown = false;  // or there is none to show
    };

    std::vector<Head> heads_;
    std::map<size_t, std::weak_ptr<HeadPicture>> pictures_;
};

}  // namespace bxxl
