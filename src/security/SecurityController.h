#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "platform/data/FieldTable.h"
#include "platform/math/Vec.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/object/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/ui/Sprite.h"

namespace rv {

class SecurityCamera;

// The level's security system: its cameras in the tablet's button order, the one the tablet
// looks through, and the level's map with the two markers that place world positions on it.
// Viewing a camera hands it the player's eyes and ears (and shows the player's body, so the
// picture contains the player); leaving the tablet gives them back. Each level brings its own
// and the newest one takes the static field.
class SecurityController : public pf::Component {
public:
    static pf::Ref<SecurityController> main;

    pf::Ref<pf::SceneObject> mapMarkerUpper;  // the world point at the map's corner (1, 1)
    pf::Ref<pf::SceneObject> mapMarkerLower;  // the world point at the map's corner (0, 0)
    std::shared_ptr<pf::Sprite> mapGraphic;
    std::vector<pf::Ref<SecurityCamera>> cameras;  // none: the level has no security
    int currentCamera = -1;                        // the camera last viewed; -1 none yet
    pf::Ref<pf::Camera> usingCamera;               // that camera's view

    bool HasCameras() const { return !cameras.empty(); }
    int cameraCount() const { return static_cast<int>(cameras.size()); }
    // The camera at `index`, or nullptr when there is none there (out of range, or gone).
    SecurityCamera* CameraAt(int index) const;

    // Looks through camera `index`; an index without a camera is ignored (false).
    bool SetCamera(int index);
    // Gives the view and hearing back to the player and switches the fog on.
    void ExitSecurity();
    pf::Camera* GetCurrentCamera() const { return usingCamera.get(); }
    // Where a world position lies between the markers: (0, 0) on the lower one, (1, 1) on the
    // upper one; the height does not count. None while a marker is missing or the two share an
    // x or a z, so there is no map to place anything on.
    std::optional<pf::Vec2> GetMapPosition(const pf::Vec3& position) const;

    static void DescribeFields(pf::FieldTable<SecurityController>& t);

protected:
    void OnCreate() override;
};

}  // namespace rv
