/*
 * Plays authored radio conversations as coroutines that share two audio sources and one subtitle
 * line. `Talk` checks the index, chooses between waiting and interrupting, adds a `Conversation`
 * record to `running_` and starts `RadioTalk` with it. `RadioTalk` goes through the delays, the
 * lines and the switch-off, while `InterruptRadio` stops it from outside by setting `superseded`
 * in the record. The sequence therefore has to test that flag after its waits, before it touches
 * anything a newer conversation may be using. `Deliver` notifies a volume at most once per record,
 * and `Finish` removes the record.
 */
#include "story/UiRadio.h"

#include <algorithm>

#include "levels/LevelController.h"
#include "localization/GlobalStringDatabase.h"
#include "localization/VoiceLine.h"
#include "platform/log/Log.h"
#include "platform/object/SceneManager.h"
#include "platform/time/Time.h"
#include "story/TriggerRadioTalk.h"

namespace rv {

namespace {
bool LevelHasName() { return LevelController::main && !LevelController::main->levelName.empty(); }
}  // namespace

std::string UiRadio::LanguageCode(int language) { return VoiceLine::LanguageCode(language); }

void UiRadio::OnFirstTick() {
    ShowSubtitle(false);
    // The accomplice greets the player once, when the rig is made in the garden.
    if (pf::SceneManager::ActiveIndex() == kFirstChatScene) StartSequence(FirstChatTimed());
}

void UiRadio::OnDisable() {
    // Emptied first, so that the refresh finds nobody speaking and sets `radioInUse` to false.
    running_.clear();
    RefreshInUse();
}

pf::Sequence UiRadio::FirstChatTimed() {
    co_await pf::WaitSeconds{kFirstChatDelay};
    // `kFirstChatTalk` is 24, so the greeting needs at least 25 entries in `chunks`; with fewer,
    // `Talk` only logs an error.
    Talk(kFirstChatTalk, nullptr);
}

void UiRadio::Talk(int index, TriggerRadioTalk* callback) {
    if (index < 0 || index >= static_cast<int>(chunks.size())) {
        pf::Log::Error("Radio conversation " + std::to_string(index) + " does not exist (" +
                       std::to_string(chunks.size()) + " are authored); nothing is said");
        return;
    }
    // Superseded conversations that are still winding down do not count as live, so with only
    // those left a talk marked to wait starts without waiting.
    const bool waits = chunks[static_cast<std::size_t>(index)].waitForRunningTalk && HasLiveTalk();
    if (!waits && !running_.empty()) InterruptRadio();
    if (!object().activeInHierarchy()) {
        // A hidden radio cannot speak; its volume still gets its end.
        pf::Log::Error("The radio is switched off; conversation " + std::to_string(index) + " is skipped");
        Conversation skipped;
        skipped.index = index;
        skipped.callback = pf::Ref<TriggerRadioTalk>(callback);
        Deliver(skipped);
        return;
    }
    auto talk = std::make_shared<Conversation>();
    talk->index = index;
    talk->callback = pf::Ref<TriggerRadioTalk>(callback);
    talk->waiting = waits;
    // Set after the interruption above, which resets `useCallback`; a waiting talk takes it over
    // later, in `RadioTalk`.
    if (!waits) useCallback = talk->callback;
    running_.push_back(talk);
    StartSequence(RadioTalk(talk));
}

void UiRadio::InterruptRadio() {
    if (radioSource) radioSource->volume = 0.0f;
    if (radioTalkSource) radioTalkSource->Stop();
    radioIgnoreCalled = true;
    for (auto& talk : running_) {
        if (talk->superseded) continue;
        talk->superseded = true;
        talk->speaking = false;
        Deliver(*talk);
    }
    useCallback.reset();
    ShowSubtitle(false);
    RefreshInUse();
}

bool UiRadio::HasLiveTalk() const {
    return std::any_of(running_.begin(), running_.end(), [](const auto& t) { return !t->superseded; });
}

// Relies on `running_` being in start order. With A superseded, B live and C waiting, C gets true
// because of B, while B gets false, so waiting conversations play one after another.
bool UiRadio::AnyLiveTalkBefore(const Conversation& talk) const {
    for (const auto& t : running_) {
        if (t.get() == &talk) return false;
        if (!t->superseded) return true;
    }
    return false;
}

void UiRadio::Deliver(Conversation& talk) {
    if (talk.ended) return;
    talk.ended = true;
    // A conversation that is not played never calls back.
    if (!chunks[static_cast<std::size_t>(talk.index)].omitOverride) return;
    if (TriggerRadioTalk* volume = talk.callback.get()) volume->RadioCallbackEnded();
}

void UiRadio::Finish(const std::shared_ptr<Conversation>& talk) {
    running_.erase(std::remove(running_.begin(), running_.end(), talk), running_.end());
    RefreshInUse();
}

// Recomputed from the whole list, so a superseded conversation that finishes late cannot clear the
// flag while a newer one is speaking.
void UiRadio::RefreshInUse() {
    radioInUse = std::any_of(running_.begin(), running_.end(), [](const auto& t) { return t->speaking; });
}

std::shared_ptr<pf::AudioClip> UiRadio::VoiceClip(int stringIndex, const std::string& languageCode) const {
    return VoiceLine::Clip(voiceFolder, stringIndex, languageCode);
}

std::vector<std::shared_ptr<pf::AudioClip>> UiRadio::LineClips(const DialogueChunk& chunk) const {
    const Language language = GlobalStringDatabase::main ? GlobalStringDatabase::main->currentLanguage : Language::English;
    std::vector<std::shared_ptr<pf::AudioClip>> clips;
    for (std::size_t i = 0; i < chunk.stringIndexes.size(); ++i) {
        std::shared_ptr<pf::AudioClip> clip = VoiceLine::Spoken(voiceFolder, chunk.stringIndexes[i], language);
        if (!clip && i < chunk.dialogueSound.size()) clip = chunk.dialogueSound[i];
        clips.push_back(std::move(clip));  // none: the line is shown for its pause alone
    }
    return clips;
}

void UiRadio::ShowSubtitle(bool shown) {
    if (textDialogueDisplay) textDialogueDisplay->object().SetActive(shown);
    if (textShadow) textShadow->SetActive(shown);
}

pf::Sequence UiRadio::RadioTalk(std::shared_ptr<Conversation> talk) {
    // A copy, so the sequence holds no reference into `chunks` across its waits.
    const DialogueChunk chunk = chunks[static_cast<std::size_t>(talk->index)];
    // The voices of the language current when the conversation starts.
    const std::vector<std::shared_ptr<pf::AudioClip>> clips = LineClips(chunk);
    while (talk->waiting && AnyLiveTalkBefore(*talk) && !talk->superseded) co_await pf::NextFrame{};
    if (talk->waiting && !talk->superseded) useCallback = talk->callback;
    talk->waiting = false;
    co_await pf::NextFrame{};
    // A conversation without `omitOverride` stops here, before any sound or subtitle, and without
    // a callback.
    if (!chunk.omitOverride || talk->superseded) {
        talk->ended = true;
        Finish(talk);
        co_return;
    }
    co_await pf::WaitSeconds{chunk.startDelayBeforeSwitchOn};
    if (talk->superseded) co_return Finish(talk);

    // Switch on; a level without a name (a dream, a cutscene) has no radio clicks.
    if (LevelHasName() && radioSource) {
        radioSource->volume = 1.0f;
        if (radioActivateClip) radioSource->PlayOneShot(radioActivateClip);
    }
    if (textDialogueDisplay) textDialogueDisplay->SetText("");
    ShowSubtitle(true);
    co_await pf::WaitSeconds{chunk.startDelay};
    if (talk->superseded) co_return Finish(talk);

    talk->speaking = true;
    radioIgnoreCalled = false;
    RefreshInUse();
    for (std::size_t i = 0; i < chunk.stringIndexes.size(); ++i) {
        current = static_cast<int>(i);
        const std::shared_ptr<pf::AudioClip>& clip = clips[i];
        if (radioTalkSource && clip) radioTalkSource->PlayOneShot(clip);
        if (textDialogueDisplay && GlobalStringDatabase::main)
            GlobalStringDatabase::main->SetLineTextOnUi(*textDialogueDisplay, chunk.stringIndexes[i]);
        // A clip of 2.5 seconds and a pause of 0.5 keep the line up for 3 seconds; without a clip
        // it stays for 0.5. Counting down frame by frame lets an interruption take effect at the
        // next frame instead of after the line.
        float remaining = (clip ? clip->length() : 0.0f) + chunk.delayBetweenTalks;
        while (remaining > 0.0f && !talk->superseded) {
            remaining -= pf::Time::deltaTime();
            co_await pf::NextFrame{};
        }
        if (talk->superseded) co_return Finish(talk);
    }

    co_await pf::WaitSeconds{chunk.endDelay};
    if (talk->superseded) co_return Finish(talk);
    talk->speaking = false;
    RefreshInUse();
    ShowSubtitle(false);
    if (LevelHasName() && radioSource && radioDeactivateClip) radioSource->PlayOneShot(radioDeactivateClip);
    // The source keeps its volume for these 0.2 seconds so that the click can be heard before the
    // mute.
    co_await pf::WaitSeconds{kSwitchOffSeconds};
    if (talk->superseded) co_return Finish(talk);
    if (radioSource) radioSource->volume = 0.0f;
    if (useCallback == talk->callback) useCallback.reset();
    // The volume is called while the record is still in `running_`. If it starts another talk from
    // there, `ended` is already set, so an interruption cannot notify it a second time.
    Deliver(*talk);
    Finish(talk);
}

void UiRadio::DialogueChunk::DescribeFields(pf::FieldTable<DialogueChunk>& t) {
    t.Field("dialogueSound", &DialogueChunk::dialogueSound);
    t.Field("delayBetweenTalks", &DialogueChunk::delayBetweenTalks);
    t.Field("startDelayBeforeSwitchOn", &DialogueChunk::startDelayBeforeSwitchOn);
    t.Field("startDelay", &DialogueChunk::startDelay);
    t.Field("endDelay", &DialogueChunk::endDelay);
    t.Field("omitOverride", &DialogueChunk::omitOverride);
    t.Field("waitForRunningTalk", &DialogueChunk::waitForRunningTalk);
    t.Field("stringIndexes", &DialogueChunk::stringIndexes);
}

void UiRadio::DescribeFields(pf::FieldTable<UiRadio>& t) {
    t.Field("textDialogueDisplay", &UiRadio::textDialogueDisplay);
    t.Field("textShadow", &UiRadio::textShadow);
    t.Field("radioActivateClip", &UiRadio::radioActivateClip);
    t.Field("radioDeactivateClip", &UiRadio::radioDeactivateClip);
    t.Field("radioSource", &UiRadio::radioSource);
    t.Field("radioTalkSource", &UiRadio::radioTalkSource);
    t.Field("chunks", &UiRadio::chunks);
    t.Field("voiceFolder", &UiRadio::voiceFolder);
}

}  // namespace rv
