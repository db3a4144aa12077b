#pragma once
#include <cstdint>

#include "platform/data/FieldTable.h"
#include "platform/object/Component.h"

namespace rv {

// Localises a static label: writes its string id's text in the current language into the text
// element on the same object whenever the object becomes active (outside English also the
// translation-safe font). A missing element, table or row is skipped.
class TranslateText : public pf::Component {
public:
    std::int32_t stringIndex = 0;
    bool extraTable = false;  // the id is one of the second table's

    void Translate();

    static void DescribeFields(pf::FieldTable<TranslateText>& t);

protected:
    void OnEnable() override { Translate(); }
    void OnFirstTick() override { Translate(); }
};

}  // namespace rv
