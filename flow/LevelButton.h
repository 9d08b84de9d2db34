#pragma once

#include "platform/core/AssetRefs.h"

namespace tint {
class Component;
}

// What the level buttons of every series share.
namespace LevelButton {

enum class Look { Completed, Current, Locked };

// Harder level k opens one level per five classic levels won: once classic level 5k is won (the
// classic frontier is above 5k), so nothing harder is open at the first launch and a harder level
// uses only what classic has shown by then.
bool harderUnlocked(int whatLevel);
Look harderLook(int whatLevel, int frontier);
// Starts harder level `whatLevel` of `series` when it is open and not beyond the frontier.
void harderGo(tint::Component& button, int series, int whatLevel);
// Shows the look on the image of the button's own object.
void show(tint::Component& button, const tint::SpriteRef& look);
// A locked button shows its padlock with the small "LockedNumber" child; the others the big "Number".
void showNumber(tint::Component& button, Look look);
// Shows the sprite of a harder button's look: `classic` locked, `comleted` won, `current` the frontier.
void showHarder(tint::Component& button, int whatLevel, int frontier, const tint::SpriteRef& classic,
                const tint::SpriteRef& comleted, const tint::SpriteRef& current);

}  // namespace LevelButton
