#include "monster/Ruveva.h"

namespace rv {

void Ruveva::DescribeFields(pf::FieldTable<Ruveva>& t) {
    t.Field("audioSource", &Ruveva::audioSource);
    t.Field("startFrozen", &Ruveva::startFrozen);
    t.Field("cameraDisturbance", &Ruveva::cameraDisturbance);
    t.Field("overrideSpeed", &Ruveva::overrideSpeed);
    t.Field("speedMultiplier", &Ruveva::speedMultiplier);
    t.Field("ruvevaCameraConnect", &Ruveva::ruvevaCameraConnect);
    t.Field("effigyFx", &Ruveva::effigyFx);
}

}  // namespace rv
