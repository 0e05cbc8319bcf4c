#pragma once

#include <array>
#include <cmath>
#include <limits>

// Space is left-handed: +x right, +y up, +z forward. Lengths are metres and angles degrees.
namespace Base {

inline constexpr float Pi = 3.14159265358979f;
inline constexpr float DegreesToRadians = Pi / 180;
inline constexpr float RadiansToDegrees = 180 / Pi;

constexpr float Clamp(float value, float low, float high) {
    return value < low ? low : (value > high ? high : value);
}

constexpr float Clamp01(float value) {
    return Clamp(value, 0, 1);
}

/// Drops the fraction. Saturates at the ends of the range; NaN gives 0.
constexpr int TruncateToInt(double value) {
    using Limits = std::numeric_limits<int>;
    if (value != value) return 0;
    if (value <= Limits::min()) return Limits::min();
    return value >= Limits::max() ? Limits::max() : static_cast<int>(value);
}

/// Ties go to the even number.
inline int RoundToInt(double value) {
    return TruncateToInt(std::nearbyint(value));
}

inline int FloorToInt(double value) {
    return TruncateToInt(std::floor(value));
}

inline int CeilToInt(double value) {
    return TruncateToInt(std::ceil(value));
}

template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

constexpr float Lerp(float from, float to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

/// Where the value lies between the two, from 0 to 1; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

constexpr float SmoothStep(float t) {
    t = Clamp01(t);
    return t * t * (3 - 2 * t);
}

float MoveTowards(float current, float target, float maxStep);

/// The value wrapped into [0, length].
float Repeat(float value, float length);

/// The shortest turn from one angle to another, from -180 to 180.
float DeltaAngle(float from, float to);

bool Approximately(float a, float b);

struct Vector2 {
    float X = 0, Y = 0;

    static const Vector2 Zero, One;

    constexpr float SqrMagnitude() const { return X * X + Y * Y; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    /// Of length 1, or zero when too short to have a direction.
    Vector2 Normalized() const;

    friend constexpr bool operator==(Vector2, Vector2) = default;
    friend constexpr Vector2 operator-(Vector2 a) { return {-a.X, -a.Y}; }
    friend constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.X + b.X, a.Y + b.Y}; }
    friend constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.X - b.X, a.Y - b.Y}; }
    friend constexpr Vector2 operator*(Vector2 a, Vector2 b) { return {a.X * b.X, a.Y * b.Y}; }
    friend constexpr Vector2 operator*(Vector2 a, float s) { return {a.X * s, a.Y * s}; }
    friend constexpr Vector2 operator*(float s, Vector2 a) { return a * s; }
    friend constexpr Vector2 operator/(Vector2 a, float s) { return {a.X / s, a.Y / s}; }
    constexpr Vector2& operator+=(Vector2 b) { return *this = *this + b; }
    constexpr Vector2& operator-=(Vector2 b) { return *this = *this - b; }
    constexpr Vector2& operator*=(float s) { return *this = *this * s; }
};

inline constexpr Vector2 Vector2::Zero{0, 0}, Vector2::One{1, 1};

struct Vector3 {
    float X = 0, Y = 0, Z = 0;

    static const Vector3 Zero, One, Right, Up, Forward;

