#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/Units.h"
#include "items/Inventory.h"
#include "items/ItemKey.h"
#include "journal/ReadLetter.h"
#include "levels/LevelController.h"
#include "support/LevelWorld.h"
#include "monster/AiController.h"
#include "monster/Ruveva.h"
#include "persistence/UID.h"
#include "player/FootstepSurface.h"
#include "platform/nav/NavWorld.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/object/World.h"
#include "story/Trigger.h"
#include "story/TriggerDreamSequence.h"
#include "story/TriggerOpenVault.h"
#include "story/TriggerRadioTalk.h"
#include "story/UiRadio.h"
#include "world/InteractiveSaveGame.h"
#include "platform/render/MeshRenderer.h"
#include "world/Door.h"
#include "world/DoorCode.h"
#include "world/Drawer.h"
#include "world/DrawerSwing.h"
#include "world/InteractiveCloset.h"
#include "world/InteractiveEndgameDoor.h"
#include "world/InteractiveQuestDigGrave.h"
#include "world/InteractiveQuestExplosiveWall.h"
#include "world/InteractiveQuestGardenWorkbench.h"
#include "world/InteractiveQuestKeyPlacement.h"
#include "world/InteractiveQuestTurnSword.h"
#include "world/InteractiveQuestValve.h"
#include "world/InteractiveQuestWindowBreak.h"
#include "world/PullLever.h"

