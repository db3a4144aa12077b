/*
 * Plays a list of spoken lines in order, each with its subtitle. The first tick or the
 * StartSpeakLoop action starts one sequence, which picks all voice clips, waits startDelay, then
 * shows each line for the length of its clip, clears it and waits that line's postDelay.
 */
#include "levels/CutsceneDialogue.h"

#include "localization/GlobalStringDatabase.h"

namespace rv {

void CutsceneDialogue::OnFirstTick() {
    if (uiText) uiText->SetText("");
    StartSpeakLoop();
}

// The old sequence and its sound are both stopped first, so a restart begins again at the first
// line with no second voice over it.
void CutsceneDialogue::StartSpeakLoop() {
    StopSequence(speak_);
    if (speakSource) speakSource->Stop();
    speak_ = StartSequence(SpeakLoop());
}

// Prefers the clip found for the current language, English when there is no string database, and
// falls back to the chunk's own sound, which may be unset.
std::shared_ptr<pf::AudioClip> CutsceneDialogue::VoiceOf(const CutsceneDialogueChunk& chunk) const {
    const Language language = GlobalStringDatabase::main ? GlobalStringDatabase::main->currentLanguage : Language::English;
    std::shared_ptr<pf::AudioClip> clip = VoiceLine::Spoken(voiceFolder, chunk.useTranslation, language);
    return clip ? clip : chunk.dialogueSound;
}

pf::Sequence CutsceneDialogue::SpeakLoop() {
    speaking_ = true;
    std::vector<std::shared_ptr<pf::AudioClip>> voices;
    // Picked before the first wait, one per chunk so that the indices match. A language change
    // during the run does not alter the voices.
    for (const CutsceneDialogueChunk& chunk : chunks) voices.push_back(VoiceOf(chunk));
    co_await pf::WaitSeconds{startDelay};
    for (std::size_t i = 0; i < chunks.size(); ++i) {
        Translate(chunks[i].useTranslation);
        // A line without a clip shows for no time at all.
        float length = 0.0f;
        if (const std::shared_ptr<pf::AudioClip>& voice = voices[i]) {
            length = voice->length();
            if (speakSource) speakSource->PlayOneShot(voice);
        }
        // Waits out the clip's length even when there is no source to play it, so the subtitles
        // keep their timing. A 2.5 s clip with a postDelay of 0.5 brings the next line after 3 s.
        co_await pf::WaitSeconds{length};
        if (uiText) uiText->SetText("");
        co_await pf::WaitSeconds{chunks[i].postDelay};
    }
    speaking_ = false;
}

void CutsceneDialogue::Translate(int index) {
    const GlobalStringDatabase* strings = GlobalStringDatabase::main.get();
    if (!uiText || !strings) return;
    uiText->SetText(strings->GetLineString(index));
    // English text keeps whatever font the label already has.
    if (strings->currentLanguage != Language::English) uiText->SetFont(strings->translationSafeFont);
}

void CutsceneDialogueChunk::DescribeFields(pf::FieldTable<CutsceneDialogueChunk>& t) {
    t.Field("text", &CutsceneDialogueChunk::text);
    t.Field("useTranslation", &CutsceneDialogueChunk::useTranslation);
    t.Field("dialogueSound", &CutsceneDialogueChunk::dialogueSound);
    t.Field("postDelay", &CutsceneDialogueChunk::postDelay);
}

void CutsceneDialogue::DescribeFields(pf::FieldTable<CutsceneDialogue>& t) {
    t.Field("chunks", &CutsceneDialogue::chunks);
    t.Field("startDelay", &CutsceneDialogue::startDelay);
    t.Field("speakSource", &CutsceneDialogue::speakSource);
    t.Field("uiText", &CutsceneDialogue::uiText);
    t.Field("voiceFolder", &CutsceneDialogue::voiceFolder);
}

void CutsceneDialogue::DescribeActions(pf::ActionTable<CutsceneDialogue>& t) {
    t.Action("StartSpeakLoop", &CutsceneDialogue::StartSpeakLoop);
}

}  // namespace rv
