/*
 * Drives the panels over a level and the buttons that change scene. onFirstFrame finds the tagged
 * lose, win and pause panels and hides them; from then on the button methods and pauseKey show and
 * hide them. Game speed goes with the panels: 0 for a win or a pause outside missions, 1 again on
 * resuming or leaving for a menu. onFrame reports the panels to the key handling, and the advert
 * and language buttons pass straight on to AdvertButtons and LanguageChoice.
 */
#include "flow/Pause_Menu.h"

#include <string>

#include "flow/AdvertButtons.h"
#include "flow/AimStart.h"
#include "flow/LanguageChoice.h"
#include "flow/LevelButton.h"
#include "flow/LevelChooser.h"
#include "flow/Levels.h"
#include "flow/MyLevels.h"
#include "flow/MissionsPlay.h"
#include "flow/PanelFocus.h"
#include "flow/PlayClock.h"
#include "flow/SceneList.h"
#include "flow/SkinUnlocks.h"
#include "flow/StageClear.h"
#include "levels/Tags.h"
#include "platform/core/ClassVariables.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/World.h"
#include "platform/prefs/PrefStore.h"
#include "platform/view/Camera.h"
#include "settings/MenuMusic.h"
#include "settings/TextFont.h"
#include "settings/TurnMusic.h"
#include "skins/MenuProgress.h"

TINT_CLASS_VARIABLE(Pause_Menu, indicator);

// Hands out the counter itself, so a change made through MenuProgress is what showBadge reads
// next.
int& MenuProgress::indicator() {
    return Pause_Menu::indicator;
}

TINT_COMPONENT(Pause_Menu) {
    b.field("ad", &Pause_Menu::ad)
        .field("lang", &Pause_Menu::lang)
        .field("text", &Pause_Menu::text)
        .field("Check", &Pause_Menu::Check)
        .field("circle", &Pause_Menu::circle)
        .field("WinSound", &Pause_Menu::WinSound)
        .field("LoseSound", &Pause_Menu::LoseSound)
        .field("etapText", &Pause_Menu::etapText)
        .op("PauseOn", &Pause_Menu::PauseOn)
        .op("PauseOf", &Pause_Menu::PauseOf)
        .op("Win", &Pause_Menu::Win)
        .op("WinWin", &Pause_Menu::WinWin)
        .op("Lose", &Pause_Menu::Lose)
        .op("ResetScene", &Pause_Menu::ResetScene)
        .op("Menu", &Pause_Menu::Menu)
        .op("MenuMenu", &Pause_Menu::MenuMenu)
        .op("MenuInfo", &Pause_Menu::MenuInfo)
        .op("MenuSpec", &Pause_Menu::MenuSpec)
        .op("Language", &Pause_Menu::Language)
        .op("Russian", &Pause_Menu::Russian)
        .op("English", &Pause_Menu::English)
        .op("winSound", &Pause_Menu::winSound)
        .op("loseSound", &Pause_Menu::loseSound)
        .op("Ad", &Pause_Menu::Ad)
        .op("AdForSkin", &Pause_Menu::AdForSkin)
        .op("RewardedAd", &Pause_Menu::RewardedAd)
        .op("SkinAd", &Pause_Menu::SkinAd)
        .op("SkinAd1", &Pause_Menu::SkinAd1)
        .op("NextLevel", &Pause_Menu::NextLevel);
}

std::string Pause_Menu::stageCaption() {
    return (TextFont::language == 2 ? "Этап " : "Stage ") + std::to_string(MissionsPlay::etap);
}

void Pause_Menu::onCreate() {
    // Runs before showBadge, so that anything the check does to indicator is on the badge at once.
    if (Check == 1) SkinUnlocks::check();
    showBadge();
    drawStage();
}

// Zero hides the circle and leaves the text unwritten.
void Pause_Menu::showBadge() {
    if (!circle) return;
    if (indicator == 0) {
        circle->setActive(false);
        return;
    }
    circle->setActive(true);
    if (text) text->text = std::to_string(indicator);
}