// The game's content as a whole, over every shipped scene: the saved objects' ids, the level
// changes and the spawn points they land on, the item names the doors and quest props ask for,
// the radio conversations the volumes play, each level's navigation mesh and the walkthrough's
// data. One pass loads each scene once and gathers what the checks below read.
namespace rv {
namespace {

namespace fs = std::filesystem;
using testutil::LevelWorld;

struct LevelChange {
    std::string where;  // scene file and object
    int scene, spawn;
};

struct SceneFacts {
    fs::path file;
    bool isLevel = false;
    std::size_t spawnPoints = 0;
};

// What a player arriving at one spawn point meets: for the Ruveva's start and each of its path
// points, whether it and the player would see each other there and how far it walks to the spawn.
struct Meeting {
    std::string what;  // "the Ruveva's start" or "path point X"
    bool inSight = false;
    float walk = -1.0f;  // metres along the mesh; -1 where no path joins them
};
struct Arrival {
    std::string spawn;  // the spawn point's object name
    std::vector<Meeting> start, pathPoints;
};
// A save point as a player arriving at spawn point 0 finds it: the walks to it from there and from
// where the Ruveva starts, and whether the Ruveva sees it from its start.
struct SavePoint {
    std::string name;
    float walkFromSpawn = -1.0f, walkFromRuveva = -1.0f;
    bool inSight = false;
};
struct LevelArrivals {
    std::string file;
    std::vector<SavePoint> savePoints;
    bool ruvevaOnArrival = false;  // active when the level starts
    bool waits = false;            // it stands still until it first sees the player
    std::vector<Arrival> spawns;   // by spawn index
};

struct Content {
    std::map<int, SceneFacts> scenes;
    std::map<int, LevelArrivals> arrivals;
    std::multimap<std::int32_t, std::string> uids;  // id -> scene file and object
    std::vector<std::string> savedWithoutId;
    std::vector<LevelChange> changes;
    std::vector<std::string> keyedExits;  // level-exit doors that ask for a key they never use
    std::vector<std::pair<std::string, std::string>> itemNames;  // name asked for, where
    std::vector<std::pair<int, std::string>> talks;
    std::vector<std::string> navProblems;
    std::vector<std::string> floorProblems;
    std::map<int, int> closetsToHideIn;  // per level, the closets whose front and way out are on the mesh
    std::vector<std::string> closetProblems;
    std::vector<std::string> silentFloors;
    std::vector<std::string> flickeringFloors;
    std::set<std::string> known, unknown;  // item names the rig's manifest has, and has not
    bool sawInventory = false;
    std::size_t conversations = 0;
};

template <class T>
std::vector<T*> SceneComponents(pf::World& world) {
    std::vector<T*> found;
    for (const auto& object : world.objects())
        if (object->isAlive() && !object->keptAcrossLoads())
            for (T* c : object->GetComponents<T>()) found.push_back(c);
    return found;
}

// An object the story save records: it must carry an id of its own.
// "scene file: Door/Hinge/Leaf": the object's path from the top, so a door's leaf names its door.
std::string Where(const std::string& file, const pf::Component& c) {
    std::string path = c.object().name();
    for (const pf::SceneObject* p = c.object().parent(); p; p = p->parent()) path = p->name() + "/" + path;
    return file + ": " + path;
}

bool IsSaved(const pf::SceneObject& o) {
    return o.GetComponent<Item>() || o.GetComponent<Trigger>() || o.GetComponent<Door>() || o.GetComponent<DoorCode>() ||
           o.GetComponent<Drawer>() || o.GetComponent<DrawerSwing>() || o.GetComponent<PullLever>() ||
           o.GetComponent<ReadLetter>() || o.GetComponent<InteractiveQuestDigGrave>() ||
           o.GetComponent<InteractiveQuestExplosiveWall>() || o.GetComponent<InteractiveQuestKeyPlacement>() ||
           o.GetComponent<InteractiveQuestTurnSword>() || o.GetComponent<InteractiveQuestValve>();
}

void GatherIds(pf::World& world, const std::string& file, Content& c) {
    for (const auto& object : world.objects()) {
        if (!object->isAlive() || object->keptAcrossLoads()) continue;
        const std::string where = file + ": " + object->name();
        const UID* uid = object->GetComponent<UID>();
        if (uid) c.uids.emplace(uid->id, where);
        if (IsSaved(*object) && (!uid || uid->id == 0)) c.savedWithoutId.push_back(where);
    }
}

void GatherChanges(pf::World& world, const std::string& file, Content& c) {
    for (const Door* d : SceneComponents<Door>(world)) {
        if (d->loadLevelOnUse != -1) c.changes.push_back({Where(file, *d), d->loadLevelOnUse, d->loadLevelSpawnPoint});
        if (d->loadLevelOnUse != -1 && d->RequiresKey()) c.keyedExits.push_back(Where(file, *d));
        if (d->needsKey) c.itemNames.emplace_back(d->needsKey->itemName, Where(file, *d));
    }
    for (const auto* w : SceneComponents<InteractiveQuestWindowBreak>(world))
        c.changes.push_back({Where(file, *w), w->loadLevel, w->loadLevelSpawn});
    for (const auto* dream : SceneComponents<TriggerDreamSequence>(world))
        if (dream->loadLevelOnEnd)
            c.changes.push_back({Where(file, *dream), TriggerDreamSequence::kWakeLevel, TriggerDreamSequence::kWakeSpawn});
    for (const auto* door : SceneComponents<InteractiveEndgameDoor>(world))
        c.changes.push_back({Where(file, *door), InteractiveEndgameDoor::kEndingScene, InteractiveEndgameDoor::kEndingSpawn});
    for (const auto* letter : SceneComponents<ReadLetter>(world))
        if (letter->isSecretLetter) c.changes.push_back({Where(file, *letter), ReadLetter::kDreamScene, 0});
    for (const auto* slot : SceneComponents<InteractiveQuestKeyPlacement>(world))
        c.itemNames.emplace_back(slot->requiredKey, Where(file, *slot));
    for (const auto* talk : SceneComponents<TriggerRadioTalk>(world)) c.talks.emplace_back(talk->talkIndex, Where(file, *talk));
    for (const auto* vault : SceneComponents<TriggerOpenVault>(world))
        for (int talk : {vault->openTalk, vault->warningTalk})
            if (talk != -1) c.talks.emplace_back(talk, Where(file, *vault));
    // The quest props ask for their tools by the names the code gives them.
    const auto tool = [&](const char* name, const std::string& where) { c.itemNames.emplace_back(name, where); };
    for (const auto* p : SceneComponents<InteractiveQuestGardenWorkbench>(world))
        tool(InteractiveQuestGardenWorkbench::kBrokenShovel, Where(file, *p));
    for (const auto* p : SceneComponents<InteractiveQuestDigGrave>(world)) tool(InteractiveQuestDigGrave::kShovel, Where(file, *p));
    for (const auto* p : SceneComponents<InteractiveQuestExplosiveWall>(world)) {
        tool(InteractiveQuestExplosiveWall::kDynamite, Where(file, *p));
        tool(InteractiveQuestExplosiveWall::kLighter, Where(file, *p));
    }
    for (const auto* p : SceneComponents<InteractiveQuestValve>(world)) tool(InteractiveQuestValve::kValve, Where(file, *p));
}

// Every spawn point, path point and the Ruveva's own place are joined on the level's mesh: a
// path from spawn point 0 reaches each of them.
void CheckNavigation(pf::World& world, const std::string& file, Content& c) {
    const std::vector<LevelController*> levels = SceneComponents<LevelController>(world);
    const std::vector<AiController*> ais = SceneComponents<AiController>(world);
    if (levels.empty() || ais.empty()) return;
    pf::NavWorld* nav = pf::NavWorld::Current();
    if (!nav) return c.navProblems.push_back(file + ": no navigation service");
    // A level whose Ruveva sleeps at the start bakes its mesh when the agent first needs it.
    if (!nav->hasNavMesh() && !nav->Build()) return c.navProblems.push_back(file + ": no navigation mesh");
    std::vector<std::pair<std::string, pf::Vec3>> places;
    for (const auto& s : levels.front()->spawnPoints)
        if (s) places.emplace_back("spawn point " + s->name(), s->transform().position());
    for (const auto& p : ais.front()->pathPoints)
        if (p) places.emplace_back("path point " + p->name(), p->transform().position());
    if (ais.front()->pathPoints.size() < 2) c.navProblems.push_back(file + ": fewer than two path points");
    if (!ais.front()->ruveva) c.navProblems.push_back(file + ": the AI controller has no Ruveva");
    if (places.empty()) return c.navProblems.push_back(file + ": no spawn points");
    pf::Vec3 from;
    if (!nav->SamplePosition(places.front().second, 2.0f, from))
        return c.navProblems.push_back(file + ": " + places.front().first + " is off the mesh");
    for (const auto& [what, at] : places) {
        pf::Vec3 to;
        std::vector<pf::Vec3> corners;
        if (!nav->SamplePosition(at, 2.0f, to)) {
            c.navProblems.push_back(file + ": " + what + " is off the mesh");
        } else if (!nav->FindPath(from, to, corners) || corners.empty() || Distance(corners.back(), to) > 0.5f) {
            c.navProblems.push_back(file + ": no path from spawn point 0 to " + what);
        }
    }
}

// The Ruveva at `at` and a player standing at the spawn point see each other: within its sight
// distance, a clear line between the player's body or eyes and its eyes, its chest or its knees
// (a body seen in part over a rail counts too).
bool InSight(const pf::PhysicsWorld& physics, const Ruveva& ruveva, const pf::Vec3& at, const pf::Vec3& spawn, float sight) {
    constexpr float kPlayerEyeOverBody = 0.7f;
    const float heights[] = {0.5f, 1.2f, 2.25f};  // knees, chest, eyes
    pf::QueryFilter filter;
    filter.ignoreTree = &ruveva.object();
    for (const float height : heights) {
        const pf::Vec3 from = at + pf::Vec3(0.0f, height, 0.0f);
        for (const pf::Vec3& target : {spawn, spawn + pf::Vec3(0.0f, kPlayerEyeOverBody, 0.0f)}) {
            const float distance = Distance(from, target);
            if (distance > sight) continue;
            pf::RaycastHit hit;
            const pf::Vec3 direction = (target - from) / distance;
            if (!physics.Raycast(from, direction, distance, hit, filter) || hit.tag == "Player") return true;
        }
    }
    return false;
}

std::string Metres(float m) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f m", static_cast<double>(m));
    return text;
}

float WalkBetween(const pf::NavWorld& nav, const pf::Vec3& a, const pf::Vec3& b) {
    pf::Vec3 from, to;
    std::vector<pf::Vec3> corners;
    if (!nav.SamplePosition(a, 2.0f, from) || !nav.SamplePosition(b, 2.0f, to) || !nav.FindPath(from, to, corners) ||
        corners.empty() || Distance(corners.back(), to) > 0.5f)
        return -1.0f;
    float walk = 0.0f;
    pf::Vec3 last = from;
    for (const pf::Vec3& corner : corners) walk += Distance(last, corner), last = corner;
    return walk;
}

// Every closet of a level is one to hide in: its way out (where the player steps to) and the
// point before it that the Ruveva walks to lie on the mesh, joined to spawn point 0 and to the
// Ruveva's start.
void CheckClosets(pf::World& world, int index, const std::string& file, Content& c) {
    const std::vector<LevelController*> levels = SceneComponents<LevelController>(world);
    const std::vector<AiController*> ais = SceneComponents<AiController>(world);
    pf::NavWorld* nav = pf::NavWorld::Current();
    if (levels.empty() || ais.empty() || !ais.front()->ruveva || !nav || !nav->hasNavMesh()) return;
    if (levels.front()->spawnPoints.empty() || !levels.front()->spawnPoints[0]) return;  // the navigation check's
    const pf::Vec3 spawn = levels.front()->spawnPoints[0]->transform().position();
    const pf::Vec3 ruveva = ais.front()->ruveva->transform().position();
    int usable = 0;
    for (const InteractiveCloset* closet : SceneComponents<InteractiveCloset>(world)) {
        const std::string where = file + ": closet " + closet->object().name();
        bool ok = true;
        const auto problem = [&](const std::string& what) {
            c.closetProblems.push_back(where + what);
            ok = false;
        };
        const auto onMesh = [&](const pf::Ref<pf::SceneObject>& point, const std::string& what, bool forRuveva) {
            if (!point) return problem(" has no " + what);
            const pf::Vec3 at = point->transform().position();
            pf::Vec3 on;
            // The way out stands at the body's height, the Ruveva's point on the floor.
            const bool onFloor = nav->SamplePosition(at, 1.5f, on) && Distance(pf::Vec3(on.x, at.y, on.z), at) < 0.5f &&
                                 at.y - on.y > -0.5f && at.y - on.y < 1.5f;
            if (!onFloor) return problem(": its " + what + " is off the mesh");
            if (WalkBetween(*nav, spawn, at) < 0.0f) problem(": no path from spawn point 0 to its " + what);
            if (forRuveva && WalkBetween(*nav, ruveva, at) < 0.0f) problem(": the Ruveva has no path to its " + what);
        };
        onMesh(closet->playerPosExit, "way out", false);
        onMesh(closet->ruvevaPos, "Ruveva point", true);
        if (ok) ++usable;
    }
    c.closetsToHideIn[index] = usable;
}

// Per spawn point, where the level's Ruveva starts and patrols as seen from it.
void GatherArrivals(pf::World& world, int index, const std::string& file, Content& c) {
    const std::vector<LevelController*> levels = SceneComponents<LevelController>(world);
    const std::vector<AiController*> ais = SceneComponents<AiController>(world);
    pf::NavWorld* nav = pf::NavWorld::Current();
    pf::PhysicsWorld* physics = pf::PhysicsWorld::Current();
    if (levels.empty() || ais.empty() || !ais.front()->ruveva || !nav || !physics) return;
    if (!nav->hasNavMesh() && !nav->Build()) return;  // the navigation check names it
    const AiController& ai = *ais.front();
    const Ruveva& ruveva = *ai.ruveva;
    LevelArrivals& level = c.arrivals[index];
    level.file = file;
    level.ruvevaOnArrival = ruveva.object().activeSelf();
    level.waits = ruveva.startFrozen;
    const auto meet = [&](const std::string& what, const pf::Vec3& at, const pf::Vec3& spawn) {
        return Meeting{what, InSight(*physics, ruveva, at, spawn, ai.maxDistanceSee), WalkBetween(*nav, at, spawn)};
    };
    for (const auto& s : levels.front()->spawnPoints) {
        Arrival arrival;
        if (s) {
            const pf::Vec3 spawn = s->transform().position();
            arrival.spawn = s->name();
            arrival.start.push_back(meet("the Ruveva's start", ruveva.object().transform().position(), spawn));
            for (const auto& p : ai.pathPoints)
                if (p) arrival.pathPoints.push_back(meet("path point " + p->name(), p->transform().position(), spawn));
        }
        level.spawns.push_back(std::move(arrival));
    }
    const auto& spawns = levels.front()->spawnPoints;
    if (spawns.empty() || !spawns.front()) return;
    const pf::Vec3 start = ruveva.object().transform().position();
    const pf::Vec3 arrival = spawns.front()->transform().position();
    for (const InteractiveSaveGame* save : SceneComponents<InteractiveSaveGame>(world)) {
        // The player taps it standing beside it: the nearest of four places round it.
        const pf::Vec3 at = save->object().transform().position();
        SavePoint point{save->object().name()};
        for (const pf::Vec3 side : {pf::Vec3(0.7f, 0, 0), pf::Vec3(-0.7f, 0, 0), pf::Vec3(0, 0, 0.7f), pf::Vec3(0, 0, -0.7f)}) {
            const float walk = WalkBetween(*nav, arrival, at + side);
            if (walk < 0.0f || (point.walkFromSpawn >= 0.0f && walk >= point.walkFromSpawn)) continue;
            point.walkFromSpawn = walk;
            point.walkFromRuveva = WalkBetween(*nav, start, at + side);
            point.inSight = InSight(*physics, ruveva, start, at + side, ai.maxDistanceSee);
        }
        level.savePoints.push_back(point);
    }
}

std::string Place(const pf::Vec3& p) {
    char text[64];
    std::snprintf(text, sizeof text, "(%.1f, %.1f, %.1f)", static_cast<double>(p.x), static_cast<double>(p.y),
                  static_cast<double>(p.z));
    return text;
}

// The floor under the walkable area the level's navigation mesh covers: a collider under every
// polygon (the player stands on colliders, not on the mesh), and past every edge where the
// walkable area ends something below (a wall, or a floor a step or a drop lower), never the void
// a player who walks on would fall through for ever.
void CheckFloors(pf::World& world, int index, const std::string& file, Content& c) {
    if (SceneComponents<LevelController>(world).empty()) return;
    pf::NavWorld* nav = pf::NavWorld::Current();
    pf::PhysicsWorld* physics = pf::PhysicsWorld::Current();
    if (!nav || !physics || !nav->hasNavMesh()) return;  // a missing mesh is the navigation check's
    const std::vector<LevelController*> levels = SceneComponents<LevelController>(world);
    pf::Vec3 start;
    if (levels.front()->spawnPoints.empty() || !levels.front()->spawnPoints[0] ||
        !nav->SamplePosition(levels.front()->spawnPoints[0]->transform().position(), 2.0f, start))
        return;  // the navigation check names the missing spawn point
    // Only where a player gets to from spawn point 0 counts (a roof's top is walkable too). The
    // sample may land on a floor under a wide roof polygon's centre: that is not the polygon.
    const auto reached = [&](const pf::Vec3& at) {
        pf::Vec3 on;
        std::vector<pf::Vec3> corners;
        return nav->SamplePosition(at, 0.5f, on) && std::abs(on.y - at.y) < 0.5f && nav->FindPath(start, on, corners) &&
               !corners.empty() && Distance(corners.back(), on) < 0.5f;
    };
    const pf::Vec3 up(0.0f, 1.0f, 0.0f);
    // The mesh stops a body's radius (and up to two cells) short of an edge; a point this far past
    // a mesh edge lies beyond the floor's edge when the floor ends there.
    const float past = nav->settings().agentRadius + 2.0f * nav->settings().cellSize + 0.1f;
    constexpr float kFloorBelow = 1.0f, kVoid = 50.0f;
    int holes = 0, drops = 0;
    std::string firstHole, firstDrop;
    std::set<std::string> silent;  // floors walked on that name no footsteps of their own
    for (const pf::NavWorld::Polygon& poly : nav->Polygons()) {
        pf::Vec3 centre(0.0f);
        for (const pf::Vec3& corner : poly.corners) centre += corner;
        centre /= static_cast<float>(poly.corners.size());
        if (!reached(centre)) continue;
        pf::RaycastHit floor;
        if (!physics->Raycast(centre + up * 0.5f, -up, kFloorBelow, floor)) {
            if (holes++ == 0) firstHole = Place(centre);
        } else if (floor.object && !floor.object->GetComponent<FootstepSurface>()) {
            silent.insert(floor.object->name());
        }
        for (std::size_t i = 0; i < poly.corners.size(); ++i) {
            if (!poly.open[i]) continue;
            const pf::Vec3 a = poly.corners[i], b = poly.corners[(i + 1) % poly.corners.size()];
            const pf::Vec3 mid = (a + b) * 0.5f;
            pf::Vec3 out(b.z - a.z, 0.0f, a.x - b.x);  // across the edge, away from the polygon
            const float length = Distance(out, pf::Vec3(0.0f));
            if (length < 1e-4f) continue;
            if ((out.x * (mid.x - centre.x) + out.z * (mid.z - centre.z)) < 0.0f) out = -out;
            // Three looks across the edge (a wall, a door, a railing) and down past it (a floor),
            // so that a wall's face or corner met exactly is not taken for a drop.
            const pf::Vec3 across = out / length, along = (b - a) * 0.25f;
            bool closed = false;
            for (const pf::Vec3& at : {mid - along, mid, mid + along})
                closed = closed || physics->Raycast(at + up * 0.4f, across, past) ||
                         physics->Raycast(at + across * past + up * 0.5f, -up, kVoid);
            if (!closed && drops++ == 0) firstDrop = Place(mid + across * past);
        }
    }
    if (holes) c.floorProblems.push_back(file + ": " + std::to_string(holes) + " walkable polygons with no collider under them, first at " + firstHole);
    constexpr int kFirstTestScene = 90;  // the test levels keep the rig's default steps
    if (index < kFirstTestScene)
        for (const std::string& name : silent) c.silentFloors.push_back(file + ": " + name);
    if (drops) c.floorProblems.push_back(file + ": " + std::to_string(drops) + " edges of the walkable area open onto nothing, first past " + firstDrop);
}

// Two drawn floors whose tops overlap in one plane flicker where both show (in a doorway, where
// each room's floor reaches under the wall between them): every pair of walked floors whose tops
// lie within a millimetre of each other over more than a sliver.
void CheckFloorPlanes(pf::World& world, const std::string& file, Content& c) {
    constexpr float kSamePlane = 0.001f, kSliver = 0.02f;
    std::vector<std::pair<std::string, pf::Bounds>> tops;
    for (const FootstepSurface* surface : SceneComponents<FootstepSurface>(world))
        if (const auto* drawn = surface->object().GetComponent<pf::MeshRenderer>())
            tops.emplace_back(surface->object().name(), drawn->worldBounds());
    for (std::size_t i = 0; i < tops.size(); ++i)
        for (std::size_t j = i + 1; j < tops.size(); ++j) {
            const pf::Bounds &a = tops[i].second, &b = tops[j].second;
            const float across = std::min(a.max.x, b.max.x) - std::max(a.min.x, b.min.x);
            const float along = std::min(a.max.z, b.max.z) - std::max(a.min.z, b.min.z);
            if (std::abs(a.max.y - b.max.y) < kSamePlane && across > kSliver && along > kSliver)
                c.flickeringFloors.push_back(file + ": " + tops[i].first + " and " + tops[j].first + " at y " +
                                             Metres(a.max.y) + " over " + Metres(across) + " x " + Metres(along));
        }
}

// The string value of the next "key": "value" pair at or after `from`; npos when there is none.
std::size_t NextValue(const std::string& text, const std::string& key, std::size_t from, std::string& value) {
    const std::size_t at = text.find("\"" + key + "\":", from);
    if (at == std::string::npos) return at;
    const std::size_t open = text.find('"', at + key.size() + 3);
    const std::size_t close = open == std::string::npos ? open : text.find('"', open + 1);
    if (close == std::string::npos) return close;
    value = text.substr(open + 1, close - open - 1);
    return close + 1;
}

std::string Slurp(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class ContentCheck : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        content_ = new Content();
        LevelWorld w;
        pf::Ref<pf::SceneObject> hud = pf::Instantiate("Hud", pf::Vec3(0.0f));
        if (UiRadio* radio = hud ? hud->GetComponentInChildren<UiRadio>(true) : nullptr)
            content_->conversations = radio->chunks.size();
        for (const auto& [index, file] : w.rt.scenes().table()) {
            SceneFacts& facts = content_->scenes[index];
            facts.file = file;
            if (!w.rt.LoadSceneNow(index)) {
                ADD_FAILURE() << file << " does not load";
                continue;
            }
            pf::World& world = w.rt.world();
            const std::string name = file.filename().string();
            const std::vector<LevelController*> levels = SceneComponents<LevelController>(world);
            facts.isLevel = !levels.empty();
            if (facts.isLevel) facts.spawnPoints = levels.front()->spawnPoints.size();
            GatherIds(world, name, *content_);
            GatherChanges(world, name, *content_);
            CheckNavigation(world, name, *content_);
            CheckFloors(world, index, name, *content_);
            CheckFloorPlanes(world, name, *content_);
            CheckClosets(world, index, name, *content_);
            GatherArrivals(world, index, name, *content_);
            if (Inventory::main) ResolveItemNames(*Inventory::main);
        }
    }
    // Names asked for so far, looked up in the manifest of the rig that is here now.
    static void ResolveItemNames(Inventory& inventory) {
        content_->sawInventory = true;
        for (const auto& [name, where] : content_->itemNames) {
            if (content_->known.count(name)) continue;
            if (inventory.PullFromManifest(name)) {
                content_->known.insert(name);
                content_->unknown.erase(name);
            } else {
                content_->unknown.insert(name);
            }
        }
    }
    static void TearDownTestSuite() {
        delete content_;
        content_ = nullptr;
    }
    static Content* content_;
};
Content* ContentCheck::content_ = nullptr;

