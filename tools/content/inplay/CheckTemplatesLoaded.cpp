// Every template is loaded by the game, or drawn by this tool alone.
#include "base/Format.h"
#include "content/inplay/InPlay.h"

namespace Tools {

using namespace Borea;

void CheckTemplatesLoaded(const InPlay& inPlay) {
    const std::set<std::string> drawn = inPlay.Drawn();
    for (const std::string& path : inPlay.All()) {
        if (inPlay.Loaded().contains(path)) {
            inPlay.Met(path);
        } else if (!drawn.contains(path) && !InPlay::IsExcepted(path)) {
            inPlay.Check().Add(Format("{0}{1}.json", InPlay::TemplatesFolder, path), path,
                               "no scene, screen, world or code loads this template, nor any template they load");
        }
    }
}

}  // namespace Tools
