/*
 * Gives the object tags compile-time names, so a misspelled constant stops the build, where a
 * misspelled literal would just match nothing. The constants are pointers to string literals that
 * callers hand to tag queries such as hasTag, firstTagged and allTagged. A value has to change
 * together with the data files that carry it, while a constant can be renamed in C++ alone.
 */
#pragma once

// The tags the game code looks objects up by; scene and template files carry the same strings.
namespace Tag {
inline constexpr const char* kBlueMinion = "BlueMinion";
inline constexpr const char* kBook = "Book";
inline constexpr const char* kClone = "Clone";
inline constexpr const char* kEay = "Eay";
// Spacing is not uniform: "Green Door" has a space and "GreenMinion" has none, so a value cannot
// be derived from its constant's name.
inline constexpr const char* kGameMusic = "Game Music";
// FollowPath looks the six ghost portals up once, on its first frame, and pairs 1 with 2 within a
// colour. The PortalBlue1 group below holds separate tags.
inline constexpr const char* kGhostPortalBlue1 = "GhostPortalBlue1";
inline constexpr const char* kGhostPortalBlue2 = "GhostPortalBlue2";
inline constexpr const char* kGhostPortalGreen1 = "GhostPortalGreen1";
inline constexpr const char* kGhostPortalGreen2 = "GhostPortalGreen2";
inline constexpr const char* kGhostPortalRed1 = "GhostPortalRed1";
inline constexpr const char* kGhostPortalRed2 = "GhostPortalRed2";
inline constexpr const char* kGreenDoor = "Green Door";
inline constexpr const char* kGreenExit = "Green Exit";
inline constexpr const char* kGreenImageExit = "Green Image Exit";
inline constexpr const char* kGreenMinion = "GreenMinion";
inline constexpr const char* kHarderHint = "HarderHint";
inline constexpr const char* kHole = "Hole";
inline constexpr const char* kKey = "Key";
inline constexpr const char* kLife1 = "Life1";
inline constexpr const char* kLife2 = "Life2";
inline constexpr const char* kLife3 = "Life3";
inline constexpr const char* kLose = "Lose";
inline constexpr const char* kMainCamera = "MainCamera";
inline constexpr const char* kMenuMusic = "Menu Music";
inline constexpr const char* kMusicButton = "Music Button";
inline constexpr const char* kPause = "Pause";
inline constexpr const char* kPinkMonster = "PinkMonster";
inline constexpr const char* kPinkWin = "PinkWin";
inline constexpr const char* kPlayer = "Player";
inline constexpr const char* kPoluStena = "Polu Stena";
inline constexpr const char* kPortalBlue1 = "PortalBlue1";
inline constexpr const char* kPortalBlue2 = "PortalBlue2";
inline constexpr const char* kPortalGreen1 = "PortalGreen1";
inline constexpr const char* kPortalGreen2 = "PortalGreen2";
inline constexpr const char* kPortalRed1 = "PortalRed1";
inline constexpr const char* kPortalRed2 = "PortalRed2";
// FollowPath::onFrame removes an object with this tag once its path's movementDirection is -1.
inline constexpr const char* kRab = "Rab";
inline constexpr const char* kRedDoor = "Red Door";
inline constexpr const char* kRedExit = "Red Exit";
inline constexpr const char* kRedImageExit = "Red Image Exit";
inline constexpr const char* kRedMinion = "RedMinion";
inline constexpr const char* kShakal = "Shakal";
inline constexpr const char* kSoundButton = "Sound Button";
// Book gathers the objects with this tag on its first frame and looks for a StenaBook component on
// them.
inline constexpr const char* kStenaBook = "StenaBook";
inline constexpr const char* kSweet = "Sweet";
inline constexpr const char* kTabletka = "Tabletka";
inline constexpr const char* kTablichka = "Tablichka";
inline constexpr const char* kWhiteExit = "White Exit";
inline constexpr const char* kWhiteImageExit = "White Image Exit";
inline constexpr const char* kWin = "Win";
inline constexpr const char* kWinNext = "WinNext";
}  // namespace Tag
