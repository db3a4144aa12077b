/*
 * Keeps a list of sprites on the CPU: a burst appends to it, and each frame tick moves, shrinks
 * and fades them, then erases those past their life. While enabled, the component also sits in the
 * render registry's particle list. Sprites start at the object's world position and keep their own
 * from then on, so moving the object later leaves those in flight alone.
 */
#include "platform/render/ParticleBurst.h"

#include <algorithm>
#include <cmath>

#include "platform/math/Mathf.h"
#include "platform/math/Random.h"
#include "platform/object/Transform.h"
#include "platform/render/RenderRegistry.h"
#include "platform/time/Time.h"

namespace pf {

void ParticleBurst::OnEnable() {
    RenderRegistry::Get().particles.Add(this);
    if (playOnEnable) Play();
}

void ParticleBurst::OnDisable() {
    RenderRegistry::Get().particles.Remove(this);
    // Clears the sprites too, so enabling again starts with none left over.
    Stop();
}

void ParticleBurst::OnFrameTick() { Simulate(Time::deltaTime()); }

void ParticleBurst::Play() {
    // Sprites already in flight stay, so playing twice overlaps two bursts.
    playing_ = true;
    sinceBurst_ = 0.0f;
    Emit();
}

void ParticleBurst::Stop() {
    playing_ = false;
    particles_.clear();
}

void ParticleBurst::Emit() {
    Random& rng = Random::Looks();
    const Vec3 origin = transform().position();
    const Quat rotation = transform().rotation();
    // At 180 degrees cos(cone) is -1 and cosTheta runs from 1 to -1, the whole sphere; at 90 it
    // stops at 0, the half ahead.
    const float cone = Mathf::Clamp(spreadAngle, 0.0f, 180.0f) * Mathf::kDeg2Rad;
    const int n = std::clamp(count, 0, 4096);
    particles_.reserve(particles_.size() + n);
    for (int i = 0; i < n; ++i) {
        // A direction spread evenly over the cone's cap around +Z.
        const float cosTheta = 1.0f - rng.Value() * (1.0f - std::cos(cone));
        const float sinTheta = std::sqrt(std::max(0.0f, 1.0f - cosTheta * cosTheta));
        const float phi = rng.Range(0.0f, 2.0f * Mathf::kPi);
        const Vec3 dir(sinTheta * std::cos(phi), sinTheta * std::sin(phi), cosTheta);
        Particle p;
        p.position = origin;
        // A speed of 2 with a spread of 0.5 gives 1 to 3.
        p.velocity = rotation * dir * (speed * (1.0f + rng.Range(-speedSpread, speedSpread)));
        // Simulate divides by the life, so it must stay above zero.
        p.life = std::max(lifetime, 1e-3f);
        p.size = startSize;
        p.color = startColor;
        particles_.push_back(p);
    }
}

void ParticleBurst::Simulate(float dt) {
    if (dt <= 0.0f) return;
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity.y -= gravity * dt;
        p.position += p.velocity * dt;
        const float t = std::min(p.age / p.life, 1.0f);
        p.size = startSize + (endSize - startSize) * t;
        p.color = startColor + (endColor - startColor) * t;
    }
    // Erased before the checks below, so a single burst stops playing in the same tick its last
    // sprite dies.
    particles_.erase(std::remove_if(particles_.begin(), particles_.end(), [](const Particle& p) { return p.age >= p.life; }),
                     particles_.end());
    if (!playing_) return;
    sinceBurst_ += dt;
    if (loop && sinceBurst_ >= std::max(interval, 0.01f)) {
        // The remainder is dropped: with an interval of 1, a step of 2.5 throws one burst, not
        // two.
        sinceBurst_ = 0.0f;
        Emit();
    } else if (!loop && particles_.empty()) {
        playing_ = false;
    }
}

void ParticleBurst::DescribeFields(FieldTable<ParticleBurst>& t) {
    t.Field("count", &ParticleBurst::count);
    t.Field("lifetime", &ParticleBurst::lifetime);
    t.Field("speed", &ParticleBurst::speed);
    t.Field("speedSpread", &ParticleBurst::speedSpread);
    t.Field("spreadAngle", &ParticleBurst::spreadAngle);
    t.Field("gravity", &ParticleBurst::gravity);
    t.Field("startSize", &ParticleBurst::startSize);
    t.Field("endSize", &ParticleBurst::endSize);
    t.Field("startColor", &ParticleBurst::startColor);
    t.Field("endColor", &ParticleBurst::endColor);
    t.Field("additive", &ParticleBurst::additive);
    t.Field("playOnEnable", &ParticleBurst::playOnEnable);
    t.Field("loop", &ParticleBurst::loop);
    t.Field("interval", &ParticleBurst::interval);
    t.Field("texture", &ParticleBurst::texture);
}

}  // namespace pf
