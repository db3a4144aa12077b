#include "levels/IntroCutscene.h"

#include "platform/object/SceneManager.h"

namespace rv {

void IntroCutscene::OnFirstTick() { StartSequence(CardTimed()); }

// The lines end transparent black; they get there over the card's time, so the card is seen.
pf::Sequence IntroCutscene::CardTimed() {
    const pf::Color clear(0.0f, 0.0f, 0.0f, 0.0f);
    for (pf::Text* line : {text1.get(), text2.get()})
        if (line) line->CrossFadeColor(clear, kCardSeconds, false, true);
    co_await pf::WaitSeconds{kCardSeconds};
    for (pf::Text* line : {text1.get(), text2.get()})
        if (line) line->SetColor(clear);
    pf::SceneManager::Load(kIntroScene);
}

void IntroCutscene::DescribeFields(pf::FieldTable<IntroCutscene>& t) {
    t.Field("text1", &IntroCutscene::text1);
    t.Field("text2", &IntroCutscene::text2);
}

}  // namespace rv