TEST_F(ContentCheck, every_saved_object_has_an_id_of_its_own_across_all_scenes) {
    ASSERT_FALSE(content_->uids.empty());
    for (const std::string& where : content_->savedWithoutId) ADD_FAILURE() << where << " is saved but has no id";
    for (auto it = content_->uids.begin(); it != content_->uids.end(); it = content_->uids.upper_bound(it->first)) {
        EXPECT_NE(it->first, 0) << it->second << " has the id 0";
        if (content_->uids.count(it->first) < 2) continue;
        std::string all;
        for (auto [a, b] = content_->uids.equal_range(it->first); a != b; ++a) all += "\n  " + a->second;
        ADD_FAILURE() << "the id " << it->first << " is used " << content_->uids.count(it->first) << " times:" << all;
    }
}

TEST_F(ContentCheck, every_level_change_lands_on_a_spawn_point_of_a_scene_that_exists) {
    ASSERT_FALSE(content_->changes.empty());
    for (const LevelChange& change : content_->changes) {
        SCOPED_TRACE(change.where + " -> scene " + std::to_string(change.scene) + " spawn " + std::to_string(change.spawn));
        const auto target = content_->scenes.find(change.scene);
        if (target == content_->scenes.end()) {
            ADD_FAILURE() << "no such scene";
            continue;
        }
        if (!target->second.isLevel) {
            ADD_FAILURE() << target->second.file << " has no level controller";
            continue;
        }
        EXPECT_GE(change.spawn, 0);
        EXPECT_LT(static_cast<std::size_t>(change.spawn), target->second.spawnPoints);
    }
}

