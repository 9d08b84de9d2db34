/*
 * Marks the menu track as wanted and the game track as unwanted, and has the music objects found
 * by tag act on it. Each play value is set before its Changer() call, which reads it.
 */
#include "settings/MenuMusicPlay.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/World.h"
#include "settings/MenuMusic.h"
#include "settings/Music.h"

TINT_COMPONENT(MenuMusicPlay) {}

void MenuMusicPlay::onCreate() {
    MenuMusic::play = 1;
    if (tint::SceneObject* menu = world().firstTagged("Menu Music"))
        if (auto* music = menu->find<MenuMusic>()) music->Changer();
    Music::play = 0;
    if (tint::SceneObject* game = world().firstTagged("Game Music"))
        if (auto* music = game->find<Music>()) music->Changer();
}
