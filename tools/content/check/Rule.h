#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "base/TypeName.h"
#include "content/Problems.h"
#include "content/Project.h"
#include "content/Registered.h"

namespace Tools {

/// One run of `borea-content check`: rules read the content through it and add their problems to it.
class Check : public Problems {
public:
    explicit Check(Tools::Project project) : _project(std::move(project)) {}

    const Tools::Project& Project() const { return _project; }

    /// Content that is read once for all rules: `Configuration`, `StringTables`, `Templates`, or any class made from
    /// `(const Project&, Problems&)`.
    template <class Content>
    const Content& Load() {
        std::shared_ptr<void>& loaded = _loaded[Base::TypeIdOf<Content>()];
        if (!loaded) loaded = std::make_shared<Content>(_project, *this);
        return *static_cast<const Content*>(loaded.get());
    }

private:
    Tools::Project _project;
    std::map<Base::TypeId, std::shared_ptr<void>> _loaded;
};

/// An authoring rule. What it throws, or logs as an error, is a problem too.
struct Rule {
    std::string Name;
    std::function<void(Check&)> Run;
};

}  // namespace Tools
