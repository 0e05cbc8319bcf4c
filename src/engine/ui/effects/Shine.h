#pragma once

#include "engine/ui/Widget.h"

namespace Engine {

class Image;

/// A band of light that sweeps over the image on the same object, again and again.
class Shine final : public Widget {
public:
    void Describe(Fields& field) override;

    /// Starts a sweep now.
    void Play();
    void Stop() { _playing = false; }
    bool IsPlaying() const { return _playing; }

    void Paint(Painter& painter) override;

private:
    void Awake() override;

    Ref<Image> _image;
    Color _color = Color::White.WithAlpha(0.28f);
    float _width = 110;
    /// Seconds.
    float _duration = 0.7f, _pause = 1.6f;
    bool _playing = true;
    double _startedAt = 0;
};

}  // namespace Engine
