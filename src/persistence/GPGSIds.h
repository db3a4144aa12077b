/*
 * Gives each achievement and leaderboard identifier one spelling, shared by the code that reports
 * progress and the local catalogue that finds entries by exact string match. The local service
 * logs an identifier it does not know as an error and drops the report.
 */
#pragma once

namespace rv {

// The online games service's identifiers of the game's achievements and leaderboards. The
// values are the service's configuration of this game.
struct GPGSIds {
    // The local service also writes these strings into its progress file as space-separated
    // fields, so a value must stay free of whitespace, and changing one makes progress stored
    // under the old string be skipped on load.
    static constexpr const char* achievement_first_encounter = "achievement_first_encounter";
    static constexpr const char* achievement_grave_digger = "achievement_grave_digger";
    static constexpr const char* achievement_breaking_and_entering = "achievement_breaking_and_entering";
    static constexpr const char* leaderboard_pages_gardens = "leaderboard_pages_gardens";
    static constexpr const char* achievement_job_done = "achievement_job_done";
    static constexpr const char* leaderboard_pages_living_quarters = "leaderboard_pages_living_quarters";
    static constexpr const char* achievement_kaboom = "achievement_kaboom";
    static constexpr const char* achievement_secret_passage = "achievement_secret_passage";
    static constexpr const char* achievement_collector = "achievement_collector";
    static constexpr const char* achievement_keys_to_the_house = "achievement_keys_to_the_house";
    static constexpr const char* achievement_orientation = "achievement_orientation";
    static constexpr const char* leaderboard_story_mode = "leaderboard_story_mode";
    static constexpr const char* leaderboard_pages_main_hall = "leaderboard_pages_main_hall";
    static constexpr const char* achievement_job_not_done = "achievement_job_not_done";
    static constexpr const char* leaderboard_pages_attic = "leaderboard_pages_attic";
};

}  // namespace rv
