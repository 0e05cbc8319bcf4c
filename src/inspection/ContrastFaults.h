#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/platform/Bitmap.h"
#include "engine/ui/Geometry.h"
#include "inspection/LayoutFaults.h"

namespace Engine {

class Text;

/// How far apart two colours lie for a reader: from 1, the same, to 21, black on white. It is the ratio of their
/// relative luminances, each with a twentieth of white's added for the glare of a screen.
float ContrastOf(Color a, Color b);

/// The least contrast that a text must keep against what lies behind its letters: 3 for a large text, a bold face of
/// 48 units or any of 64 (about 18 points, or 14 in bold, on a phone 1080 units across), and 4.5 for the rest.
float LeastContrastFor(const Text& text);

/// A line, with the object's path, for each text on show that a player cannot read against what is drawn behind it:
/// its colour, each of its gradient's and of its tags', is measured against the pixels under and around its letters,
/// drawn by `draw` with every text hidden, and nine tenths of them must keep `LeastContrastFor` the text. An outline
/// of at least two units, as drawn, is what the letters are read against where it gives more. A greyed-out control
/// is not read, and is not looked at; nor is a text that a mask cuts or fades at its soft edge, which a list shows
/// whole once it is scrolled to.
std::vector<std::string> FindContrastFaults(const std::function<Bitmap()>& draw, const LayoutScope& scope = {});

}  // namespace Engine
