/*
 * Keeps a book of 50 slots in step with the save record and paints spreads of it onto four page
 * faces. A new page is written to the record, then LoadPages rebuilds the working copy from which
 * the free slot, the last spread and the faces are worked out. Slots fill from the front and 0
 * marks a free one, so the first 0 is the end of the book. Adding a page does not repaint
 * anything: it becomes visible when ResetBook or a page turn next sets the faces.
 */
#include "journal/UiJournal.h"

#include <algorithm>

#include "persistence/SaveState.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/math/Random.h"

namespace rv {

namespace {
using Slots = std::array<std::int32_t, GameData::kJournalSlots>;

// Points into the live save, so writing through it changes the record itself. It is null while
// there is no SaveState, and callers then leave the record alone.
GameData* Record() { return SaveState::main ? &SaveState::main->coreGameData : nullptr; }

// One array per quarter, indexed by slot: 1 hides that quarter and 0 shows it. A zeroed slot is
// therefore fully visible, which AddPage relies on by not touching these flags.
std::array<Slots*, UiJournal::kFaces> HideFlags(GameData& d) {
    return {&d.journalUnlocks1, &d.journalUnlocks2, &d.journalUnlocks3, &d.journalUnlocks4};
}
}  // namespace

// The working copy exists from creation, so a page read before the book was ever shown is kept.
void UiJournal::OnCreate() {
    if (!audioSource) audioSource = pf::Ref<pf::AudioSource>(GetComponent<pf::AudioSource>());
    LoadPages();
}

// Each time the book is enabled it picks up pages added meanwhile and goes back to its opening
// spread.
void UiJournal::OnEnable() {
    LoadPages();
    ResetBook();
}

void UiJournal::OnFirstTick() {
    LoadPages();
    ResetBook();
}

void UiJournal::OnFrameTick() {
    if (pf::Input::GetKeyDown(pf::KeyCode::RightArrow))
        NextPage();
    else if (pf::Input::GetKeyDown(pf::KeyCode::LeftArrow))
        PreviousPage();
}

void UiJournal::LoadPages() {
    // Everything is sized and zeroed before the record is looked up, so without a save the book is
    // 50 empty slots and not leftovers of an earlier load.
    unlockedPageIndex.assign(kSlots, 0);
    for (auto* hide : {&pageHideAmount1, &pageHideAmount2, &pageHideAmount3, &pageHideAmount4})
        hide->assign(kSlots, 0.0f);
    GameData* d = Record();
    if (!d) return;
    const auto flags = HideFlags(*d);
    std::vector<float>* hides[kFaces] = {&pageHideAmount1, &pageHideAmount2, &pageHideAmount3, &pageHideAmount4};
    for (int i = 0; i < kSlots; ++i) {
        const auto slot = static_cast<std::size_t>(i);
        unlockedPageIndex[slot] = d->journalPages[slot];
        for (int q = 0; q < kFaces; ++q) (*hides[q])[slot] = static_cast<float>((*flags[q])[slot]);
        // Set once, by the first load that meets an empty slot, and rounded down to an even
        // number: with five slots filled, i is 5 and the result is 5 - 1 = 4.
        if (totalPageCount == -1 && unlockedPageIndex[slot] == 0) totalPageCount = i - i % 2;
    }
    d->newJournalPages = 0;
}

// Number 0 is refused along with those out of range, because a 0 in a slot means that the slot is
// free. The book is not searched for the page first, so adding one twice takes two slots; a full
// book stays as it is.
void UiJournal::AddPage(int index) {
    if (index < 1 || index >= static_cast<int>(pages.size())) {
        pf::Log::Error("The journal has no page " + std::to_string(index) + "; nothing is added");
        return;
    }
    GameData* d = Record();
    if (!d) return;
    LoadPages();  // the record is the truth: find the free slot in it
    const int slot = FirstEmptySlot();
    if (slot < kSlots) {
        d->journalPages[static_cast<std::size_t>(slot)] = index;
        d->newJournalPages += 1;
    }
    LoadPages();
}

// Quarters are only ever revealed on a page already in the book, never hidden again. A first piece
// with c1 stores the hide flags 0, 1, 1, 1; a later one with c3 turns them into 0, 1, 0, 1 in the
// same slot.
void UiJournal::AddPageSegmented(int index, bool c1, bool c2, bool c3, bool c4) {
    if (index < 1 || index >= static_cast<int>(pages.size())) {
        pf::Log::Error("The journal has no page " + std::to_string(index) + "; nothing is added");
        return;
    }
    GameData* d = Record();
    if (!d) return;
    LoadPages();
    const bool shown[kFaces] = {c1, c2, c3, c4};
    const auto flags = HideFlags(*d);
    bool found = false;
    for (int i = 0; i < kSlots; ++i) {
        const auto slot = static_cast<std::size_t>(i);
        // The loop goes on after a match, so if the page sits in several slots each of them gets
        // the new quarters.
        if (unlockedPageIndex[slot] != index) continue;
        found = true;
        for (int q = 0; q < kFaces; ++q)
            if (shown[q]) (*flags[q])[slot] = 0;
    }
    if (!found) {
        pf::Log::Info("did not find existing page");
        const int free = FirstEmptySlot();
        if (free < kSlots) {
            const auto slot = static_cast<std::size_t>(free);
            unlockedPageIndex[slot] = index;
            d->journalPages[slot] = index;
            for (int q = 0; q < kFaces; ++q) (*flags[q])[slot] = shown[q] ? 0 : 1;
            d->newJournalPages += 1;
        }
    }
    // Turns the flags just written into the float hide amounts that SetFaces reads.
    LoadPages();
}

std::shared_ptr<pf::Texture> UiJournal::GetPage(int slot) const {
    if (slot < 0 || slot >= kSlots) return nullptr;
    // Before the first load the working copy has no elements, and a slot then counts as empty.
    return GetPageNumber(unlockedPageIndex.empty() ? 0 : unlockedPageIndex[static_cast<std::size_t>(slot)]);
}

std::shared_ptr<pf::Texture> UiJournal::GetPageNumber(int number) const {
    if (pages.empty()) return nullptr;
    if (number < 0 || number >= static_cast<int>(pages.size())) return pages.front();
    return pages[static_cast<std::size_t>(number)];
}

int UiJournal::FirstEmptySlot() const {
    for (int i = 0; i < kSlots && i < static_cast<int>(unlockedPageIndex.size()); ++i)
        if (unlockedPageIndex[static_cast<std::size_t>(i)] == 0) return i;
    return kSlots;
}

// Rounds the first empty slot up to an even number. Three or four filled slots both give 4, the
// spread of slots 2 and 3; five give 6; an empty book gives 2 and a full one 50.
int UiJournal::LastSpread() const {
    const int empty = FirstEmptySlot();
    if (empty >= kSlots) return kSlots;
    return std::max(2, empty + empty % 2);
}

// Opens at the last filled spread, or at the first one when the book is full. With three slots
// filled currentPage is 4 and the faces get slots 2 to 5: the open spread on the first two, the
// following one on the others.
void UiJournal::ResetBook() {
    const int empty = FirstEmptySlot();
    // An empty book opens on its first spread (slots 0 and 1) rather than before it.
    currentPage = empty >= kSlots ? 2 : std::max(2, empty + empty % 2);
    SetFaces(currentPage - 2);
}

void UiJournal::NextPage() {
    if (currentPage + 2 > LastSpread()) return;  // no turning past the last filled spread
    currentPage += 2;
    PlayClip("turnnext");
    PlayTurnSound();
    // currentPage has already moved on. Turning from 2 to 4 puts slots 0 to 3 on the faces, the
    // spread being left first and the one being opened after it.
    SetFaces(currentPage - 4);
}

void UiJournal::PreviousPage() {
    if (currentPage < 3) return;
    PlayTurnSound();
    PlayClip("turnback");
    // Runs before currentPage is lowered. Turning back from 4 to 2 puts slots 0 to 3 on the faces,
    // the same layout as the forward turn; lowering it first would ask for slots -2 to 1.
    SetFaces(currentPage - 4);
    currentPage -= 2;
}

void UiJournal::PlayClip(const char* name) {
    if (!anim) return;
    anim->Stop();
    anim->Play(name);
}

void UiJournal::PlayTurnSound() {
    if (pageTurnSounds.empty() || !audioSource) return;
    // The upper bound has to be exclusive here, since an index equal to the size would run past
    // the list.
    const int pick = pf::Random::Global().Range(0, static_cast<int>(pageTurnSounds.size()));
    audioSource->PlayOneShot(pageTurnSounds[static_cast<std::size_t>(pick)]);
}

// A slot outside the book hides nothing. SetFaces does ask for such slots: with 48 as its first
// slot, the last two faces stand for 50 and 51.
float UiJournal::HideAmount(int quarter, int slot) const {
    const std::vector<float>* hides[kFaces] = {&pageHideAmount1, &pageHideAmount2, &pageHideAmount3, &pageHideAmount4};
    const std::vector<float>& hide = *hides[quarter];
    if (slot < 0 || slot >= static_cast<int>(hide.size())) return 0.0f;
    return hide[static_cast<std::size_t>(slot)];
}

// A book with exactly four face renderers uses those; any other number falls back to the material
// indices of the single mesh, where a negative index leaves that face without a material.
pf::Material* UiJournal::FaceMaterial(int face) const {
    if (face < 0 || face >= kFaces) return nullptr;
    if (faceRenderers.size() == kFaces) {
        pf::MeshRenderer* renderer = faceRenderers[static_cast<std::size_t>(face)].get();
        return renderer ? renderer->material() : nullptr;
    }
    if (!meshRenderer) return nullptr;
    const int indices[kFaces] = {materialIndexPage1, materialIndexPage2, materialIndexPage3, materialIndexPage4};
    if (indices[face] < 0) return nullptr;
    return meshRenderer->materialAt(static_cast<std::size_t>(indices[face]));
}

void UiJournal::SetFaces(int firstSlot) {
    for (int face = 0; face < kFaces; ++face) {
        const int slot = firstSlot + face;
        // Recorded before the material is looked up, so faceSlot gives the right answer even
        // without a book model.
        faceSlots_[static_cast<std::size_t>(face)] = slot;
        pf::Material* material = FaceMaterial(face);
        if (!material) continue;
        material->SetTexture(kOverlayProperty, GetPage(slot));
        for (int q = 0; q < kFaces; ++q) material->SetFloat(kRevealProperties[q], HideAmount(q, slot));
    }
}

// currentPage and the slot copies are left out of the table, as they are rebuilt from the save
// record at run time.
void UiJournal::DescribeFields(pf::FieldTable<UiJournal>& t) {
    t.Field("blankPageLeft", &UiJournal::blankPageLeft);
    t.Field("blankPageRight", &UiJournal::blankPageRight);
    t.Field("pages", &UiJournal::pages);
    t.Field("pageTurnSounds", &UiJournal::pageTurnSounds);
    t.Field("specialLibraryPageIndex", &UiJournal::specialLibraryPageIndex);
    t.Field("specialAtticLockIndex", &UiJournal::specialAtticLockIndex);
    t.Field("specialMainHallIndex", &UiJournal::specialMainHallIndex);
    t.Field("anim", &UiJournal::anim);
    t.Field("meshRenderer", &UiJournal::meshRenderer);
    t.Field("materialIndexPage1", &UiJournal::materialIndexPage1);
    t.Field("materialIndexPage2", &UiJournal::materialIndexPage2);
    t.Field("materialIndexPage3", &UiJournal::materialIndexPage3);
    t.Field("materialIndexPage4", &UiJournal::materialIndexPage4);
    t.Field("faceRenderers", &UiJournal::faceRenderers);
    t.Field("audioSource", &UiJournal::audioSource);
}

void UiJournal::DescribeActions(pf::ActionTable<UiJournal>& t) {
    t.Action("NextPage", &UiJournal::NextPage);
    t.Action("PreviousPage", &UiJournal::PreviousPage);
}

}  // namespace rv
