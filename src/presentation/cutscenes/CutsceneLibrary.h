#pragma once

#include <map>
#include <string>
#include <vector>

#include "presentation/cutscenes/CutsceneBehaviour.h"

namespace Borea {

/// Finds cutscenes among the templates of "Cutscenes/". Only an instance can tell its ids, so the template that is
/// named like the id is tried first, and what each turns out to have is remembered.
class CutsceneLibrary {
public:
    /// A new instance that is still inactive; unset when no template has the id.
    Ref<CutsceneBehaviour> Create(const std::string& id);

private:
    Ref<CutsceneBehaviour> CreateFrom(const std::string& path, const std::string& id);

    std::map<std::string, std::vector<std::string>> _idsByPath;
};

}  // namespace Borea
