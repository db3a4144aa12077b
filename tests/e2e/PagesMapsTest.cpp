#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "core/SceneIndex.h"
#include "e2e/GameRun.h"
#include "hud/UiController.h"
#include "hud/UiVitals.h"
#include "items/ItemPage.h"
#include "monster/AiController.h"
#include "menus/GameMode.h"
#include "monster/Ruveva.h"
#include "persistence/SaveStateLight.h"
#include "persistence/UID.h"
#include "player/PlayerController.h"
#include "player/PlayerLook.h"
#include "player/PlayerVitals.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedInputSource.h"
#include "platform/nav/NavWorld.h"
#include "platform/render/Camera.h"
#include "platform/object/SceneManager.h"
#include "platform/object/World.h"
#include "platform/physics/CharacterMotor.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/runtime/Runtime.h"
#include "security/SecurityCamera.h"
#include "security/SecurityController.h"
#include "security/UiSecurityTablet.h"
#include "world/InteractiveCloset.h"

namespace {

using pf::Vec3;
using rvtest::GameRun;

constexpr float kEyeHeight = 1.6f;    // the camera above the floor the player stands on
constexpr float kWalkPerFrame = 4.0f / 60.0f;
constexpr float kOnMesh = 0.35f;      // how far an authored point may lie from the navmesh
constexpr long long kFrames = 7200;

float Distance(const Vec3& a, const Vec3& b) {
    const Vec3 d = a - b;
    return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
}

// The mesh's heights are approximate (its detail is sampled), so the test is mostly horizontal.
bool OnMesh(const pf::NavWorld& nav, const Vec3& point) {
    Vec3 found;
    if (!nav.SamplePosition(point, 2.0f * kOnMesh, found)) return false;
    const Vec3 d = found - point;
    return std::hypot(d.x, d.z) <= kOnMesh && std::fabs(d.y) <= 2.0f * kOnMesh;
}

// The navmesh path between two points when it really arrives, else empty.
std::vector<Vec3> PathBetween(const pf::NavWorld& nav, const Vec3& from, const Vec3& to) {
    std::vector<Vec3> corners;
    if (!nav.FindPath(from, to, corners) || corners.empty() || Distance(corners.back(), to) > 0.2f) return {};
    return corners;
}

// A place on the navmesh, reached from `from`, where a player's eye has the page in tap reach
// with nothing in between.
bool StandPointFor(const pf::NavWorld& nav, const pf::PhysicsWorld& physics, const rv::ItemPage& page,
                   const Vec3& from, Vec3& stand) {
    const Vec3 target = page.transform().position();
    for (float radius : {0.5f, 0.8f, 1.1f, 1.4f, 1.8f}) {
        for (int step = 0; step < 16; ++step) {
            const float a = step * 6.2831853f / 16.0f;
            Vec3 onMesh;
            if (!nav.SamplePosition(target + Vec3(std::sin(a) * radius, 0.0f, std::cos(a) * radius), 1.5f, onMesh))
                continue;
            const Vec3 eye = onMesh + Vec3(0.0f, kEyeHeight, 0.0f);
            const float reach = Distance(eye, target);
            if (reach > rv::PlayerLook::kTapReach - 0.3f) continue;
            pf::RaycastHit hit;
            if (!physics.Raycast(eye, (target - eye) * (1.0f / reach), reach + 0.2f, hit)) continue;
            if (hit.GetComponent<rv::ItemPage>() != &page) continue;
            if (PathBetween(nav, from, onMesh).empty()) continue;
            stand = onMesh;
            return true;
        }
    }
    return false;
}

// Walks the map's player along the navmesh to every page in turn and, from where the page is in
// reach, turns the view onto it and taps it in touch mode: the tap goes through the look code's
// own pick. The Ruveva is held off so that the walk tests the map, not the hunt.
class PageWalk {
public:
    void Plan(pf::Runtime& rt) {
        const pf::NavWorld* nav = pf::NavWorld::Current();
        const pf::PhysicsWorld* physics = pf::PhysicsWorld::Current();
        ASSERT_TRUE(nav && nav->hasNavMesh()) << "the map has no navmesh";
        ASSERT_TRUE(physics);
        Vec3 at;
        const Vec3 spawn = rv::PlayerController::main->transform().position() - Vec3(0.0f, 0.9f, 0.0f);
        ASSERT_TRUE(nav->SamplePosition(spawn, 0.5f, at)) << "the spawn point is off the navmesh";
        route_.push_back(at);
        here_ = at;

        std::vector<rv::ItemPage*> left = rt.world().FindComponents<rv::ItemPage>();
        std::set<std::int32_t> uids;
        for (rv::ItemPage* p : left) {
            const rv::UID* uid = p->GetComponent<rv::UID>();
            ASSERT_TRUE(uid && uid->id != 0) << p->object().name() << " has no UID";
            uids.insert(uid->id);
        }
        EXPECT_EQ(left.size(), 8u);
        EXPECT_EQ(uids.size(), left.size()) << "page UIDs repeat";

        // Nearest page first: a short run, as a player would take it.
        while (!left.empty()) {
            std::sort(left.begin(), left.end(), [&](rv::ItemPage* a, rv::ItemPage* b) {
                return Distance(a->transform().position(), at) > Distance(b->transform().position(), at);
            });
            rv::ItemPage* next = left.back();
            left.pop_back();
            Vec3 stand;
            if (!StandPointFor(*nav, *physics, *next, at, stand)) {
                ADD_FAILURE() << next->object().name() << " cannot be reached and tapped";
                continue;
            }
            for (const Vec3& c : PathBetween(*nav, at, stand)) route_.push_back(c);
            stops_.push_back({route_.size() - 1, next->transform().position(), next->object().name()});
            at = stand;
        }
        pf::InputEvent touchMode;
        touchMode.kind = pf::InputEvent::Kind::SetMode;
        touchMode.mode = pf::InputMode::Touch;
        Push(touchMode);
    }