// A door that changes the level opens without looking at its key: a key door there would be a
// key that does nothing. A key door stands in front of the exit instead.
TEST_F(ContentCheck, no_level_exit_door_asks_for_a_key) {
    ASSERT_FALSE(content_->changes.empty());
    for (const std::string& where : content_->keyedExits)
        ADD_FAILURE() << where << " changes the level and asks for a key it never uses";
}

TEST_F(ContentCheck, the_items_doors_and_quest_props_ask_for_are_in_the_rigs_manifest) {
    ASSERT_TRUE(content_->sawInventory) << "no scene built a rig with its inventory";
    ASSERT_FALSE(content_->itemNames.empty());
    for (const auto& [name, where] : content_->itemNames)
        EXPECT_FALSE(content_->unknown.count(name)) << where << " asks for \"" << name << "\", which the manifest lacks";
}

TEST_F(ContentCheck, the_conversations_the_radio_volumes_play_exist) {
    ASSERT_GE(content_->conversations, 25u);
    for (const auto& [talk, where] : content_->talks) {
        EXPECT_GE(talk, 0) << where;
        EXPECT_LT(static_cast<std::size_t>(talk), content_->conversations) << where;
    }
}

TEST_F(ContentCheck, each_levels_navigation_mesh_joins_its_spawn_and_path_points) {
    for (const std::string& problem : content_->navProblems) ADD_FAILURE() << problem;
}

