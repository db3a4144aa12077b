#pragma once
#include <memory>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/math/Vec.h"
#include "platform/sequence/Sequence.h"
#include "world/Interactive.h"

namespace rv {

class Item;

// A drawer that slides open or shut over a quarter second. The items inside can be picked only
// while it stands open: they wake when an opening slide ends and sleep when a closing one ends.
// It records 0 (closed) or 1 (open). The scene places it closed: that pose is taken on creation.
class Drawer : public Interactive {
public:
    static constexpr float kSlideRate = 4.0f;  // the slide takes 1 / rate seconds
    static constexpr const char* kPickupTutorial = "Tap on items to pick them up...";

    std::vector<pf::Ref<Item>> toggleItems;
    std::shared_ptr<pf::AudioClip> openSound;
    std::shared_ptr<pf::AudioClip> closeSound;
    pf::Vec3 openAmount{0.0f};    // local position when open
    pf::Vec3 closedAmount{0.0f};  // local position when closed
    bool isOpen = false;
    bool tutorialDisplayPickup = false;

    void Interact() override;
    void PlayInteractSound() override;
    void PostStart() override { ToggleItems(); }
    void SetState(std::int32_t state) override;
    void ToggleItems();

    static void DescribeFields(pf::FieldTable<Drawer>& t);

protected:
    void OnCreate() override;

private:
    pf::Sequence AnimateDoor();
};

}  // namespace rv
