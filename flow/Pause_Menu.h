#pragma once

#include <string>

#include "ads/AdsManager.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/core/Component.h"
#include "platform/core/FoundComponent.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

class MissionsPlay;
class StageClear;

// The panel controller of a level (and the handler of menu buttons): pause, win and lose panels,
// restart, next level, back to a menu, the shop badge. The buttons' language and advert operations
// hand over to LanguageChoice and AdvertButtons; each frame of a level it runs the play clock
// (PlayClock); where `Check` is 1 it first counts the skins newly unlocked by progress (SkinUnlocks).
class Pause_Menu : public tint::Component {
  public:
    static inline int indicator = 0;

    tint::Ref<AdsManager> ad;
    tint::Ref<tint::Text> lang;
    tint::Ref<tint::Text> text;
    int Check = 0;
    tint::Ref<tint::SceneObject> circle;
    tint::Ref<tint::SoundPlayer> WinSound;
    tint::Ref<tint::SoundPlayer> LoseSound;
    tint::Ref<tint::Text> etapText;

    void onCreate() override;
    void onFirstFrame() override;
    void onFrame() override;

    void PauseOn();
    void PauseOf();
    void Win();
    void WinWin();
    void Lose();
    void ResetScene();
    void Menu(int SceneNumber);
    void MenuMenu(int SceneNumber);
    void MenuInfo(int SceneNumber);
    void MenuSpec(int SceneNumber);
    void Language();
    void Russian();
    void English();
    void winSound();
    void loseSound();
    void Ad();
    void AdForSkin();
    void RewardedAd();
    void SkinAd();
    void SkinAd1();
    void NextLevel();

    // "stage 3" / "этап 3".
    static std::string stageCaption();

  private:
    void openWin(tint::SceneObject* panel);
    void showBadge();
    void drawStage();
    void pauseKey();

    tint::Ref<tint::SceneObject> panelPause;
    tint::Ref<tint::SceneObject> panelWin;
    tint::Ref<tint::SceneObject> panelLose;
    tint::Ref<tint::SceneObject> panelWinNext;
    tint::FoundComponent<StageClear> stage_;
    tint::FoundComponent<MissionsPlay> missions_;
};