// A player arriving in a story level (started alone at spawn point 0, or by a level change at the
// spawn point it names) gets a few calm seconds: the Ruveva starts out of sight and a fair walk
// away. One that patrols from the start heads for a random path point at once, so those count
// too; one that waits for its first sight of the player stays at its start until then.
TEST_F(ContentCheck, no_ruveva_starts_in_sight_of_or_a_short_walk_from_a_spawn_point_a_player_arrives_at) {
    constexpr float kFairWalk = 8.0f;  // metres: five seconds at its patrol pace
    const int storyLevels[] = {2, 3, 4, 5, 6, 7, 8, 9, 11};
    for (const int scene : storyLevels) {
        const auto found = content_->arrivals.find(scene);
        if (found == content_->arrivals.end()) {
            ADD_FAILURE() << "scene " << scene << " has no level with a Ruveva";
            continue;
        }
        const LevelArrivals& level = found->second;
        if (!level.ruvevaOnArrival) continue;
        std::set<int> arrivals = {0};
        for (const LevelChange& change : content_->changes)
            if (change.scene == scene) arrivals.insert(change.spawn);
        for (const int spawn : arrivals) {
            if (spawn < 0 || static_cast<std::size_t>(spawn) >= level.spawns.size()) continue;  // the level change check names it
            const Arrival& arrival = level.spawns[static_cast<std::size_t>(spawn)];
            std::vector<Meeting> met = arrival.start;
            if (!level.waits) met.insert(met.end(), arrival.pathPoints.begin(), arrival.pathPoints.end());
            for (const Meeting& m : met) {
                const std::string where = level.file + ", spawn " + std::to_string(spawn) + " (" + arrival.spawn + "): " + m.what;
                EXPECT_FALSE(m.inSight) << where << " is in sight of the spawn point";
                EXPECT_TRUE(m.walk < 0.0f || m.walk >= kFairWalk)
                    << where << " is only " << Metres(m.walk) << " walk away (at least " << Metres(kFairWalk) << ")";
            }
        }
    }
}

