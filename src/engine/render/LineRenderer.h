#pragma once

#include <vector>

#include "engine/render/Renderer.h"

namespace Engine {

/// An unlit ribbon through points: a rope, a path on the ground, the rim of an area.
class LineRenderer : public Renderer {
public:
    void Describe(Fields& field) override;

    const std::vector<Vector3>& Points() const { return _points; }
    void SetPoints(std::vector<Vector3> points);
    /// Whether the points are in the world, or else relative to the object.
    void SetWorldSpace(bool isWorldSpace);
    /// Joins the last point to the first.
    void SetLoop(bool isLoop) { _isLoop = isLoop; }

    /// In metres, whatever the object's scale.
    float Width() const { return _width; }
    void SetWidth(float width);
    Base::Color Color() const { return _color; }
    void SetColor(Base::Color color) { _color = color; }

    Bounds WorldBounds() const override;
    void Submit(DrawList& list) const override;

private:
    /// A point of the line, with the step from there to the ribbon's right edge.
    struct Rung {
        Vector3 Center;
        Vector3 Side;
    };

    Vector3 WorldPoint(size_t index) const;
    Rung RungAt(size_t index, Vector3 eye) const;
    void AddStretch(DrawList& list, const Rung& from, const Rung& to, float start, float end) const;

    std::vector<Vector3> _points;
    Base::Color _color;
    float _width = 0.1f;
    /// The length of each dash and of each gap; 0 for an unbroken line.
    float _dash = 0;
    bool _isWorldSpace = true;
    bool _isLoop = false;
    /// Lies on the ground instead of facing the camera.
    bool _isFlat = false;
};

}  // namespace Engine
