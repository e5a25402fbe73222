/*
 * Carries the game from start-up through login, section choice, school choice and loading to the
 * main menu, and back to the title on exit. Most steps go through handOver, which frees the screen
 * left behind. Scales and sound settings are set in start before the title is attached.
 */
#include "engine/audio.h"
#include "engine/director.h"
#include "net/player_session.h"
#include "ui/layer_manage.h"
#include "ui/settings/sound_play.h"
#include "ui/widgets/transparent_layer.h"

namespace bxxl {
namespace {

enum class Textures { Keep, DropUnused };

// The old screen is released first, then the new id becomes current and is attached. For
// loginToSection that means Title goes, Section comes, and unused textures are dropped last, when
// those of Title are no longer held by it.
void handOver(ScreenId from, ScreenId to, Textures textures = Textures::Keep) {
    screens().release(from);
    screens().makeCurrent(to);
    screens().attach(to);
    if (textures == Textures::DropUnused) engine::textures().removeUnused();
}

}  // namespace

void LayerManage::start() {
    const Rect visible = engine::director().visibleRect();
    // The factor is visible size over design size: a visible width twice ScreenSize.width gives 2.
    // The calls below read these factors back through getScaleX and getScaleY, so these two lines
    // must come first.
    setScaleX(visible.width / ScreenSize.width);
    setScaleY(visible.height / ScreenSize.height);
    setScalePX(getScaleX());
    setScalePY(getScaleY());
    setScaleXT();
    setScaleYT();
    openSoundBack = getGameSetFile(GameSetting::Music);
    openSoundEffect = getGameSetFile(GameSetting::Effect);
    isOpenAnimation = getGameSetFile(GameSetting::Animation);
    attach(ScreenId::Title);
}

void LayerManage::initLayer5() {
    // Made once; later calls keep the existing shield.
    if (!touchShield_) touchShield_ = engine::make<TransparentLayer>();
}

// clang-format off
void LayerManage::loginToSection() { handOver(ScreenId::Title, ScreenId::Section, Textures::DropUnused); }
void LayerManage::sectionToLoading() { handOver(ScreenId::Section, ScreenId::Loading); }
void LayerManage::sectionToAddSchool() { handOver(ScreenId::Section, ScreenId::AddSchool); }
void LayerManage::addSchoolToLoading() { handOver(ScreenId::AddSchool, ScreenId::Loading); }
void LayerManage::loginToAddSchool() { handOver(ScreenId::Title, ScreenId::AddSchool); }
void LayerManage::loadingToAddSchool() { handOver(ScreenId::Loading, ScreenId::AddSchool); }
void LayerManage::loadingToLogopic() { handOver(ScreenId::Loading, ScreenId::Logopic); }
// clang-format on

// The title screen makes way for the loading screen, which does not become current.
void LayerManage::loginToLoading() {
    release(ScreenId::Title);
    attach(ScreenId::Loading);
    engine::textures().removeUnused();
}

void LayerManage::addSchoolToScene() {
    handOver(ScreenId::AddSchool, ScreenId::MainMenu, Textures::DropUnused);
    SoundPlay::MainBackSoundPlay();
}

void LayerManage::exitToLogin() {
    // Screens and session data go before the texture and frame caches are emptied, and the title
    // is attached only afterwards, so that it does not lose its pictures to the clearing. The
    // login button is closed last, with the title already on the scene.
    releaseAllLayer();
    freeAllData();
    engine::textures().removeAll();
    engine::spriteFrames().removeAll();
    attach(ScreenId::Title);
    closeLoginBtn();
}

// These stay built for the next login, and are put on the scene again as they are.
void LayerManage::releaseAllLayer() {
    using enum ScreenId;
    releaseAll({Home, RecruitCopyFight, LocalRingList, GuessFist, UnionChooser, UnionCreator, FightAnimation, Help,
                Recharge, Vip, Logopic, Loading, AddSchool});
}

void LayerManage::freeAllData() {
    session().Release();
}

void LayerManage::exitGame() {
    engine::audio().end();
    engine::director().end();
}

}  // namespace bxxl
