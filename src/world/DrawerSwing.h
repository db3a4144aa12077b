#pragma once
#include <memory>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/math/Vec.h"
#include "platform/sequence/Sequence.h"
#include "world/Interactive.h"

namespace rv {

class Item;

// A cabinet door or lid that swings open or shut over a quarter second, each angle along its
// shortest arc; the items inside follow the drawer rule. Records 0 (closed) or 1 (open); the
// closed pose is the one the scene gives it.
class DrawerSwing : public Interactive {
public:
    static constexpr float kSwingRate = 4.0f;

    std::vector<pf::Ref<Item>> toggleItems;
    std::shared_ptr<pf::AudioClip> openSound;
    std::shared_ptr<pf::AudioClip> closeSound;
    pf::Vec3 openAmount{0.0f};    // local Euler angles when open
    pf::Vec3 closedAmount{0.0f};  // local Euler angles when closed
    bool isOpen = false;

    void Interact() override;
    void PlayInteractSound() override;
    void PostStart() override { ToggleItems(); }
    void SetState(std::int32_t state) override;
    void ToggleItems();

    static void DescribeFields(pf::FieldTable<DrawerSwing>& t);

protected:
    void OnCreate() override;

private:
    pf::Sequence AnimateDoor();
};

}  // namespace rv