// A player can save soon after arriving in each story level without walking up to its Ruveva:
// at least one save point the Ruveva cannot see from its start lies nearer the first spawn point
// than the Ruveva does (a Ruveva switched off on arrival asks only that one can be walked to).
TEST_F(ContentCheck, every_story_level_has_a_save_point_nearer_its_first_spawn_than_its_ruveva_and_out_of_its_sight) {
    const int storyLevels[] = {2, 3, 4, 5, 6, 7, 8, 9};
    for (const int scene : storyLevels) {
        const auto found = content_->arrivals.find(scene);
        if (found == content_->arrivals.end()) {
            ADD_FAILURE() << "scene " << scene << " has no level with a Ruveva";
            continue;
        }
        std::string seen;
        bool safe = false;
        const bool hunts = found->second.ruvevaOnArrival;
        for (const SavePoint& p : found->second.savePoints) {
            safe = safe || (p.walkFromSpawn >= 0.0f &&
                            (!hunts || (!p.inSight && (p.walkFromRuveva < 0.0f || p.walkFromSpawn < p.walkFromRuveva))));
            seen += "\n  " + p.name + ": " + Metres(p.walkFromSpawn) + " from the spawn, " + Metres(p.walkFromRuveva) +
                    " from the Ruveva" + (p.inSight ? ", in its sight" : "");
        }
        EXPECT_TRUE(safe) << found->second.file << " has no save point a player reaches before the Ruveva:" << seen;
    }
}

