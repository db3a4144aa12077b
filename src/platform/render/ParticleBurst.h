#pragma once
#include <memory>
#include <vector>

#include "platform/data/FieldTable.h"
#include "platform/object/Component.h"
#include "platform/render/Texture.h"

namespace pf {

// A burst of camera-facing sprites thrown out from the object: dust from a broken wall, sparks,
// the effigy's flash. Play() throws `count` sprites at once (again every `interval` seconds when
// looping); each flies for `lifetime` seconds in scaled time, shrinking from `startSize` to
// `endSize` and fading from `startColor` to `endColor`.
class ParticleBurst : public Component {
public:
    int count = 24;
    float lifetime = 1.0f;
    float speed = 2.0f;
    float speedSpread = 0.5f;  // each sprite's speed varies by up to this fraction
    float spreadAngle = 180.0f;  // cone around +Z in degrees; 180 throws in every direction
    float gravity = 0.0f;  // metres a second squared, downwards
    float startSize = 0.15f;
    float endSize = 0.0f;
    Color startColor{1.0f, 1.0f, 1.0f, 1.0f};
    Color endColor{1.0f, 1.0f, 1.0f, 0.0f};
    bool additive = true;
    bool playOnEnable = false;
    bool loop = false;
    float interval = 1.0f;
    std::shared_ptr<Texture> texture;  // none: a soft round dot

    struct Particle {
        Vec3 position{0.0f};
        Vec3 velocity{0.0f};
        float age = 0.0f;
        float life = 1.0f;
        float size = 0.0f;
        Color color{1.0f};
    };

    void Play();
    void Stop();  // removes every sprite at once
    bool isPlaying() const { return playing_; }
    int aliveCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }

    // Advances the sprites by dt seconds (the frame tick does this with the scaled delta).
    void Simulate(float dt);

    static void DescribeFields(FieldTable<ParticleBurst>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrameTick() override;

private:
    void Emit();
    std::vector<Particle> particles_;
    bool playing_ = false;
    float sinceBurst_ = 0.0f;
};

}  // namespace pf
