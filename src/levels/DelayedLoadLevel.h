#pragma once
#include <cstdint>

#include "platform/data/FieldTable.h"
#include "platform/object/Component.h"

namespace rv {

// A loader scene: on its first tick it throws the player rig away, lets time run again and loads
// `level`, or with `loadLastLevel` the scene the destroyed rig was created in.
class DelayedLoadLevel : public pf::Component {
public:
    std::int32_t level = 0;
    bool loadLastLevel = false;

    static void DescribeFields(pf::FieldTable<DelayedLoadLevel>& t);

protected:
    void OnFirstTick() override;
};

}  // namespace rv
