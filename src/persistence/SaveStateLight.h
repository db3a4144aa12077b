#pragma once
#include <cstdint>
#include <string>

#include "persistence/format/GameDataLight.h"
#include "platform/data/FieldTable.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

namespace rv {

// The score store: the best score of each board in "<data folder>/gamesave_ext.dat", read on
// creation in every scene that holds one. Takes main while main is empty or destroyed; does
// not survive scene loads. A file that cannot be read leaves the record in memory unchanged.
class SaveStateLight : public pf::Component {
public:
    using GameDataLight = rv::GameDataLight;
    static constexpr std::int32_t kNoTime = 999999;  // shown when a board has no time yet
    static constexpr std::size_t kMaxSaveBytes = GameDataLight::kMaxFileBytes;

    static pf::Ref<SaveStateLight> main;

    std::string saveName = "/gamesave_ext.dat";
    GameDataLight coreGameLightData;

    // Writes the whole record; true when the file was written (a failure keeps the old file).
    bool SaveGame();
    bool LoadGame();
    void ClearSave();
    bool HasSave() const;

    // The top-score rule for one report: `score` of board `reportIndex` (0 story loot, higher is
    // better; 1..5 pages times, lower is better). Stores and saves a better score, never a tie;
    // returns the top score to show (999999 for a board without a time; 0 for an unknown board).
    std::int32_t ApplyTopScore(std::int32_t score, std::int32_t reportIndex);

    static void DescribeFields(pf::FieldTable<SaveStateLight>& t);

protected:
    void OnCreate() override;
};

}  // namespace rv
