#pragma once
#include "platform/data/FieldTable.h"
#include "platform/object/Component.h"
#include "platform/object/SceneObject.h"

namespace rv {

// The security tablet's screen. The HUD raises and lowers it through its tablet toggle; the
// camera feeds, the map and the raise sequence with the hands come with the security system,
// so for now the screen simply shows while raised.
class UiSecurityTablet : public pf::Component {
public:
    bool isTogglingSecurity = false;  // the raise sequence runs: toggles wait for it
    bool trackRuveva = false;         // the map shows the Ruveva (scanner, motion tracker)

    void ToggleSecurity(bool setTo) { object().SetActive(setTo); }

    static void DescribeFields(pf::FieldTable<UiSecurityTablet>&) {}
};

}  // namespace rv
