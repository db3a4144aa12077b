#pragma once
#include <cstdint>

#include "platform/data/FieldTable.h"
#include "platform/object/Component.h"

namespace rv {

// The save-record id of an item, interactive object or trigger: unique across the whole game,
// never 0 (0 is the empty value of the record's lists).
class UID : public pf::Component {
public:
    std::int32_t id = 0;

    // The id of the UID on the component's object, or 0 when it has none.
    static std::int32_t IdOf(const pf::Component& component);

    static void DescribeFields(pf::FieldTable<UID>& t);

protected:
    void OnFirstTick() override;
};

}  // namespace rv
