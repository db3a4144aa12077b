/*
 * Reduces trigger contacts to one inside or outside state: an object with the player's tag
 * entering or leaving goes through SetInside, which switches the figure and the player's
 * useDreamFx together.
 */
#include "monster/EndgameRuveva.h"

#include "core/Tags.h"
#include "player/PlayerController.h"

namespace rv {

namespace {
bool IsPlayer(const pf::Contact& contact) {
    // A contact without an object counts as not the player.
    return contact.otherObject && contact.otherObject->CompareTag(Tags::kPlayer);
}
}  // namespace

void EndgameRuveva::OnTriggerEnter(const pf::Contact& contact) {
    if (IsPlayer(contact)) SetInside(true);
}

void EndgameRuveva::OnTriggerExit(const pf::Contact& contact) {
    if (IsPlayer(contact)) SetInside(false);
}

void EndgameRuveva::SetInside(bool inside) {
    if (ruvevaObject) ruvevaObject->SetActive(inside);
    if (PlayerController::main) PlayerController::main->useDreamFx = inside;
}

void EndgameRuveva::DescribeFields(pf::FieldTable<EndgameRuveva>& t) {
    t.Field("ruvevaObject", &EndgameRuveva::ruvevaObject);
}

}  // namespace rv
