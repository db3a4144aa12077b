/*
 * Puts the letter, the journal book and the scrapbook screen into the component registry through
 * one call.
 */
#include "journal/JournalComponents.h"

#include "journal/ReadLetter.h"
#include "journal/UiJournal.h"
#include "journal/UiScrapbook.h"
#include "platform/data/ComponentRegistry.h"

namespace rv {

void RegisterJournalComponents() {
    PF_REGISTER_COMPONENT(ReadLetter);
    PF_REGISTER_COMPONENT(UiJournal);
    PF_REGISTER_COMPONENT(UiScrapbook);
}

}  // namespace rv
