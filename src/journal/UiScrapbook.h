#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/data/FieldTable.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/object/SceneObject.h"
#include "platform/sequence/Sequence.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiAction.h"

namespace rv {

class ReadLetter;

// The scrapbook screen, a sub-screen of the inventory: it shows the journal book with the
// level's name and one scrapbook page at a time, whose pictures appear for the entries the
// player has unlocked. It also owns the letter panel on which a plain letter is read; closing a
// letter that belongs in the scrapbook writes its entry into the save record.
class UiScrapbook : public pf::Component {
public:
    struct ScrapbookPage {
        std::string description;
        pf::Ref<pf::SceneObject> pagePanel;
        std::vector<pf::Ref<pf::SceneObject>> pageObjects;  // one per entry, in entry order

        static void DescribeFields(pf::FieldTable<ScrapbookPage>& t);
    };

    static constexpr float kNewEntryHoldSeconds = 2.0f;
    static constexpr float kNewEntryFadeSeconds = 1.0f;
    static constexpr float kCloseInteractCooldown = 0.2f;

    std::vector<ScrapbookPage> scrapbookPages;
    pf::Ref<pf::Text> locationTitleText;
    pf::Ref<pf::SceneObject> uiScrapbookNewEntry;
    pf::Ref<pf::SceneObject> uiLetterPanel;
    pf::Ref<pf::Image> uiLetterImage;
    bool readingLetter = false;  // a letter is open: the Ruveva stands where it is
    int queuedScrapbookAdditionPage = -1;
    int queuedScrapbookAdditionObject = -1;
    pf::Ref<ReadLetter> useCallback;
    int gotoJournalPageOnExit = 0;
    std::shared_ptr<pf::AudioClip> newScrapbookEntrySound;
    // Which scrapbook page the screen shows, and its "n / 8" label.
    int shownScrapbookPage = 0;
    pf::Ref<pf::Text> pageNumberText;

    void UpdateInfo();
    void HideAll();
    void OpenPage(const ScrapbookPage&, int) {}
    // Shows a plain letter's picture; closing it may queue a scrapbook entry.
    void ShowLetter(std::shared_ptr<pf::Sprite> showSprite, int addToScrapbookPage, int addToScrapbookObject,
                    ReadLetter* callback);
    // The letter panel's close button.
    void EndReadingLetter();
    // Told whenever an entry is unlocked for the first time: the new-entry notice shows.
    void NewScrapbookEntry();
    // The scrapbook page buttons (they wrap around the eight pages).
    void NextScrapbookPage();
    void PreviousScrapbookPage();
    // The screen's own buttons for the book and for closing, passed on to the journal book and
    // the HUD (the screen's template cannot name them itself).
    void NextJournalPage();
    void PreviousJournalPage();
    void CloseScrapbook();
    // Whether entry `entry` of page `page` is unlocked in the live save record.
    static bool EntryUnlocked(int page, int entry);

    static void DescribeFields(pf::FieldTable<UiScrapbook>& t);
    static void DescribeActions(pf::ActionTable<UiScrapbook>& t);

private:
    void ShowPage(int page);
    pf::Sequence FadeNewEntry();
    pf::SequenceHandle notice_;
};

}  // namespace rv
