#pragma once

namespace tint {
class SoundPlayer;
class SceneObject;
class World;
}  // namespace tint

// Switching a music source on plays it as its scene settings say (play on awake), also when the
// source was left on but stopped: the music button stops the game music without switching it off,
// and the next level would otherwise stay silent.
void switchMusicOn(tint::SoundPlayer& source);
void switchMusicOff(tint::SoundPlayer& source);
// The music objects survive scene loads; a copy brought by reloading the first scene goes.
void keepOnlyFirst(tint::World& world, const char* tag, tint::SceneObject& self);
