#pragma once

namespace rv {

// Makes the journal component types known to scene data by name.
void RegisterJournalComponents();

}  // namespace rv
