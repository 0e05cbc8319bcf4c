/*
 * Reads insets, gradients and sprites from field values, widening the short forms to full ones.
 */
#include "engine/ui/InterfaceFields.h"

namespace Engine {

void ReadField(const FieldValue& value, Insets& out) {
    // A single number is doubled, so 8 becomes [8, 8] and then 8 on all edges.
    const auto n = value.IsNumber() ? std::vector(2, value.As<float>()) : value.As<std::vector<float>>();
    if (n.size() != 2 && n.size() != 4) value.Expected("one, two or four numbers");
    // [10, 4] gives 10 at left and right, 4 at top and bottom.
    out = n.size() == 2 ? Insets{n[0], n[1], n[0], n[1]} : Insets{n[0], n[1], n[2], n[3]};
}

void ReadField(const FieldValue& value, Gradient& out) {
    // Null counts as two default colours.
    const auto c = value.IsNull() ? std::vector<Color>(2) : value.As<std::vector<Color>>();
    if (c.size() != 2 && c.size() != 4) value.Expected("two or four colours");
    out = c.size() == 2 ? Gradient::Vertical(c[0], c[1]) : Gradient{c[0], c[1], c[2], c[3]};
}

void ReadField(const FieldValue& value, Sprite& out) {
    out = value.IsNull() ? Sprite() : Sprite::Load(value.Text());
}

}  // namespace Engine
