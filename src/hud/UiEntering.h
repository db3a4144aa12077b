#pragma once
#include "platform/data/FieldTable.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/sequence/Sequence.h"
#include "platform/ui/Text.h"

namespace rv {

// The two-line caption that names the area just entered: the authored first line fades in,
// then the level's name in capitals, both stay for two seconds and fade away together, and the
// caption hides itself. About 5.75 s from start to end.
class UiEntering : public pf::Component {
public:
    pf::Ref<pf::Text> text1;  // the authored first line
    pf::Ref<pf::Text> text2;  // the area name
    float t = 0.0f;           // fade progress, 0..1

    static constexpr float kGrey = 0.9f;
    static constexpr float kStartDelay = 0.25f;
    static constexpr float kBetweenLines = 0.5f;
    static constexpr float kHold = 2.0f;

    // Shows the caption with the current level's name and starts it; a second call while one
    // runs starts another alongside.
    void RevealText();
    pf::Sequence FadeWords();

    static void DescribeFields(pf::FieldTable<UiEntering>& t);

private:
    void SetColor(const pf::Ref<pf::Text>& line, const pf::Color& color);
};

}  // namespace rv
