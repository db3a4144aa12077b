/*
 * Picks the level's state once, on the first tick: with the player's isEndgame flag up it runs
 * ActivateEndgame, otherwise it may show the letter if the save allows it. A missing player counts
 * as no endgame.
 */
#include "monster/Endgame.h"

#include "hud/UiController.h"
#include "persistence/SaveState.h"
#include "platform/input/Input.h"
#include "player/PlayerController.h"
#include "story/UiRadio.h"

namespace rv {

namespace {
bool EndgameFlag() { return PlayerController::main && PlayerController::main->isEndgame; }
}  // namespace

void Endgame::OnFirstTick() {
    if (EndgameFlag()) ActivateEndgame();
    if (secretLetter && SaveState::main && SaveState::main->CanActivateSecretLetter() && !EndgameFlag())
        secretLetter->SetActive(true);
}

void Endgame::OnFrameTick() {
    // A development shortcut: only the desktop keyboard has a P key to press.
    if (!pf::Input::isDesktopMode() || !pf::Input::GetKeyDown(pf::KeyCode::P)) return;
    // This runs the same activation as a level entered with the flag up; the flag is raised
    // afterwards so that other readers of it agree.
    ActivateEndgame();
    if (PlayerController::main) PlayerController::main->isEndgame = true;
}

void Endgame::ActivateEndgame() {
    for (const auto& actor : endgameActors)
        if (actor) actor->SetActive(true);
    if (UiController::ui && UiController::ui->uiRadio) UiController::ui->uiRadio->Talk(kEndgameRadioLine, nullptr);
}

void Endgame::DescribeFields(pf::FieldTable<Endgame>& t) {
    t.Field("secretLetter", &Endgame::secretLetter);
    t.Field("endgameActors", &Endgame::endgameActors);
}

}  // namespace rv
