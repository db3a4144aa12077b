/*
 * Runs the choice of a consumable through a table of situations. Each row starts from the same
 * baseline, changes a few fields and names the kind expected, or none. Neighbouring rows often
 * differ in a single value, so together they pin down where a decision flips and which need wins
 * when several could apply. No level is loaded; the choice depends on the Situation passed in.
 */
#include <gtest/gtest.h>

#include "bot/ConsumableChoice.h"

namespace {

using Kind = rv::UseItemType;
using Situation = rv::ConsumableChoice::Situation;

// A bot carrying one of everything, a hunting Ruveva 4 m off, frozen in view, on full sanity,
// nothing running; each case changes what it names.
Situation Carrying() {
    Situation s;
    // With everything in the bag, a row that expects nothing cannot pass merely because the item
    // was missing. Both carries and running are indexed by the kind's integer value.
    for (Kind k : {Kind::SaniT, Kind::Effigy, Kind::SecurityScan, Kind::Adrenaline, Kind::Protector, Kind::MotionTracker})
        s.carries[static_cast<int>(k)] = true;
    // Rows that set this to false leave the distance and the sight flags below as they are, so
    // their results hold only if those are ignored when there is no Ruveva.
    s.ruveva = true;
    s.distance = 4.0f;
    // Goes with distance and has to be changed along with it: rows that move the Ruveva to 15 m or
    // 20 m set 6 or 9. At 15 m and 6 the tracker is expected, at 4 m and 1 nothing is.
    s.reach = 0.5f;
    // A row that puts the Ruveva out of view has to clear inSight, steady and watched together, or
    // the situation contradicts itself.
    s.inSight = s.hunting = s.steady = s.watched = true;
    return s;
}

TEST(ConsumableChoice, each_consumable_is_taken_out_when_a_player_would_need_it_and_only_when_it_is_safe) {
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas capture nothing.
        void (*change)(Situation&);
        std::optional<Kind> pick;
    };
    // wayOnTurn is the angle between the direction to the Ruveva and the way on: 10 means it
    // stands in the way, 170 that the bot walks away from it. At 4 m and 10 degrees a way of 8 m
    // leads past it and calls for an effigy, while one of 3 m ends short of it and needs none.
    const Case cases[] = {
        {"close, the way on behind it: an effigy", [](Situation& s) { s.wayOn = 8.0f, s.wayOnTurn = 150.0f; }, Kind::Effigy},
        {"close, standing in the way on: an effigy", [](Situation& s) { s.wayOn = 8.0f, s.wayOnTurn = 10.0f; }, Kind::Effigy},
        {"close, the way on short of it: nothing", [](Situation& s) { s.wayOn = 3.0f, s.wayOnTurn = 10.0f; }, std::nullopt},
        {"close, the way on off to its side: nothing", [](Situation& s) { s.wayOn = 8.0f, s.wayOnTurn = 60.0f; }, std::nullopt},
        {"right by it, the way on off to its side: an effigy",
         [](Situation& s) { s.distance = 3.0f, s.wayOn = 8.0f, s.wayOnTurn = 60.0f; }, Kind::Effigy},
        {"right by it, a tap at hand off to its side: nothing",
         [](Situation& s) { s.distance = 3.0f, s.wayOn = 4.0f, s.wayOnTurn = 60.0f; }, std::nullopt},
        {"going nowhere: nothing", [](Situation&) {}, std::nullopt},
        {"close and behind, but not frozen in view and near: nothing",
         [](Situation& s) { s.wayOn = 8.0f, s.wayOnTurn = 150.0f, s.steady = false; }, std::nullopt},
        {"an effigy held already: nothing more of it",
         [](Situation& s) { s.wayOn = 8.0f, s.wayOnTurn = 150.0f, s.running[static_cast<int>(Kind::Effigy)] = true; },
         std::nullopt},
        {"hunting 10 m behind on a long way: adrenaline",
         [](Situation& s) { s.distance = 10.0f, s.wayOn = 25.0f, s.wayOnTurn = 170.0f; }, Kind::Adrenaline},
        {"hunting 10 m behind on a short way: nothing",
         [](Situation& s) { s.distance = 10.0f, s.wayOn = 12.0f, s.wayOnTurn = 170.0f; }, std::nullopt},
        {"hunting 10 m off to the side, a short way out of the level: adrenaline",
         [](Situation& s) { s.distance = 10.0f, s.wayOn = 8.0f, s.wayOnTurn = 90.0f, s.wayOut = true; }, Kind::Adrenaline},
        {"hunting 10 m off by the way out: nothing", [](Situation& s) {
             // Only the turn differs from the row before: at 90 degrees adrenaline helps, at 20
             // the bot would be running towards the Ruveva.
             s.distance = 10.0f, s.wayOn = 8.0f, s.wayOnTurn = 20.0f, s.wayOut = true; }, std::nullopt},
        {"held by an effigy, right by it, a long way on: adrenaline while it cannot come",
         [](Situation& s) {
             // A distance of 2.5 and a reach of 0 would normally mean no time to take anything
             // out; held lifts that, so the long way on decides.
             s.held = true, s.steady = s.watched = false, s.distance = 2.5f, s.reach = 0.0f;
             s.wayOn = 25.0f, s.wayOnTurn = 170.0f, s.running[static_cast<int>(Kind::Effigy)] = true;
         },
         Kind::Adrenaline},
        {"held by an effigy, low sanity: a bottle, not protection",
         [](Situation& s) { s.held = true, s.sanity = 30.0f, s.running[static_cast<int>(Kind::Effigy)] = true; },
         Kind::SaniT},
        {"not hunting on the long way: nothing",
         [](Situation& s) { s.distance = 10.0f, s.wayOn = 25.0f, s.wayOnTurn = 170.0f, s.hunting = s.inSight = false; },
         std::nullopt},
        {"low sanity, waiting with it to watch: sanity protection",
         [](Situation& s) { s.sanity = 30.0f, s.distance = 7.0f; }, Kind::Protector},
        {"low sanity, waiting with it right in front: nothing, it is stepped back from",
         [](Situation& s) { s.sanity = 30.0f, s.distance = 3.0f; }, std::nullopt},
        {"low sanity, waiting with it to watch, the vault open: nothing", [](Situation& s) {
             // The same sanity and distance without hurry call for protection. Hurry holds back
             // protection and bottles, but not the effigy two rows further on.
             s.sanity = 30.0f, s.distance = 7.0f, s.hurry = true; }, std::nullopt},
        {"low sanity, no Ruveva, the vault open: no bottle", [](Situation& s) {
             s.sanity = 30.0f, s.ruveva = false, s.hurry = true; }, std::nullopt},
        {"the vault open, close and the way on behind: still an effigy", [](Situation& s) {
             s.wayOn = 8.0f, s.wayOnTurn = 150.0f, s.hurry = true; }, Kind::Effigy},
        {"low sanity with it in view on the way past it: nothing",
         [](Situation& s) { s.sanity = 30.0f, s.wayOn = 8.0f, s.wayOnTurn = 30.0f; }, std::nullopt},
        {"low sanity, protected already: no bottle with it watched",
         [](Situation& s) { s.sanity = 30.0f, s.distance = 7.0f, s.protectedNow = true; }, std::nullopt},
        {"low sanity, it far off out of view: a bottle",
         [](Situation& s) {
             s.sanity = 30.0f, s.inSight = s.hunting = s.steady = s.watched = false, s.distance = 20.0f, s.reach = 9.0f;
         },
         Kind::SaniT},
        {"low sanity, no Ruveva: a bottle", [](Situation& s) { s.sanity = 30.0f, s.ruveva = false; }, Kind::SaniT},
        {"sanity past half, no Ruveva: a bottle while all is quiet",
         [](Situation& s) { s.sanity = 55.0f, s.ruveva = false; }, Kind::SaniT},
        {"sanity past half, it far off out of view: no bottle yet",
         [](Situation& s) {
             // At a sanity of 30 the same far-off Ruveva still allows a bottle. At 55 one is
             // expected only with no Ruveva at all, so there are two thresholds.
             s.sanity = 55.0f, s.inSight = s.hunting = s.steady = s.watched = false, s.distance = 20.0f, s.reach = 9.0f;
         },
         std::nullopt},
        {"sanity past half, no Ruveva, the vault open: no bottle", [](Situation& s) {
             s.sanity = 55.0f, s.ruveva = false, s.hurry = true; }, std::nullopt},
        {"hunting out of view with time: the tracker",
         [](Situation& s) { s.inSight = s.steady = s.watched = false, s.distance = 15.0f, s.reach = 6.0f; },
         Kind::MotionTracker},
        {"hunting out of view, the tracker used up: the scanner",
         [](Situation& s) {
             s.inSight = s.steady = s.watched = false, s.distance = 15.0f, s.reach = 6.0f;
             // The scanner is second choice and comes up only once the tracker is gone.
             s.carries[static_cast<int>(Kind::MotionTracker)] = false;
         },
         Kind::SecurityScan},
        {"hunting out of view, the tracker running: nothing",
         [](Situation& s) {
             s.inSight = s.steady = s.watched = false, s.distance = 15.0f, s.reach = 6.0f;
             // The scanner is still carried here, so a running tracker must rule it out as well,
             // not just a second tracker.
             s.running[static_cast<int>(Kind::MotionTracker)] = true;
         },
         std::nullopt},
        {"hunting out of view but close: nothing",
         [](Situation& s) { s.inSight = s.steady = s.watched = false, s.reach = 1.0f; }, std::nullopt},
    };
    const rv::ConsumableChoice choice;
    for (const Case& c : cases) {
        // A fresh baseline for each row, so that no change leaks into the next.
        Situation s = Carrying();
        c.change(s);
        const auto pick = choice.Choose(s);
        // The pick is reduced to its kind, which lets "nothing" compare as an ordinary value.
        EXPECT_EQ(pick ? std::optional<Kind>(pick->kind) : std::nullopt, c.pick) << c.what;
    }
}

}  // namespace
