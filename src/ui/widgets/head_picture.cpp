#include "ui/widgets/head_picture.h"

#include "engine/director.h"
#include "engine/texture.h"
#include "net/player_session.h"
#include "platform/head_pictures.h"
#include "ui/layer_manage.h"

namespace bxxl {
namespace {

constexpr float Tick = 0.1f;
constexpr double AskAgainAfter = 30;

// Keeps the heads of a whole list from being asked for at once.
bool mayAskFor(int32_t roleId) {
    ScreenManager::HeadRequests& asked = screens().headRequests;
    const double now = engine::director().time();
    const auto earlier = asked.byRole.find(roleId);
    if (now < asked.notBefore || (earlier != asked.byRole.end() && now - earlier->second < AskAgainAfter)) return false;
    // A little less than a tick, so that a timer firing slightly early is not refused and made to
    // wait another tick. A true answer is also recorded as a request, so call this only when about
    // to ask.
    asked.notBefore = now + Tick * 0.9;
    asked.byRole[roleId] = now;
    return true;
}

}  // namespace

Size headPictureSize() {
    const auto standIn = engine::textures().get(DefaultHead);
    return standIn ? standIn->size() : Size{};
}

Rect headArea(Point center, float scale) {
    const Size picture = headPictureSize();
    return Rect::around(center, {picture.width * scale, picture.height * scale});
}

HeadPicture::HeadPicture(float scale) : scale_(scale) {
    show(DefaultHead);
}

HeadPicture::HeadPicture(float scale, int32_t roleId, std::string_view headKey, HeadTarget target)
    : scale_(scale), target_(target) {
    fetchRole(roleId, headKey);
}

void HeadPicture::fetchRole(int32_t roleId, std::string_view headKey, const std::string& standIn) {
    path_ = session().get_head_Path_By_id(roleId);
    // Zero means that there is nothing to look for: the picture is known, or the key says there is
    // none.
    wanted_ = path_.empty() && headKey != "0" ? roleId : 0;
    show(path_.empty() ? standIn : path_);
    // A head already on screen has had its onEnter, so the timer must be started here; one still
    // being built gets it on entering.
    if (isRunning()) onEnter();
}

void HeadPicture::showPath(const std::string& path) {
    wanted_ = 0;
    path_ = path;
    show(path);
}

void HeadPicture::setHeadScale(float scale) {
    scale_ = scale;
    setScale(scale_);
}

bool HeadPicture::showsOwnPicture() const {
    return path_ != DefaultHead && engine::assetExists(path_);
}

void HeadPicture::onEnter() {
    if (wanted_ != 0) schedule("look", Tick, [this] { look(); });
}

void HeadPicture::show(const std::string& path) {
    setPicture(engine::assetExists(path) ? path : DefaultHead);
    setScale(scale_);
}

void HeadPicture::look() {
    // showPath clears wanted_ without touching the timer, which ends itself here on its next tick.
    if (wanted_ == 0) return unschedule("look");
    if (!isShown()) return;
    if (const std::string known = session().get_head_Path_By_id(wanted_); !known.empty()) return showPath(known);
    // A refused head stays on its timer and tries again a tick later.
    if (mayAskFor(wanted_)) getUseHead(wanted_, target_);
}

void showHeadsOf(const HeadsByRole& heads, int32_t roleId, const std::string& path) {
    const auto [first, last] = heads.equal_range(roleId);
    for (auto head = first; head != last; ++head) {
        // The entries are weak, so a head that is gone fails to lock and is skipped.
        if (const auto shown = head->second.lock()) shown->showPath(path);
    }
}

}  // namespace bxxl
