#pragma once
#include "platform/math/Vec.h"

namespace pf {

// Scalar and vector helpers with the game's unit rules: interpolation factors are clamped to
// 0..1, angles are degrees and interpolate along the shortest arc, rounding sends halves to even.
class Mathf {
public:
    static constexpr float kPi = 3.14159265358979f;
    static constexpr float kDeg2Rad = kPi / 180.0f;
    static constexpr float kRad2Deg = 180.0f / kPi;

    static float Clamp(float v, float lo, float hi);
    static int Clamp(int v, int lo, int hi);
    static float Clamp01(float v);
    static float Lerp(float a, float b, float t);
    static float LerpUnclamped(float a, float b, float t);
    static Vec3 Lerp(const Vec3& a, const Vec3& b, float t);
    static float InverseLerp(float a, float b, float v);
    // t wrapped into 0..length.
    static float Repeat(float t, float length);
    static float PingPong(float t, float length);
    // Shortest signed difference from current to target, in (-180, 180].
    static float DeltaAngle(float current, float target);
    // a + DeltaAngle(a, b) * clamp01(t); the result is not wrapped.
    static float LerpAngle(float a, float b, float t);
    static Vec3 LerpAngles(const Vec3& a, const Vec3& b, float t);
    static float MoveTowards(float current, float target, float maxDelta);
    static Vec3 MoveTowards(const Vec3& current, const Vec3& target, float maxDelta);
    // Nearest whole number, halves to the even neighbour (10.5 -> 10, 11.5 -> 12); clamped as
    // ToIntClamped is.
    static int RoundToInt(float v);
    // The whole part of v, clamped to the range of int; NaN gives 0 (a plain cast of those is
    // undefined).
    static int ToIntClamped(double v);
    static float Sign(float v);  // 1 for zero, as the engine does
    static bool Approximately(float a, float b);
    // Zero for vectors shorter than 1e-5.
    static Vec3 Normalize(const Vec3& v);
    static Vec3 ClampMagnitude(const Vec3& v, float maxLength);
};

}  // namespace pf
