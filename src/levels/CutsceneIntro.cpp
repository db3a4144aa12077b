/*
 * Times the intro's sounds from one sequence started on the first tick. The voice source serves
 * two clips in turn, while the gate, music and get-up sounds have sources of their own.
 */
#include "levels/CutsceneIntro.h"

namespace rv {

void CutsceneIntro::OnFirstTick() { StartSequence(IntroTimed()); }

pf::Sequence CutsceneIntro::IntroTimed() {
    // The clip is only assigned: the scene starts the source itself.
    if (source) source->clip = startClip;
    co_await pf::WaitSeconds{kStartSeconds};
    if (source) {
        source->clip = endClip;
        source->Play();
    }
    if (gateSource) gateSource->Play();
    if (enterMusicSource) enterMusicSource->Play();
    // The closed gate disappears in the same step that starts its sound, so the two stay together.
    if (gate) gate->SetActive(false);
    // This wait counts from the gate opening, which puts the get-up sound 15 + 5.8 = 20.8 s after
    // the first tick.
    co_await pf::WaitSeconds{kGateSeconds};
    if (getUpSource) getUpSource->Play();
}

void CutsceneIntro::DescribeFields(pf::FieldTable<CutsceneIntro>& t) {
    t.Field("source", &CutsceneIntro::source);
    t.Field("startClip", &CutsceneIntro::startClip);
    t.Field("endClip", &CutsceneIntro::endClip);
    t.Field("getUpSource", &CutsceneIntro::getUpSource);
    t.Field("enterMusicSource", &CutsceneIntro::enterMusicSource);
    t.Field("gateSource", &CutsceneIntro::gateSource);
    t.Field("gate", &CutsceneIntro::gate);
}

}  // namespace rv