void Pause_Menu::drawStage() {
    if (etapText) etapText->text = stageCaption();
}

void Pause_Menu::onFirstFrame() {
    const int scene = world().scenes().activeIndex();
    // A level file run outside the build list (--scene-file) is a level all the same.
    const bool levelFile = scene < 0 && world().scenes().activeFile().extension() == ".level";
    // In other scenes the panel references are not filled, and pauseKey does nothing without a
    // pause panel.
    if (scene >= SceneList::kFirstLevelScene || levelFile) {
        // The panels are active when the scene starts so that they can be found here.
        panelLose = world().firstTagged(Tag::kLose);
        panelWin = world().firstTagged(Tag::kWin);
        panelPause = world().firstTagged(Tag::kPause);
        for (auto* panel : {panelLose.get(), panelWin.get(), panelPause.get()})
            if (panel) panel->setActive(false);
        // Classic levels never open this panel, but it must not stay on screen there either.
        panelWinNext = world().firstTagged(Tag::kWinNext);
        if (panelWinNext) panelWinNext->setActive(false);
        // Hidden first, dropped second: without the reference, pauseKey and onFrame no longer look
        // at this panel in classic play.
        if (Levels::gamamode == Levels::kClassic) panelWinNext = nullptr;
    }
    // Null outside the harder series, where LevelChooser::mode stays as it was. Within a series 0
    // means frontier play and 1 a replay: with the frontier at 5, level 5 gives 0 if unlocked and
    // level 3 gives 1.
    if (const int* frontier = SceneList::harderFrontier(Levels::gamamode)) {
        const int k = SceneList::harderNumber(Levels::gamamode, scene);
        LevelChooser::mode = (k == *frontier && LevelButton::harderUnlocked(k)) ? 0 : 1;
    }
    // What the camera's object holds replaces the ad set on the component, even when it holds
    // none.
    if (auto* camera = tint::Camera::main(world())) ad = camera->object().find<AdsManager>();
}

void Pause_Menu::onFrame() {
    PlayClock::count(world());
    pauseKey();
    const StageClear* stage = stage_.in(object());
    const MissionsPlay* missions = missions_.in(object());
    notePanelsForKeys(world(),
                      {panelPause.get(), panelWin.get(), panelWinNext.get(), panelLose.get(),
                       stage ? stage->panel.get() : nullptr, missions ? missions->FullLose.get() : nullptr});
}

// Escape (or the phone's back key) opens and closes the pause panel while no other panel is up.
void Pause_Menu::pauseKey() {
    const tint::Input& input = world().input();
    if (!panelPause || !(input.keyPressed(tint::Key::Escape) || input.keyPressed(tint::Key::Back) ||
                         input.keyPressed(tint::Key::Pause)))
        return;
    // A win has stopped the game, and PauseOf would set it going again under the open panel.
    for (auto* panel : {panelWin.get(), panelWinNext.get(), panelLose.get()})
        if (panel && panel->activeFlag()) return;
    // The panel's own flag is the record of being paused, so opening or closing it by button and
    // by key stay in step.
    if (panelPause->activeFlag())
        PauseOf();
    else
        PauseOn();
}

void Pause_Menu::PauseOn() {
    if (panelPause) panelPause->setActive(true);
    // In missions the game keeps running behind the panel, and so does the stage's countdown.
    if (Levels::gamamode != SceneList::kMissionsMode) world().time().setGameSpeed(0);
}

void Pause_Menu::PauseOf() {
    if (panelPause) panelPause->setActive(false);
    world().time().setGameSpeed(1);
}

// Shared by both win panels. The speed stays 0 until another call sets it, and the caption is
// written again because etap may have changed since onCreate.
void Pause_Menu::openWin(tint::SceneObject* panel) {
    if (panel) panel->setActive(true);
    world().time().setGameSpeed(0);
    drawStage();
}

void Pause_Menu::Win() {
    openWin(panelWin.get());
}