// Each level where a Ruveva hunts has a closet to hide in that works: the player gets in and out
// on the mesh and the Ruveva can walk up to it.
TEST_F(ContentCheck, every_level_where_a_ruveva_hunts_has_closets_on_its_mesh_to_hide_in) {
    const int huntedLevels[] = {2, 3, 4, 5, 6, 7, 8, 9, 19, 21, 22, 23};
    for (const int scene : huntedLevels) {
        const auto found = content_->closetsToHideIn.find(scene);
        EXPECT_TRUE(found != content_->closetsToHideIn.end() && found->second > 0)
            << "scene " << scene << " has no closet to hide in";
    }
    for (const std::string& problem : content_->closetProblems) ADD_FAILURE() << problem;
}

// The walkthrough's data names objects of the scene it walks, actions the bot knows, and level
// changes that the scene's own exits make.
TEST_F(ContentCheck, every_levels_walkable_floor_stands_on_colliders_and_ends_at_walls_or_lower_floors) {
    for (const std::string& problem : content_->floorProblems) ADD_FAILURE() << problem;
}

TEST_F(ContentCheck, no_two_floors_lie_in_one_plane_where_they_overlap) {
    for (const std::string& floors : content_->flickeringFloors) ADD_FAILURE() << floors << ": they flicker";
}