    // One frame: a step of walking, or of turning to a page and tapping it.
    void Step() {
        if (rv::AiController* ai = rv::AiController::ai.get()) ai->DisableRuveva();
        rv::PlayerController* player = rv::PlayerController::main.get();
        if (!player || !player->playerLookComponent || !player->playerVitalsComponent) return;
        if (tapFrame_ >= 0) {
            TapStep(*player);
            return;
        }
        float budget = kWalkPerFrame;
        while (next_ < route_.size() && budget > 0.0f) {
            const float d = Distance(route_[next_], here_);
            if (d > budget) {
                here_ = here_ + (route_[next_] - here_) * (budget / d);
                break;
            }
            here_ = route_[next_];
            budget -= d;
            if (stop_ < stops_.size() && stops_[stop_].routeIndex == next_) {
                ++next_;
                Place(*player, here_);
                Aim(*player, stops_[stop_].page);
                return;
            }
            ++next_;
        }
        Place(*player, here_);
    }

    std::size_t picked() const { return picked_; }
    std::size_t planned() const { return stops_.size(); }

private:
    struct Stop {
        std::size_t routeIndex;
        Vec3 page;
        std::string name;
    };

    static void Push(const pf::InputEvent& event) {
        pf::Input* input = pf::Input::CurrentOrNull();
        auto* script = input ? dynamic_cast<pf::ScriptedInputSource*>(&input->source()) : nullptr;
        ASSERT_TRUE(script) << "the headless run plays scripted input";
        script->Push(event);
    }

    static void Place(rv::PlayerController& player, const Vec3& feet) {
        pf::CharacterMotor* motor = player.GetComponent<pf::CharacterMotor>();
        if (motor) motor->SetEnabled(false);
        player.transform().SetPosition(feet + Vec3(0.0f, 0.9f, 0.0f));
        if (motor) motor->SetEnabled(true);
    }

    // Turns the view so that the page lies in the middle of the screen.
    void Aim(rv::PlayerController& player, const Vec3& page) {
        const Vec3 d = page - (here_ + Vec3(0.0f, kEyeHeight, 0.0f));
        rv::PlayerLook& look = *player.playerLookComponent;
        look.rotX = std::atan2(d.x, d.z) * 57.29578f;
        look.rotY = std::atan2(d.y, std::hypot(d.x, d.z)) * 57.29578f;
        pagesBefore_ = player.playerVitalsComponent->currentPages;
        tapFrame_ = 0;
    }