    constexpr float SqrMagnitude() const { return X * X + Y * Y + Z * Z; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    /// Of length 1, or zero when too short to have a direction.
    Vector3 Normalized() const;
    constexpr Vector3 WithX(float x) const { return {x, Y, Z}; }
    constexpr Vector3 WithY(float y) const { return {X, y, Z}; }
    constexpr Vector3 WithZ(float z) const { return {X, Y, z}; }
    constexpr Vector2 XY() const { return {X, Y}; }
    constexpr Vector2 XZ() const { return {X, Z}; }
    constexpr float operator[](int axis) const { return axis == 0 ? X : (axis == 1 ? Y : Z); }
    constexpr float& operator[](int axis) { return axis == 0 ? X : (axis == 1 ? Y : Z); }

    friend constexpr bool operator==(Vector3, Vector3) = default;
    friend constexpr Vector3 operator-(Vector3 a) { return {-a.X, -a.Y, -a.Z}; }
    friend constexpr Vector3 operator+(Vector3 a, Vector3 b) { return {a.X + b.X, a.Y + b.Y, a.Z + b.Z}; }
    friend constexpr Vector3 operator-(Vector3 a, Vector3 b) { return {a.X - b.X, a.Y - b.Y, a.Z - b.Z}; }
    friend constexpr Vector3 operator*(Vector3 a, Vector3 b) { return {a.X * b.X, a.Y * b.Y, a.Z * b.Z}; }
    friend constexpr Vector3 operator*(Vector3 a, float s) { return {a.X * s, a.Y * s, a.Z * s}; }
    friend constexpr Vector3 operator*(float s, Vector3 a) { return a * s; }
    friend constexpr Vector3 operator/(Vector3 a, float s) { return {a.X / s, a.Y / s, a.Z / s}; }
    constexpr Vector3& operator+=(Vector3 b) { return *this = *this + b; }
    constexpr Vector3& operator-=(Vector3 b) { return *this = *this - b; }
    constexpr Vector3& operator*=(float s) { return *this = *this * s; }
};

inline constexpr Vector3 Vector3::Zero{0, 0, 0}, Vector3::One{1, 1, 1};
inline constexpr Vector3 Vector3::Right{1, 0, 0}, Vector3::Up{0, 1, 0}, Vector3::Forward{0, 0, 1};

constexpr float Dot(Vector2 a, Vector2 b) {
    return a.X * b.X + a.Y * b.Y;
}

constexpr float Dot(Vector3 a, Vector3 b) {
    return a.X * b.X + a.Y * b.Y + a.Z * b.Z;
}

constexpr Vector3 Cross(Vector3 a, Vector3 b) {
    return {a.Y * b.Z - a.Z * b.Y, a.Z * b.X - a.X * b.Z, a.X * b.Y - a.Y * b.X};
}

inline float Distance(Vector2 a, Vector2 b) {
    return (a - b).Magnitude();
}

inline float Distance(Vector3 a, Vector3 b) {
    return (a - b).Magnitude();
}

constexpr Vector2 Lerp(Vector2 from, Vector2 to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

constexpr Vector3 Lerp(Vector3 from, Vector3 to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

Vector3 Min(Vector3 a, Vector3 b);
Vector3 Max(Vector3 a, Vector3 b);
Vector3 MoveTowards(Vector3 current, Vector3 target, float maxStep);

/// The angle between two directions, from 0 to 180.
float Angle(Vector3 a, Vector3 b);

/// A rotation. Euler angles turn about z, then x, then y; positive is clockwise seen from the axis' tip.
struct Quaternion {
    float X = 0, Y = 0, Z = 0, W = 1;

    static const Quaternion Identity;

    static Quaternion Euler(Vector3 degrees);
    static Quaternion AngleAxis(float degrees, Vector3 axis);
    /// Turns +z to the direction. No turn for a zero direction.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::Up);
    static Quaternion FromToRotation(Vector3 from, Vector3 to);

    /// Each from 0 up to 360.
    Vector3 EulerAngles() const;
    constexpr Quaternion Inverse() const { return {-X, -Y, -Z, W}; }
    Quaternion Normalized() const;

    friend constexpr bool operator==(Quaternion, Quaternion) = default;
    friend constexpr Quaternion operator*(Quaternion a, Quaternion b) {
        return {a.W * b.X + a.X * b.W + a.Y * b.Z - a.Z * b.Y, a.W * b.Y + a.Y * b.W + a.Z * b.X - a.X * b.Z,
                a.W * b.Z + a.Z * b.W + a.X * b.Y - a.Y * b.X, a.W * b.W - a.X * b.X - a.Y * b.Y - a.Z * b.Z};
    }
    friend constexpr Vector3 operator*(Quaternion q, Vector3 v) {
        const Vector3 axis{q.X, q.Y, q.Z};
        const Vector3 twice = Cross(axis, v) * 2;
        return v + twice * q.W + Cross(axis, twice);
    }
};

inline constexpr Quaternion Quaternion::Identity{};

/// Along the shortest arc, with `t` clamped.
Quaternion Slerp(Quaternion from, Quaternion to, float t);
float Angle(Quaternion a, Quaternion b);

/// Column-major, as GL takes it: the element of row r and column c is `M[c * 4 + r]`.
struct Matrix4 {
    std::array<float, 16> M{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    /// Scales, then rotates, then moves.
    static Matrix4 Compose(Vector3 position, Quaternion rotation, Vector3 scale);

    constexpr Vector3 Column(int c) const { return {M[c * 4], M[c * 4 + 1], M[c * 4 + 2]}; }
    constexpr Vector3 TransformVector(Vector3 v) const { return Column(0) * v.X + Column(1) * v.Y + Column(2) * v.Z; }
    constexpr Vector3 TransformPoint(Vector3 p) const { return TransformVector(p) + Column(3); }

    /// The inverse of a matrix without perspective. A collapsed one maps everything to the origin.
    Matrix4 AffineInverse() const;

    friend bool operator==(const Matrix4&, const Matrix4&) = default;
    friend Matrix4 operator*(const Matrix4& a, const Matrix4& b);
};

/// Channels from 0 to 1, as they are shown (sRGB), with straight alpha.
struct Color {
    float R = 1, G = 1, B = 1, A = 1;

    static const Color White, Black, Clear;

    /// From 0xRRGGBB.
    static constexpr Color Rgb(unsigned hex) {
        return {((hex >> 16) & 255) / 255.f, ((hex >> 8) & 255) / 255.f, (hex & 255) / 255.f, 1};
    }
    constexpr Color WithAlpha(float alpha) const { return {R, G, B, alpha}; }

    friend constexpr bool operator==(Color, Color) = default;
    friend constexpr Color operator+(Color a, Color b) { return {a.R + b.R, a.G + b.G, a.B + b.B, a.A + b.A}; }
    friend constexpr Color operator-(Color a, Color b) { return {a.R - b.R, a.G - b.G, a.B - b.B, a.A - b.A}; }
    friend constexpr Color operator*(Color a, Color b) { return {a.R * b.R, a.G * b.G, a.B * b.B, a.A * b.A}; }
    friend constexpr Color operator*(Color a, float s) { return {a.R * s, a.G * s, a.B * s, a.A * s}; }
};

inline constexpr Color Color::White{1, 1, 1, 1}, Color::Black{0, 0, 0, 1}, Color::Clear{0, 0, 0, 0};

constexpr Color Lerp(Color from, Color to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

/// A rectangle from its lower left corner.
struct Rect {
    float X = 0, Y = 0, Width = 0, Height = 0;

    static constexpr Rect Between(Vector2 min, Vector2 max) { return {min.X, min.Y, max.X - min.X, max.Y - min.Y}; }

    constexpr Vector2 Min() const { return {X, Y}; }
    constexpr Vector2 Max() const { return {X + Width, Y + Height}; }
    constexpr Vector2 Size() const { return {Width, Height}; }
    constexpr Vector2 Center() const { return Min() + Size() / 2; }
    constexpr bool Contains(Vector2 p) const { return p.X >= X && p.X < X + Width && p.Y >= Y && p.Y < Y + Height; }

    friend constexpr bool operator==(Rect, Rect) = default;
};

/// A box along the axes.
struct Bounds {
    Vector3 Min, Max;

    static constexpr Bounds Around(Vector3 center, Vector3 size) { return {center - size / 2, center + size / 2}; }

    constexpr Vector3 Center() const { return (Min + Max) / 2; }
    constexpr Vector3 Size() const { return Max - Min; }
    constexpr Vector3 Extents() const { return Size() / 2; }
    constexpr bool Contains(Vector3 p) const { return Intersects({p, p}); }
    constexpr bool Intersects(const Bounds& other) const {
        return Min.X <= other.Max.X && Max.X >= other.Min.X && Min.Y <= other.Max.Y && Max.Y >= other.Min.Y &&
               Min.Z <= other.Max.Z && Max.Z >= other.Min.Z;
    }
    Vector3 ClosestPoint(Vector3 point) const;
    void Encapsulate(Vector3 point);
    /// The box around this one after the transformation.
    Bounds Transformed(const Matrix4& matrix) const;

    friend constexpr bool operator==(const Bounds&, const Bounds&) = default;
};

}  // namespace Base