TEST_F(ContentCheck, every_floor_a_player_walks_on_in_the_story_and_pages_levels_sounds_of_its_kind) {
    for (const std::string& floor : content_->silentFloors) ADD_FAILURE() << floor << " has no footstep surface";
}

TEST_F(ContentCheck, the_walkthrough_data_names_objects_and_exits_its_levels_have) {
    const fs::path dir = fs::path(RUVEVA_SOURCE_DIR) / "docs" / "walkthrough";
    ASSERT_TRUE(fs::is_directory(dir));
    const std::set<std::string> actions = {"pickup", "use", "tap", "code", "door", "hide", "read", "lever", "talk", "wait", "store", "go"};
    int files = 0;
    for (const auto& entry : fs::directory_iterator(dir)) {
        if (entry.path().extension() != ".json") continue;
        ++files;
        const int scene = std::stoi(entry.path().stem().string());
        SCOPED_TRACE(entry.path().filename().string());
        const auto facts = content_->scenes.find(scene);
        ASSERT_NE(facts, content_->scenes.end()) << "walks a scene that does not exist";
        const std::string sceneText = Slurp(facts->second.file);
        const std::string text = Slurp(entry.path());
        int targets = 0;
        std::string action, id;
        for (std::size_t at = NextValue(text, "action", 0, action); at != std::string::npos;
             at = NextValue(text, "action", at, action), ++targets) {
            EXPECT_TRUE(actions.count(action)) << "unknown action " << action;
            at = NextValue(text, "object", at, id);
            if (at == std::string::npos) break;
            EXPECT_NE(sceneText.find("\"id\": \"" + id + "\""), std::string::npos) << "the scene has no object " << id;
        }
        EXPECT_GT(targets, 0) << "a walkthrough file without targets";
    }
    EXPECT_GT(files, 0);
}

}  // namespace
}  // namespace rv
