/*
 * Keeps the scores in one record in memory and mirrors it to a file: loading decodes the file into
 * the record, and a score that beats the stored one is written back at once. ApplyTopScore
 * compares with the record and never with the file, so the load in OnCreate has to come first.
 */
#include "persistence/SaveStateLight.h"

#include "core/Singleton.h"
#include "persistence/format/NrbfReader.h"
#include "persistence/format/NrbfWriter.h"
#include "platform/log/Log.h"
#include "platform/storage/DataFolder.h"

namespace rv {

pf::Ref<SaveStateLight> SaveStateLight::main;

// The file is read on creation, so a screen's first tick (the report's top-score rule, the title's
// best times) always sees the stored scores, whatever order the first ticks run in.
void SaveStateLight::OnCreate() {
    // The result of the claim is not used: a copy that does not become main still loads a record
    // of its own.
    ClaimSingleton(main, this);
    LoadGame();
}

bool SaveStateLight::SaveGame() {
    return pf::DataFolder::Current().Write(saveName, EncodeRecord(coreGameLightData));
}

bool SaveStateLight::LoadGame() {
    pf::DataFolder& folder = pf::DataFolder::Current();
    if (!folder.Exists(saveName)) {
        pf::Log::Error("No save data found!");
        return false;
    }
    auto bytes = folder.Read(saveName, kMaxSaveBytes);
    if (!bytes) return false;
    std::string error;
    if (!DecodeRecord(*bytes, coreGameLightData, error)) {
        pf::Log::Error("The score file " + folder.PathOf(saveName) + " cannot be used (" + error +
                       "); the scores in memory are kept");
        return false;
    }
    return true;
}

// The record in memory keeps its scores, so a later SaveGame writes them out again.
void SaveStateLight::ClearSave() { pf::DataFolder::Current().Delete(saveName); }

bool SaveStateLight::HasSave() const { return pf::DataFolder::Current().Exists(saveName); }

std::int32_t SaveStateLight::ApplyTopScore(std::int32_t score, std::int32_t reportIndex) {
    GameDataLight& d = coreGameLightData;
    if (reportIndex == 0) {
        if (d.topScore_base >= score) return d.topScore_base;
        d.topScore_base = score;
        SaveGame();
        return score;
    }
    std::int32_t* times[] = {&d.topScore_pages01, &d.topScore_pages02, &d.topScore_pages03,
                             &d.topScore_pages04, &d.topScore_pages05};
    if (reportIndex < 1 || reportIndex > 5) return 0;
    std::int32_t& stored = *times[reportIndex - 1];
    // A stored 0 means no time yet. Read as 999999 it loses to a first time of 120, while a plain
    // 0 would beat every positive time.
    const std::int32_t best = stored == 0 ? kNoTime : stored;
    if (score >= best) return best;
    stored = score;
    SaveGame();
    return score;
}

void SaveStateLight::DescribeFields(pf::FieldTable<SaveStateLight>& t) {
    t.Field("saveName", &SaveStateLight::saveName);
}

}  // namespace rv
