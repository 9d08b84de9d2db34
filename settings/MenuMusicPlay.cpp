/*
 * Sets the shared play flags for a menu scene and has the music objects it finds act on them. Each
 * flag is set before its Changer call, because Changer reads it.
 */
#include "settings/MenuMusicPlay.h"

#include "levels/Tags.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/World.h"
#include "settings/MenuMusic.h"
#include "settings/Music.h"

TINT_COMPONENT(MenuMusicPlay) {}

void MenuMusicPlay::onCreate() {
    MenuMusic::play = 1;
    if (tint::SceneObject* menu = world().firstTagged(Tag::kMenuMusic))
        if (auto* music = menu->find<MenuMusic>()) music->Changer();
    Music::play = 0;
    if (tint::SceneObject* game = world().firstTagged(Tag::kGameMusic))
        if (auto* music = game->find<Music>()) music->Changer();
}
