#pragma once
#include <array>
#include <cstdint>

#include "platform/data/FieldTable.h"

namespace rv {

// The five languages of the string table, by the value the settings store keeps.
enum class Language : std::int32_t {
    English = 0,
    Spanish = 1,
    French = 2,
    Portugese = 3,
    Russian = 4,
};

// Names for scene data ("currentLanguage": "French").
inline std::array<pf::EnumEntry<Language>, 5> EnumEntries(Language) {
    return {{{"English", Language::English},
             {"Spanish", Language::Spanish},
             {"French", Language::French},
             {"Portugese", Language::Portugese},
             {"Russian", Language::Russian}}};
}

}  // namespace rv
