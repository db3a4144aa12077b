#pragma once
#include <memory>
#include <string>
#include <vector>

#include "localization/VoiceLine.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/data/FieldTable.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/sequence/Sequence.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiAction.h"

namespace rv {

// One spoken line of a cutscene: its subtitle and its voice come from its string id.
struct CutsceneDialogueChunk {
    std::string text;  // the writer's note; never shown
    int useTranslation = 0;
    std::shared_ptr<pf::AudioClip> dialogueSound;  // for a line with no voice clip of its id
    float postDelay = 0.0f;

    static void DescribeFields(pf::FieldTable<CutsceneDialogueChunk>& t);
};

// The spoken lines of a cutscene with their subtitles: after `startDelay` each line shows its
// subtitle while its clip plays, then the subtitle clears for the line's pause. A line is spoken
// in the language current when the cutscene starts (English where that language has no clip).
class CutsceneDialogue : public pf::Component {
public:
    std::vector<CutsceneDialogueChunk> chunks;
    float startDelay = 0.0f;
    pf::Ref<pf::AudioSource> speakSource;
    pf::Ref<pf::Text> uiText;
    std::string voiceFolder = VoiceLine::kDefaultFolder;

    // Speaks the lines again from the start, stopping a run still under way.
    void StartSpeakLoop();
    // The subtitle of a string id; outside English in the translation-safe font.
    void Translate(int index);
    bool speaking() const { return speaking_; }

    static void DescribeFields(pf::FieldTable<CutsceneDialogue>& t);
    static void DescribeActions(pf::ActionTable<CutsceneDialogue>& t);

protected:
    void OnFirstTick() override;

private:
    pf::Sequence SpeakLoop();
    std::shared_ptr<pf::AudioClip> VoiceOf(const CutsceneDialogueChunk& chunk) const;
    pf::SequenceHandle speak_;
    bool speaking_ = false;
};

}  // namespace rv
