#pragma once

#include <map>
#include <memory>
#include <string>

#include "base/Json.h"
#include "content/Problems.h"
#include "content/Project.h"

namespace Tools {

/// The files of `content/config/` merged in order of name: objects are joined and lists appended.
class Configuration {
public:
    static constexpr std::string_view Folder = "content/config";

    /// Two files that give one place different values are a problem; the first is kept.
    Configuration(const Project& project, Problems& problems);

    const Base::Json& Document() const { return *_document; }

    /// The file that set a place, named as in "sinks.entries[2].id", or else the nearest place around it.
    std::string FileOf(std::string node) const;

private:
    void Merge(Base::Json& target, const Base::Json& addition, const std::string& node, const std::string& file,
               Problems& problems);

    std::shared_ptr<Base::Json> _document;
    std::map<std::string, std::string> _fileByNode;
};

}  // namespace Tools
