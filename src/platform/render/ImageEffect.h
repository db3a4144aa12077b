#pragma once
#include <memory>

#include "platform/data/FieldTable.h"
#include "platform/object/Component.h"
#include "platform/render/Material.h"

namespace pf {

// One step of a camera's image effects: the camera's finished picture (the source) is to be drawn
// into the destination through a full-screen material. The source is bound as "_MainTex".
class ImageEffectPass {
public:
    virtual ~ImageEffectPass() = default;
    // Draws the source through the material (a full-screen shader such as "horror"); nullptr copies.
    virtual void Blit(const Material* material) = 0;
    virtual IVec2 size() const = 0;
    bool blitted() const { return blitted_; }
    const Material* lastMaterial() const { return lastMaterial_; }

protected:
    void ClearRecord() {
        blitted_ = false;
        lastMaterial_ = nullptr;
    }
    void Record(const Material* material) {
        blitted_ = true;
        lastMaterial_ = material;
    }

private:
    bool blitted_ = false;
    const Material* lastMaterial_ = nullptr;
};

// A full-screen effect on the camera of the same object, run each frame after the camera drew,
// in the order of the object's components. The default draws the picture through `material`;
// a game effect overrides OnRenderImage to pick the material and set its properties (values set
// there show from the next frame). An override that draws nothing passes the picture on as it is.
// It runs headless too, so game effects behave the same in tests.
class ImageEffect : public Component {
public:
    std::shared_ptr<Material> material;

    virtual void OnRenderImage(ImageEffectPass& pass);

    static void DescribeFields(FieldTable<ImageEffect>& t);
};

}  // namespace pf
