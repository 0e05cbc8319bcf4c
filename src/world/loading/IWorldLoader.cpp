#include "world/loading/IWorldLoader.h"

#include "base/Format.h"
#include "base/Text.h"

namespace Borea {

std::string ResourceIdOf(LocalityType locality, const ExpeditionLevelVersion& version) {
    if (HasOwnContent(locality)) return NameOf(locality);
    // The id becomes part of a path, an address and a cache name; in an address a percent sign could spell the rest.
    if (version.Id.find_first_of("/\\%") != std::string::npos || version.Id.find("..") != std::string::npos) {
        throw ArgumentError(Format("[World]: {0} is not a valid world id.", Quoted(version.Id)));
    }
    return version.Id;
}

std::function<void(float)> ReportingTo(IProgressSink* progress, FluentProgressArgs args) {
    return [progress, notes = args.AsArgs()](float value) {
        if (progress) progress->Report({value, notes});
    };
}

}  // namespace Borea
