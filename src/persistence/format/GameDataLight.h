#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace rv {

// The score record (SaveStateLight::GameDataLight): the best story loot, the best time of each
// pages board, and reserved members the game carries through unchanged. All 0 when new.
class GameDataLight {
public:
    static constexpr std::string_view kClassName = "SaveStateLight+GameDataLight";
    static constexpr std::size_t kMemberCount = 15;
    // The game reads no larger score file (one is about 470 bytes).
    static constexpr std::size_t kMaxFileBytes = 64u << 10;

    std::int32_t topScore_base = 0;
    std::int32_t topScore_pages01 = 0;
    std::int32_t topScore_pages02 = 0;
    std::int32_t topScore_pages03 = 0;
    std::int32_t topScore_pages04 = 0;
    std::int32_t topScore_pages05 = 0;
    std::int32_t topScore_pages06 = 0;
    std::int32_t topScore_pages07 = 0;
    std::int32_t topScore_pages08 = 0;
    std::int32_t topScore_pages09 = 0;
    std::int32_t topScore_pages10 = 0;
    std::int32_t topScore_pages11 = 0;
    std::int32_t topScore_pages12 = 0;
    std::int32_t currentMonster = 0;
    std::int32_t currentSkillLevel = 0;

    bool operator==(const GameDataLight&) const = default;

    template <class Self, class V>
    static void VisitMembers(Self& d, V&& v) {
        v("topScore_base", d.topScore_base);
        v("topScore_pages01", d.topScore_pages01);
        v("topScore_pages02", d.topScore_pages02);
        v("topScore_pages03", d.topScore_pages03);
        v("topScore_pages04", d.topScore_pages04);
        v("topScore_pages05", d.topScore_pages05);
        v("topScore_pages06", d.topScore_pages06);
        v("topScore_pages07", d.topScore_pages07);
        v("topScore_pages08", d.topScore_pages08);
        v("topScore_pages09", d.topScore_pages09);
        v("topScore_pages10", d.topScore_pages10);
        v("topScore_pages11", d.topScore_pages11);
        v("topScore_pages12", d.topScore_pages12);
        v("currentMonster", d.currentMonster);
        v("currentSkillLevel", d.currentSkillLevel);
    }
};

}  // namespace rv
