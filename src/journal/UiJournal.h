#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/anim/Animation.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/data/FieldTable.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Texture.h"
#include "platform/ui/UiAction.h"

namespace rv {

// The journal: a 3D book shown on the scrapbook screen. Its 50 slots fill in order with page
// numbers (pictures in `pages`, number 0 being the empty page) and each slot hides the quarters
// of its page not yet found. The save record holds the slots; the book keeps a working copy and
// reloads it after every change. The open spread is slots currentPage - 2 and currentPage - 1;
// four page faces carry the spreads before and after a turn, so the turn animation ("turnnext",
// "turnback") can lift one leaf over to the other side.
class UiJournal : public pf::Component {
public:
    static constexpr int kSlots = 50;
    static constexpr int kFaces = 4;
    static constexpr const char* kOverlayProperty = "_Overlay";
    static constexpr const char* kRevealProperties[kFaces] = {"_Reveal1", "_Reveal2", "_Reveal3", "_Reveal4"};

    int currentPage = 0;
    std::shared_ptr<pf::Texture> blankPageLeft;
    std::shared_ptr<pf::Texture> blankPageRight;
    std::vector<std::shared_ptr<pf::Texture>> pages;  // page pictures by page number (0: empty page)
    std::vector<std::shared_ptr<pf::AudioClip>> pageTurnSounds;
    std::vector<std::int32_t> unlockedPageIndex;  // working copy of the slots' page numbers
    std::vector<float> pageHideAmount1, pageHideAmount2, pageHideAmount3, pageHideAmount4;
    int specialLibraryPageIndex = -1;
    int specialAtticLockIndex = -1;
    int specialMainHallIndex = -1;
    pf::Ref<pf::Animation> anim;
    pf::Ref<pf::MeshRenderer> meshRenderer;  // the book model, faces by material index
    int materialIndexPage1 = 0, materialIndexPage2 = 0, materialIndexPage3 = 0, materialIndexPage4 = 0;
    // A book built of one renderer per face instead: faces 1..4 in order.
    std::vector<pf::Ref<pf::MeshRenderer>> faceRenderers;
    pf::Ref<pf::AudioSource> audioSource;  // the book's own source (taken from the object when unset)
    int totalPageCount = -1;

    void LoadPages();
    // Adds page `index` at the first empty slot (numbers outside the pictures are refused).
    void AddPage(int index);
    // Shows quarters of page `index`; a page not yet in the journal is added with the other
    // quarters hidden.
    void AddPageSegmented(int index, bool c1, bool c2, bool c3, bool c4);
    // The picture of a slot: page 0's for an empty slot or an unknown page number, nothing for a
    // slot outside the book.
    std::shared_ptr<pf::Texture> GetPage(int slot) const;
    // The picture of page number `number` (page 0's for a number without one).
    std::shared_ptr<pf::Texture> GetPageNumber(int number) const;
    void ResetBook();
    void NextPage();
    void PreviousPage();
    // currentPage of the spread holding the last filled slot: NextPage goes no further.
    int LastSpread() const;
    // Number of the first empty slot of the working copy, kSlots when full.
    int FirstEmptySlot() const;
    // Slot shown on face `face` (0..3), and its material (nullptr without a book model).
    int faceSlot(int face) const { return faceSlots_[static_cast<std::size_t>(face)]; }
    pf::Material* FaceMaterial(int face) const;

    static void DescribeFields(pf::FieldTable<UiJournal>& t);
    static void DescribeActions(pf::ActionTable<UiJournal>& t);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnFirstTick() override;
    void OnFrameTick() override;

private:
    void SetFaces(int firstSlot);
    void PlayTurnSound();
    void PlayClip(const char* name);
    float HideAmount(int quarter, int slot) const;
    std::array<int, kFaces> faceSlots_{-2, -1, 0, 1};
};

}  // namespace rv