    // A few frames for the view to turn, a tap where the page shows, then a look at the count.
    void TapStep(rv::PlayerController& player) {
        const Stop& stop = stops_[stop_];
        ++tapFrame_;
        if (tapFrame_ < 4 || (tapFrame_ == 4 && player.playerLookComponent->currentInteractCooldown > 0.0f)) {
            if (tapFrame_ == 4) tapFrame_ = 3;  // the last pick's cooldown runs out first
            return;
        }
        if (tapFrame_ == 4) {
            const pf::Camera* camera = player.thisCamera.get();
            ASSERT_TRUE(camera);
            const Vec3 screen = camera->WorldToScreenPoint(stop.page);
            tapAt_ = pf::Vec2(screen.x, screen.y);
            Push(pf::InputEvent::Finger(pf::InputEvent::Kind::TouchBegin, 1, tapAt_));
        } else if (tapFrame_ == 5) {
            Push(pf::InputEvent::Finger(pf::InputEvent::Kind::TouchEnd, 1, tapAt_));
        } else if (tapFrame_ == 9) {
            if (player.playerVitalsComponent->currentPages == pagesBefore_ + 1)
                ++picked_;
            else
                ADD_FAILURE() << "a tap on " << stop.name << " from where it is in reach picked nothing";
            tapFrame_ = -1;
            ++stop_;
        }
    }