void Pause_Menu::WinWin() {
    openWin(panelWinNext.get());
}

// Unlike a win, this leaves the game speed alone.
void Pause_Menu::Lose() {
    if (panelLose) panelLose->setActive(true);
}

void Pause_Menu::ResetScene() {
    ++AdsManager::deathAd;
    world().scenes().load(world().scenes().activeName());
    world().time().setGameSpeed(1);
}

// The one menu method that also changes the music: the menu's starts and the game's stops. Each
// step is skipped when no object carries its tag.
void Pause_Menu::Menu(int SceneNumber) {
    AimStart::firstTime = 0;
    if (tint::SceneObject* music = world().firstTagged(Tag::kMenuMusic))
        if (auto* menuMusic = music->find<MenuMusic>()) menuMusic->PlayMusic();
    if (tint::SceneObject* music = world().firstTagged(Tag::kGameMusic))
        if (auto* source = music->find<tint::SoundPlayer>()) source->stop();
    AdsManager::visible = 0;
    world().scenes().load(SceneNumber);
    // Undoes the 0 left by PauseOn or openWin.
    world().time().setGameSpeed(1);
}

// Does what Menu does, except that the music is left alone.
void Pause_Menu::MenuMenu(int SceneNumber) {
    AdsManager::visible = 0;
    world().scenes().load(SceneNumber);
    world().time().setGameSpeed(1);
    AimStart::firstTime = 0;
}

// Leaves AimStart::firstTime as it is, unlike MenuMenu and MenuSpec.
void Pause_Menu::MenuInfo(int SceneNumber) {
    AdsManager::visible = 0;
    world().scenes().load(SceneNumber);
    world().time().setGameSpeed(1);
}

// Leaves AdsManager::visible as it is, unlike the other menu methods.
void Pause_Menu::MenuSpec(int SceneNumber) {
    world().scenes().load(SceneNumber);
    world().time().setGameSpeed(1);
    AimStart::firstTime = 0;
}

void Pause_Menu::Language() {
    LanguageChoice::toggle(world(), lang.get());
}

void Pause_Menu::Russian() {
    LanguageChoice::choose(world(), 2);
}

void Pause_Menu::English() {
    LanguageChoice::choose(world(), 1);
}

// Silent unless soundOn is exactly 1 and a sound is set.
void Pause_Menu::winSound() {
    if (TurnMusic::soundOn == 1 && WinSound) WinSound->play();
}

void Pause_Menu::loseSound() {
    if (TurnMusic::soundOn == 1 && LoseSound) LoseSound->play();
}

// This and AdForSkin act on the manager kept in `ad`; the three after them pass the world instead
// and do not depend on it.
void Pause_Menu::Ad() {
    AdvertButtons::levelReward(ad.get());
}

void Pause_Menu::AdForSkin() {
    AdvertButtons::skinRewardHere(ad.get());
}

void Pause_Menu::RewardedAd() {
    AdvertButtons::levelRewardFromMusic(world());
}

void Pause_Menu::SkinAd() {
    AdvertButtons::skinRewardFromMusic(world(), 0);
}

void Pause_Menu::SkinAd1() {
    AdvertButtons::skinRewardFromMusic(world(), 1);
}

void Pause_Menu::NextLevel() {
    // An own level's next is the next file of the player's folder, not a scene of the build list.
    if (MyLevels::playing(world())) {
        MyLevels::playNext(world());
        return;
    }
    // The index after the scene of level 160 is already over the limit below, so that win leads to
    // a random level; a step that lands on 160 itself still loads it.
    int next = world().scenes().activeIndex() + 1;
    // Past the last classic level lie the harder series, which are not the next level of classic
    // play: once every classic level is won, play goes on at random.
    if (Levels::gamamode == Levels::kClassic && next > SceneList::classicScene(Levels::kAllWon)) {
        Levels::goToRandomLevel(world());
        return;
    }
    world().scenes().load(next);
}
