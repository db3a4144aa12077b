#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/SceneIndex.h"
#include "localization/VoiceLine.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/data/FieldTable.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/object/SceneObject.h"
#include "platform/sequence/Sequence.h"
#include "platform/ui/Text.h"

namespace rv {

class TriggerRadioTalk;

// The HUD's radio, over which the accomplice speaks: a conversation (a DialogueChunk picked by
// index) switches the radio on with a click, speaks its voiced lines with their subtitles from
// the string tables and switches off again. Each line stays up for its clip's length plus the
// chunk's pause. The voice of a line is the clip of its string id in the language current when
// the conversation starts (English where that language has none).
//
// A new talk supersedes every conversation still running, whatever its phase: the old voice
// stops at once and each superseded conversation hands its end to its own volume at once, so no
// conversation's ending (a dream's scene, a scrapbook entry) is ever lost or given to the wrong
// volume. A superseded conversation then ends at its next step without touching the HUD.
// A conversation marked `waitForRunningTalk` (the house's lights coming on) waits instead for
// those running to end, so a player quick with the fuse still hears the cellar line out; a talk
// that cuts in (the vault's warning) supersedes the waiting ones with the rest.
class UiRadio : public pf::Component {
public:
    // One conversation, authored in the HUD's scene data.
    struct DialogueChunk {
        // Fallback clips, one per line, for lines without a voice clip of their string id.
        std::vector<std::shared_ptr<pf::AudioClip>> dialogueSound;
        float delayBetweenTalks = 0.0f;         // pause after each line's clip
        float startDelayBeforeSwitchOn = 0.0f;  // wait before the radio switches on
        float startDelay = 0.0f;                // wait after switching on, before the first line
        float endDelay = 0.0f;                  // wait after the last line, before switching off
        bool omitOverride = false;              // the conversation plays only if set
        std::vector<int> stringIndexes;         // each line's subtitle; the number of lines
        bool waitForRunningTalk = false;        // waits for running conversations to end, not cutting them off

        static void DescribeFields(pf::FieldTable<DialogueChunk>& t);
    };

    static constexpr int kFirstChatTalk = 24;
    static constexpr int kFirstChatScene = SceneIndex::FirstLevel;
    static constexpr float kFirstChatDelay = 1.0f;
    static constexpr float kSwitchOffSeconds = 0.2f;

    pf::Ref<pf::Text> textDialogueDisplay;  // the subtitle line
    pf::Ref<pf::SceneObject> textShadow;    // its backdrop, shown with it
    bool radioInUse = false;                // a conversation is speaking its lines (or in its end delay)
    bool radioIgnoreCalled = false;         // an interruption happened and no line has been spoken since
    std::shared_ptr<pf::AudioClip> radioActivateClip;
    std::shared_ptr<pf::AudioClip> radioDeactivateClip;
    pf::Ref<pf::AudioSource> radioSource;      // switch sounds; volume 1 while switched on
    pf::Ref<pf::AudioSource> radioTalkSource;  // the voiced lines
    std::vector<DialogueChunk> chunks;
    pf::Ref<TriggerRadioTalk> useCallback;  // the volume the newest conversation notifies at its end
    int current = 0;                        // index of the line being spoken
    std::string voiceFolder = VoiceLine::kDefaultFolder;  // <folder>/<language code>/<string id>.ogg

    // Plays conversation `index`, superseding any running one; `callback` (may be null) is told
    // when it ends. An index outside the list is logged and ignored.
    void Talk(int index, TriggerRadioTalk* callback);
    // Ends every running conversation now; each delivers its end to its volume at once.
    void InterruptRadio();
    // The voice clip of a string id in a language ("en", "es", "fr", "pt", "ru"), or null.
    std::shared_ptr<pf::AudioClip> VoiceClip(int stringIndex, const std::string& languageCode) const;
    // The clips a conversation speaks, resolved in the current language.
    std::vector<std::shared_ptr<pf::AudioClip>> LineClips(const DialogueChunk& chunk) const;
    // Number of conversations still running (superseded ones winding down included).
    int runningConversations() const { return static_cast<int>(running_.size()); }

    static std::string LanguageCode(int language);

    static void DescribeFields(pf::FieldTable<UiRadio>& t);

protected:
    void OnFirstTick() override;
    // Switched off with its HUD, the radio's conversations stop where they are (their
    // sequences end with it): none of them is running any more, so none holds a waiting one.
    void OnDisable() override;

private:
    struct Conversation {
        int index = 0;
        pf::Ref<TriggerRadioTalk> callback;
        bool superseded = false;
        bool waiting = false;   // queued behind the conversations started before it
        bool speaking = false;  // holds radioInUse
        bool ended = false;     // the end was delivered (or needs none)
    };

    pf::Sequence RadioTalk(std::shared_ptr<Conversation> talk);
    pf::Sequence FirstChatTimed();
    bool HasLiveTalk() const;
    bool AnyLiveTalkBefore(const Conversation& talk) const;
    void ShowSubtitle(bool shown);
    void Deliver(Conversation& talk);
    void Finish(const std::shared_ptr<Conversation>& talk);
    void RefreshInUse();

    std::vector<std::shared_ptr<Conversation>> running_;
};

}  // namespace rv
