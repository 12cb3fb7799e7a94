#pragma once

// The names the scene flow loads scenes by. The menu goes by two spellings:
// the start-up screen and the level select load "MainMenu", the in-game home
// button "Mainmenu"; the content registers both for the one menu scene.
namespace SceneNames {

inline constexpr const char* kMainMenu = "MainMenu";
inline constexpr const char* kMainMenuFromGame = "Mainmenu";
inline constexpr const char* kGame = "Game";
inline constexpr const char* kLevelGame = "GamePlay";

}  // namespace SceneNames
