/*
 * Handles a tap on a letter in the world, which takes one of three paths. A secret letter starts a
 * delayed level load; a letter with a journal page number puts that page into the book and
 * destroys itself; a plain one goes to the scrapbook's letter panel, with this object as the
 * callback for closing. State 1 marks a letter as used up: it is passed to UpdateAndSaveState
 * before the object is destroyed, and SetState destroys the object when handed the same value.
 */
#include "journal/ReadLetter.h"

#include "audio/AudioController.h"
#include "hud/UiController.h"
#include "journal/UiJournal.h"
#include "journal/UiScrapbook.h"
#include "persistence/SaveState.h"
#include "platform/log/Log.h"
#include "platform/object/World.h"
#include "platform/time/Time.h"
#include "player/PlayerController.h"
#include "player/PlayerControls.h"

namespace rv {

namespace {
// The walk starts at the object itself, so an object counts as its own ancestor. It stops above
// the root, so a null candidate gives false.
bool IsSelfOrAncestor(const pf::SceneObject* candidate, const pf::SceneObject& self) {
    for (const pf::SceneObject* o = &self; o; o = o->parent())
        if (o == candidate) return true;
    return false;
}
}  // namespace

void ReadLetter::OnFirstTick() {
    Interactive::OnFirstTick();
    // Hiding the letter would end its own dream sequence before the dream loads.
    if (isSecretLetter && deactivateSecretLetter && IsSelfOrAncestor(deactivateSecretLetter.get(), object())) {
        pf::Log::Error("The secret letter " + object().name() + " would hide itself; it hides nothing");
        // With the reference cleared, LoadDream skips the hiding step and the rest of the dream
        // still runs.
        deactivateSecretLetter = {};
    }
}

// The sheet in the world shows what is written on it: the letter's picture, or the journal
// page's own.
void ReadLetter::PostStart() {
    if (!baseMaterial) return;
    std::shared_ptr<pf::Texture> picture = showLetter ? showLetter->texture() : nullptr;
    UiController* ui = UiController::ui.get();
    // A journal page's picture takes the place of showLetter. If the book has no pictures at all
    // the result is null, and the material keeps the texture it has.
    if (unlockJournalPage != 0 && ui && ui->scrapbookObject)
        if (UiJournal* journal = ui->scrapbookObject->GetComponent<UiJournal>())
            picture = journal->GetPageNumber(unlockJournalPage);
    if (picture)
        if (pf::Material* material = baseMaterial->material()) material->SetTexture("_MainTex", picture);
}

void ReadLetter::OnPhysicsTick() {
    Interactive::OnPhysicsTick();
    if (readCooldown > 0.0f) readCooldown -= pf::Time::deltaTime();
}

void ReadLetter::Interact() {
    if (isSecretLetter) {
        // The first tap latches: a second one while the dream is coming loads nothing twice.
        if (dreamStarted_) return;
        dreamStarted_ = true;
        if (SaveState::main) SaveState::main->ResetKeyStatus();
        StartSequence(LoadDream());
        return;
    }
    // Tested before the base class hears of the tap, so a tap during the cooldown does nothing at
    // all.
    if (readCooldown > 0.0f) return;
    Interactive::Interact();
    UiController* ui = UiController::ui.get();
    if (unlockJournalPage != 0) {
        AddToJournal();
    } else if (ui && ui->uiScrapbook) {
        ui->uiScrapbook->ShowLetter(showLetter, unlockScrapbookPage, unlockScrapbookObject, this);
    }
    // Both branches above reach RevealGameplayElements(false), ShowLetter directly and
    // AddToJournal through EndReadingLetter, so this hide call runs after it.
    if (ui) ui->HideGameplayElements(true);
    // A page of -1 means there is no scrapbook entry to add, so a plain letter with -1 stays in
    // the world, as does one with removeAfterAddedToScrapbook off.
    if (unlockScrapbookPage != -1 && removeAfterAddedToScrapbook)
        RemoveForGood();
    else
        SetInteractiveReady();
}

void ReadLetter::AddToJournal() {
    UpdateAndSaveState(1);
    UiController* ui = UiController::ui.get();
    UiJournal* journal = ui && ui->scrapbookObject ? ui->scrapbookObject->GetComponent<UiJournal>() : nullptr;
    if (journal) {
        // Any corner flag makes this a piece of a page. With only unlockCorner2 set, a page new to
        // the book gets the hide flags 1, 0, 1, 1; with no flag set the whole page is added.
        if (unlockCorner1 || unlockCorner2 || unlockCorner3 || unlockCorner4)
            journal->AddPageSegmented(unlockJournalPage, unlockCorner1, unlockCorner2, unlockCorner3, unlockCorner4);
        else
            journal->AddPage(unlockJournalPage);
    }
    // Members are still read after this call, since EndReadingLetter looks at unlockJournalPage,
    // so the code counts on the object outliving Destroy until the tap is handled.
    world().Destroy(object());
    EndReadingLetter();
    LockPlayerControls();
}

void ReadLetter::RemoveForGood() {
    UpdateAndSaveState(1);
    world().Destroy(object());
}

void ReadLetter::EndReadingLetter() {
    pf::Log::Info("End reading letter");
    UiController* ui = UiController::ui.get();
    if (unlockJournalPage != 0) {
        pf::Log::Info("Activating scrapbook");
        if (ui) ui->ActivateScrapbook();
    } else {
        readCooldown = kReadCooldown;
    }
    if (ui) ui->RevealGameplayElements(false);
}

void ReadLetter::SetState(std::int32_t state) {
    if (state == 1) world().Destroy(object());
}

void ReadLetter::PlayInteractSound() {
    if (AudioController::main) AudioController::main->PlaySoundOnChannel(interactSound, Channel::Ui);
}

pf::Sequence ReadLetter::LoadDream() {
    if (activateSecretLetter) activateSecretLetter->SetActive(true);
    if (deactivateSecretLetter) deactivateSecretLetter->SetActive(false);
    // The two objects are swapped at once and the level loads 3.5 s later. The letter must stay
    // active in between because the sequence runs on it, and the player is looked up only after
    // the wait.
    co_await pf::WaitSeconds{kDreamDelaySeconds};
    if (PlayerController::main) PlayerController::main->LoadLevel(kDreamScene, 0, PlayerController::kTransitionBasic);
}

void ReadLetter::DescribeFields(pf::FieldTable<ReadLetter>& t) {
    t.Inherit<Interactive>();
    t.Field("showLetter", &ReadLetter::showLetter);
    t.Field("unlockScrapbookPage", &ReadLetter::unlockScrapbookPage);
    t.Field("unlockScrapbookObject", &ReadLetter::unlockScrapbookObject);
    t.Field("isSecretLetter", &ReadLetter::isSecretLetter);
    t.Field("activateSecretLetter", &ReadLetter::activateSecretLetter);
    t.Field("deactivateSecretLetter", &ReadLetter::deactivateSecretLetter);
    t.Field("unlockJournalPage", &ReadLetter::unlockJournalPage);
    t.Field("unlockCorner1", &ReadLetter::unlockCorner1);
    t.Field("unlockCorner2", &ReadLetter::unlockCorner2);
    t.Field("unlockCorner3", &ReadLetter::unlockCorner3);
    t.Field("unlockCorner4", &ReadLetter::unlockCorner4);
    t.Field("removeAfterAddedToScrapbook", &ReadLetter::removeAfterAddedToScrapbook);
    t.Field("readCooldown", &ReadLetter::readCooldown);
}

}  // namespace rv