    std::vector<Vec3> route_;
    std::vector<Stop> stops_;
    Vec3 here_{0.0f};
    std::size_t next_ = 0;
    std::size_t stop_ = 0;
    std::size_t picked_ = 0;
    int tapFrame_ = -1;
    int pagesBefore_ = 0;
    pf::Vec2 tapAt_{0.0f};
};

// The map's authored points the Ruveva needs lie on its navmesh: its path points, where it stands
// in front of each closet, and where it waits.
void ExpectRuvevaGround(pf::Runtime& rt) {
    const pf::NavWorld& nav = *pf::NavWorld::Current();
    rv::AiController* ai = rv::AiController::ai.get();
    ASSERT_TRUE(ai && ai->ruveva);
    EXPECT_FALSE(ai->ruveva->object().activeSelf()) << "the Ruveva waits for the first page or the clock";
    EXPECT_TRUE(OnMesh(nav, ai->ruveva->transform().position())) << "the Ruveva stands off the navmesh";
    EXPECT_GE(ai->pathPoints.size(), 6u);
    for (const auto& point : ai->pathPoints) {
        ASSERT_TRUE(point);
        EXPECT_TRUE(OnMesh(nav, point->transform().position())) << point->name() << " is off the navmesh";
    }
    const auto closets = rt.world().FindComponents<rv::InteractiveCloset>();
    EXPECT_GE(closets.size(), 2u);
    for (const rv::InteractiveCloset* closet : closets) {
        ASSERT_TRUE(closet->ruvevaPos);
        EXPECT_TRUE(OnMesh(nav, closet->ruvevaPos->transform().position()))
            << closet->object().name() << ": the Ruveva cannot reach the front of this closet";
    }
}

// The tablet has cameras to look through and a map of the level to place them on.
void ExpectSecurity() {
    rv::SecurityController* security = rv::SecurityController::main.get();
    ASSERT_TRUE(security);
    EXPECT_GE(security->cameras.size(), 3u);
    for (const auto& camera : security->cameras) EXPECT_TRUE(camera && camera->cam);
    EXPECT_TRUE(security->mapGraphic);
    EXPECT_TRUE(security->mapMarkerLower && security->mapMarkerUpper);
}

class PagesMaps : public ::testing::TestWithParam<int> {};

// The pages HUD: the page counter instead of the fortune, the tablet button, no camera names.
void ExpectPagesHud() {
    rv::UiController* ui = rv::UiController::ui.get();
    ASSERT_NE(ui, nullptr);
    ASSERT_TRUE(ui->uiVitals && ui->uiVitals->uiPagesMode);
    EXPECT_TRUE(ui->uiVitals->uiPagesMode->activeSelf());
    EXPECT_FALSE(ui->uiVitals->uiFortuneAmount->object().activeSelf());
    ASSERT_TRUE(ui->uiSecurityTablet && ui->uiSecurityTablet->uiCurrentCameraName);
    EXPECT_FALSE(ui->uiSecurityTablet->uiCurrentCameraName->object().activeSelf());
}

TEST_P(PagesMaps, every_page_is_walked_to_and_picked_up_and_the_run_ends_on_the_report) {
    const int map = GetParam();
    GameRun game("pages-map-" + std::to_string(map));
    PageWalk walk;
    long long arrived = -1;
    bool reported = false;
    int board = 0;              // the map's report index
    std::int32_t keptTime = 0;  // the best time the report's score store holds for it
    game.observe = [&](pf::Runtime& rt, long long frame) {
        const int scene = pf::SceneManager::ActiveIndex();
        if (scene == rv::SceneIndex::Report) {
            reported = true;
            if (rv::SaveStateLight* store = rv::SaveStateLight::main.get(); store && board >= 1 && board <= 4) {
                const rv::GameDataLight& d = store->coreGameLightData;
                keptTime = std::array{d.topScore_pages01, d.topScore_pages02, d.topScore_pages03,
                                      d.topScore_pages04}[static_cast<std::size_t>(board - 1)];
            }
        }
        if (scene != map || reported) return;
        if (arrived < 0) {
            arrived = frame;
            board = rv::GameMode::main ? rv::GameMode::main->pagesLevelIndex : 0;
            ExpectRuvevaGround(rt);
            ExpectSecurity();
            walk.Plan(rt);
        }
        if (frame == arrived + 3) ExpectPagesHud();
        walk.Step();
    };
    ASSERT_EQ(game.Run(game.Options(map, kFrames)), 0);
    ASSERT_GE(arrived, 0);

    EXPECT_EQ(walk.planned(), 8u);
    EXPECT_EQ(walk.picked(), 8u);
    EXPECT_TRUE(reported) << "the eighth page leads to the report";
    EXPECT_GT(keptTime, 0) << "the report keeps the map's time, though the run began on the map";
}

// A death on a map goes through the restart scene, which disposes of the rig and loads the same
// map again with a new rig (its sanity full and no page counted: the dead rig's numbers died with
// it), its pages all back.
TEST(PagesRestart, a_death_reloads_the_map_it_happened_on_with_a_fresh_rig) {
    GameRun game("pages-restart");
    std::vector<int> scenes;
    const rv::PlayerController* after = nullptr;
    std::size_t pagesAfter = 0;
    int rigsAfter = 0;
    int pagesCounted = -1;
    float sanity = -1.0f;
    game.observe = [&](pf::Runtime& rt, long long frame) {
        const int scene = pf::SceneManager::ActiveIndex();
        if (scenes.empty() || scenes.back() != scene) scenes.push_back(scene);
        if (frame == 90) {
            rt.world().FindComponents<rv::ItemPage>().front()->TouchItem();
            rv::PlayerController::main->playerVitalsComponent->currentSanity = 0;
            rv::PlayerController::main->CallRestart();
        }
        if (scenes.size() == 3 && !after) {
            after = rv::PlayerController::main.get();
            pagesAfter = rt.world().FindComponents<rv::ItemPage>().size();
            rigsAfter = static_cast<int>(rt.world().FindComponents<rv::PlayerController>().size());
            if (after && after->playerVitalsComponent) {
                pagesCounted = after->playerVitalsComponent->currentPages;
                sanity = after->playerVitalsComponent->currentSanity;
            }
        }
    };
    ASSERT_EQ(game.Run(game.Options(rv::SceneIndex::PagesMap3, 200)), 0);
    EXPECT_EQ(scenes, (std::vector<int>{rv::SceneIndex::PagesMap3, rv::SceneIndex::PagesDeath, rv::SceneIndex::PagesMap3}));
    ASSERT_TRUE(after);
    EXPECT_EQ(rigsAfter, 1);
    EXPECT_EQ(pagesAfter, 8u);
    EXPECT_EQ(pagesCounted, 0);
    EXPECT_EQ(sanity, 100.0f);
}

INSTANTIATE_TEST_SUITE_P(EachMap, PagesMaps,
                         ::testing::Values(rv::SceneIndex::PagesMap1, rv::SceneIndex::PagesMap2,
                                           rv::SceneIndex::PagesMap3, rv::SceneIndex::PagesMap4));

}  // namespace

