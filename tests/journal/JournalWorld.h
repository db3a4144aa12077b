/*
 * Builds the letter panel, scrapbook pages and journal book on top of a story world and links them
 * into the HUD by hand, so a test starts from a ready scene. The constructor creates and links the
 * objects first and steps the world last. Tests then write to the save record or place a letter,
 * call the components, and read the result from the record, the active flags and the materials of
 * the book's faces.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "hud/UiController.h"
#include "journal/ReadLetter.h"
#include "journal/UiJournal.h"
#include "journal/UiScrapbook.h"
#include "persistence/SaveState.h"
#include "persistence/UID.h"
#include "platform/anim/Animation.h"
#include "platform/anim/AnimationClip.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Texture.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiRect.h"
#include "story/StoryWorld.h"

namespace rvtest {

// A player with the HUD's scrapbook screen (letter panel, two scrapbook pages of three entries,
// the new-entry notice), the inventory panel, and the journal book with `pageCount` page
// pictures, four face renderers and its two turn clips.
class JournalWorld {
public:
    // Page numbers are indices into the pictures, so the default 13 gives pages 0 to 12 and a
    // count of 5 gives 0 to 4. Page 0 is the picture of an empty slot.
    explicit JournalWorld(int pageCount = 13) {
        pf::World& world = story.w().rt().world();
        rv::UiController& ui = *story.hud.ui;
        pf::SceneObject& screen = world.CreateObject("Scrapbook", story.hud.root);
        screen.AddComponent<pf::UiRect>();
        scrapbook = &screen.AddComponent<rv::UiScrapbook>();
        panel = &world.CreateObject("Scrapbook Panel", &screen);
        panel->SetActive(false);
        inventory = &world.CreateObject("Inventory Panel", story.hud.root);
        inventory->SetActive(false);
        letterPanel = &world.CreateObject("Letter Panel", &screen);
        letterPanel->AddComponent<pf::UiRect>();
        letterImage = &world.CreateObject("Letter", letterPanel).AddComponent<pf::Image>();
        letterPanel->SetActive(false);
        notice = &world.CreateObject("New Entry", &screen);
        notice->AddComponent<pf::Image>();
        notice->SetActive(false);
        scrapbook->uiLetterPanel = letterPanel;
        scrapbook->uiLetterImage = letterImage;
        scrapbook->uiScrapbookNewEntry = notice;
        for (int p = 0; p < 2; ++p) {
            rv::UiScrapbook::ScrapbookPage page;
            pf::SceneObject& pagePanel = world.CreateObject("Page", panel);
            page.pagePanel = &pagePanel;
            for (int e = 0; e < 3; ++e) {
                pf::SceneObject& entry = world.CreateObject("Entry", &pagePanel);
                // Entries start hidden, so one that is active later must have been switched on by
                // the code under test.
                entry.SetActive(false);
                page.pageObjects.emplace_back(&entry);
            }
            pagePanel.SetActive(false);
            // The page is copied into the list here, so its panel and entries have to be filled in
            // before this line.
            scrapbook->scrapbookPages.push_back(page);
        }

        book = &world.CreateObject("Journal Book");
        for (int i = 0; i < 4; ++i) {
            pf::SceneObject& face = world.CreateObject("Face", book);
            auto& renderer = face.AddComponent<pf::MeshRenderer>();
            // Each face needs a material of its own: with a shared one, a picture set on one face
            // would show on all four.
            renderer.materials.push_back(std::make_shared<pf::Material>("page"));
            faces.push_back(&renderer);
        }
        animation = &book->AddComponent<pf::Animation>();
        animation->playAutomatically = false;
        // The clips are empty; the tests only ask which of the two names is playing.
        for (const char* clip : {"turnnext", "turnback"}) {
            auto c = std::make_shared<pf::AnimationClip>();
            animation->AddClip(c, clip);
        }
        journal = &book->AddComponent<rv::UiJournal>();
        for (int i = 0; i < pageCount; ++i) journal->pages.push_back(std::make_shared<pf::Texture>(2, 2));
        for (auto* face : faces) journal->faceRenderers.emplace_back(face);
        journal->anim = animation;
        // Hidden before the first step, so a test can add pages to a book that was never shown.
        book->SetActive(false);

        ui.uiScrapbook = scrapbook;
        ui.uiScrapbookPanel = panel;
        ui.uiInventoryPanel = inventory;
        // This field takes the journal book, while the panel with the entries goes into
        // uiScrapbookPanel; opening the scrapbook is expected to show both.
        ui.scrapbookObject = book;
        story.Step(2);
    }

    // The live record, not a copy: a reference kept by a test sees later changes.
    rv::GameData& Record() { return story.save->coreGameData; }
    // A letter object in the world (tag Interactive, a UID), not yet read.
    rv::ReadLetter& Letter(int uid) {
        pf::SceneObject& o =
            story.w().Box("Letter Sheet", pf::Vec3(0.0f, 1.5f, 1.0f), pf::Vec3(0.2f, 0.3f, 0.01f), "Interactive");
        o.AddComponent<rv::UID>().id = uid;
        auto& letter = o.AddComponent<rv::ReadLetter>();
        letter.showLetter = std::make_shared<pf::Sprite>(std::make_shared<pf::Texture>(2, 2));
        // The reference lasts as long as the object. A letter that is removed on reading is gone
        // after the next step and must not be touched then.
        return letter;
    }
    // The picture a face of the book shows.
    const pf::Texture* FaceOverlay(int face) const { return faces[face]->material()->GetTexture("_Overlay").get(); }
    // Quarters count from 0, so quarter 1 reads _Reveal2. A value of 1 means the quarter is still
    // hidden, 0 that it shows.
    float FaceReveal(int face, int quarter) const {
        static const char* names[] = {"_Reveal1", "_Reveal2", "_Reveal3", "_Reveal4"};
        return faces[face]->material()->GetFloat(names[quarter]);
    }
    const pf::Texture* Page(int number) const { return journal->pages[number].get(); }

    // Declared first because the constructor body builds in its world; the pointers below refer to
    // objects there and own nothing.
    StoryWorld story;
    rv::UiScrapbook* scrapbook = nullptr;
    pf::SceneObject* panel = nullptr;
    pf::SceneObject* inventory = nullptr;
    pf::SceneObject* letterPanel = nullptr;
    pf::Image* letterImage = nullptr;
    pf::SceneObject* notice = nullptr;
    pf::SceneObject* book = nullptr;
    pf::Animation* animation = nullptr;
    rv::UiJournal* journal = nullptr;
    std::vector<pf::MeshRenderer*> faces;
};

}  // namespace rvtest
