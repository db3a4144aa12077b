#pragma once
#include <memory>

#include "platform/data/Asset.h"
#include "platform/math/Vec.h"
#include "platform/render/Texture.h"

namespace pf {

// A picture for UI images: a texture (a file under assets/, a generated one, or a render target
// such as the security tablet's camera feed) and the part of it shown, as a uv rectangle
// (u0, v0, u1, v1). Loaded by path like textures ("textures/ui/pad.png"); a missing picture is
// the renderer's magenta stand-in.
class Sprite : public Asset {
public:
    explicit Sprite(std::shared_ptr<Texture> texture, Vec4 uvRect = Vec4(0.0f, 0.0f, 1.0f, 1.0f))
        : texture_(std::move(texture)), uvRect_(uvRect) {}
    static std::shared_ptr<Sprite> FromTexture(std::shared_ptr<Texture> texture) {
        return std::make_shared<Sprite>(std::move(texture));
    }

    const std::shared_ptr<Texture>& texture() const { return texture_; }
    Vec4 uvRect() const { return uvRect_; }
    // The shown part's size in pixels.
    Vec2 size() const {
        if (!texture_) return Vec2(0.0f);
        return Vec2(static_cast<float>(texture_->width()) * (uvRect_.z - uvRect_.x),
                    static_cast<float>(texture_->height()) * (uvRect_.w - uvRect_.y));
    }
    bool isMissing() const { return !texture_ || texture_->isMissing(); }

private:
    std::shared_ptr<Texture> texture_;
    Vec4 uvRect_;
};

}  // namespace pf
