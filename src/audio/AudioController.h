#pragma once
#include <memory>
#include <vector>

#include "core/Channel.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/data/FieldTable.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

namespace rv {

// The two sound channels that are not tied to a place in the world: the flat UI channel for
// clicks and other one-shots, and the music channel. It fades the music in on start, switches
// the tense music of pages mode, cuts the music for the pages ending sting and can fade out
// every sound of the scene when the player is seized.
class AudioController : public pf::Component {
public:
    static pf::Ref<AudioController> main;

    std::shared_ptr<pf::AudioClip> pagesEndingSound;
    pf::Ref<pf::AudioSource> channelUi;
    pf::Ref<pf::AudioSource> channelMusic;
    std::shared_ptr<pf::AudioClip> musicClip_Tense1;
    std::shared_ptr<pf::AudioClip> musicClip_Tense2;
    std::shared_ptr<pf::AudioClip> musicClip_Tense3;

    // Ui plays the clip once on the UI channel, beside whatever plays there; any other channel
    // plays nothing.
    void PlaySoundOnChannel(std::shared_ptr<pf::AudioClip> clip, Channel channel);
    // 1, 2 or 3 picks that stage of the tense music; any other value keeps the clip. Either
    // way the music restarts from the beginning.
    void SetMusic(int level);
    // Music silent at once; the pages ending sting plays on the UI channel.
    void StingMusicOff();
    // Lowers every sound source that exists now by one volume unit per second, for good.
    void FadeOutAll();
    // Called after every level arrival and continue; deliberately changes nothing.
    void FadeInAllSources();

    // The music rises from silence to full volume over about a second.
    pf::Sequence FadeInMusicTimed();
    // Every frame and without end, the sources collected now lose delta time of volume.
    pf::Sequence FadeOutAllTimed();
    // Raises every source but the two channels from 0 to its present volume over 1 s. Kept for
    // a fade back in after a seizure; nothing starts it yet.
    pf::Sequence FadeInAll();

    static void DescribeFields(pf::FieldTable<AudioController>& t);

protected:
    void OnCreate() override;
    void OnFirstTick() override;

private:
    std::vector<pf::Ref<pf::AudioSource>> CollectSources() const;
};

}  // namespace rv
