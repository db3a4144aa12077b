#pragma once

namespace rv {

// The scene indices the game's code loads by number; every other level is reached through
// indices authored in scene data (doors, windows, cutscene exits).
namespace SceneIndex {
inline constexpr int Title = 0;        // the app's start scene with the main menu
inline constexpr int TitleCard = 1;    // the opening title card (loads NewStory)
inline constexpr int FirstLevel = 2;   // the grounds: the first rig and the radio's first chat
inline constexpr int DreamReturn = 5;  // the level a dream sequence returns to, at spawn 6
inline constexpr int DreamReturnSpawn = 6;
inline constexpr int Continue = 10;     // loads the story save and then the saved level
inline constexpr int SecretDream = 11;  // the secret letter's dream, spawn 0
inline constexpr int NewStory = 13;     // the intro at the gate
inline constexpr int Ending = 14;       // through the front door in the endgame, spawn 0
inline constexpr int EndingCinematic = 15;
inline constexpr int DeathCard = 16;    // shown 1 s after a story death, then Continue
inline constexpr int BackToTitle = 17;  // the pause panel's main-menu button while a rig lives
inline constexpr int PagesMap1 = 19;    // MAIN HALL
inline constexpr int Report = 20;
inline constexpr int PagesMap2 = 21;   // GARDENS
inline constexpr int PagesMap3 = 22;   // LIVING AREA
inline constexpr int PagesMap4 = 23;   // ATTIC
inline constexpr int PagesDeath = 24;  // restarts the pages map after a death
inline constexpr int SecurityTest = 90;  // the security test level: three cameras, a map and a Ruveva
inline constexpr int StoryTest = 92;   // the story props test level: one of each quest prop and a dream
inline constexpr int RuvevaTest = 98;  // the Ruveva's test level: hall, corridor, back and side rooms
inline constexpr int TestLevel = 99;   // the engine's walk-through test level

// The pages map scene for map 1..4; -1 outside that range.
constexpr int PagesMap(int map) {
    constexpr int maps[] = {PagesMap1, PagesMap2, PagesMap3, PagesMap4};
    return map >= 1 && map <= 4 ? maps[map - 1] : -1;
}
}  // namespace SceneIndex

}  // namespace rv
