#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/data/FieldTable.h"
#include "platform/math/Vec.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/object/SceneObject.h"
#include "platform/sequence/Sequence.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiAction.h"

namespace rv {

// The security tablet's screen on the HUD. Raised, the player's hands lift the tablet for 0.65 s
// before its screen fills the view on the first camera: the feed (the camera's picture, drawn
// into a texture through its old-screen effect), a button per camera, the title "<name> -
// <STATE>" and the level's map with the player's blip, the viewed camera's blip turned the way it
// looks and, while a scanner or motion tracker runs, the Ruveva and where it is heading. It sits
// on an object that stays active (the screen is a child), so its raise can always run; it never
// hangs under the player's camera, which goes dark while a security camera is viewed.
class UiSecurityTablet : public pf::Component {
public:
    pf::Ref<pf::SceneObject> uiSecurityTablet;  // the screen
    std::vector<pf::Ref<pf::Button>> uiCameraButtons;
    std::vector<pf::Ref<pf::Text>> uiCameraNames;  // each button's label
    pf::Ref<pf::Text> uiCurrentCameraName;
    std::shared_ptr<pf::Sprite> buttonBase;
    std::shared_ptr<pf::Sprite> buttonSelected;
    pf::Ref<pf::Image> uiSecurityMap;
    pf::Ref<pf::Image> uiSecurityBlipPlayer;
    pf::Ref<pf::Image> uiSecurityBlipCurrentCamera;
    pf::Ref<pf::Image> uiSecurityRuvevaPosition;
    pf::Ref<pf::Image> uiSecurityRuvevaTarget;
    bool isTogglingSecurity = false;    // the raise runs: the HUD's toggles wait for it
    pf::Ref<pf::SceneObject> glitchFx;  // shown for one frame when the camera changes
    bool trackRuveva = false;           // the map shows the Ruveva (scanner, motion tracker)
    std::shared_ptr<pf::AudioClip> soundChangeCamera;

    static constexpr float kRaiseSeconds = 0.65f;
    static constexpr float kMapSpan = 100.0f;  // the map's blip space, in its own units

    // Raises (the timed sequence) or lowers (at once, giving the view back) the tablet.
    void ToggleSecurity(bool setTo);
    pf::Sequence ActivateSecurity();
    // Ends a raise under way: the hands put the tablet away and nothing comes up.
    void CancelRaise();
    // One button per camera, labelled with its name; the other buttons hidden and unlabelled.
    void SetSecurityZone();
    // Looks through camera `index` (a camera button); an index without a camera is ignored.
    void SecurityButtonClicked(int index);
    pf::Sequence GlitchFxFlash();
    // A world position on the map: (100, -100) at the lower marker, (0, 0) at the upper one.
    // None where the level's markers give no map.
    static std::optional<pf::Vec2> GetConvertedMapPosition(const pf::Vec3& position);

    static void DescribeFields(pf::FieldTable<UiSecurityTablet>& t);
    static void DescribeActions(pf::ActionTable<UiSecurityTablet>& t);

protected:
    void OnPhysicsTick() override;

private:
    // Puts a blip at a world position, or hides it where the map cannot place it.
    static void PlaceBlip(const pf::Ref<pf::Image>& blip, const pf::Vec3& position);
    static void SetBlipShown(const pf::Ref<pf::Image>& blip, bool shown);
    void ShowCameraButtonSelected(int index);
    void TrackRuvevaOnMap();

    pf::SequenceHandle raise_{};
};

}  // namespace rv
