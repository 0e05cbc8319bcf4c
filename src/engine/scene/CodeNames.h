#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/TypeName.h"

namespace Engine {

/// What the program's code names of its content: the templates it loads by name, the classes of component it adds,
/// and whatever else the folders above note in kinds of their own (the screens the code opens, the sounds it plays).
/// Each name is noted as the program starts, by the use itself wherever it is compiled in, so a tool that links the
/// code whole can tell what the content holds that no code asks for. Any thread.
class CodeNames {
public:
    static constexpr std::string_view Templates = "templates";
    static constexpr std::string_view Components = "components";

    /// Gives true, for the initialiser of a name noted once.
    static bool Note(std::string_view kind, std::string_view name);
    /// What was noted of a kind, sorted and without repeats.
    static std::vector<std::string> Of(std::string_view kind);

    /// For tests of what reads the names: while the hold lives, what the program noted is set aside, and `Of` answers
    /// only what is noted from then on.
    [[nodiscard]] static std::shared_ptr<void> SetAside();
};

/// A component class that code adds: `SceneObject::AddComponent<T>` notes it.
template <class T>
inline const bool AddedByCode = CodeNames::Note(CodeNames::Components, Base::TypeName<T>());

/// The path of a template that code loads by name, such as "Hud/Indicators": defined once at namespace scope, it is
/// noted as the program starts. `Template::Load` takes it.
class TemplateName {
public:
    explicit TemplateName(std::string_view path) : _path(path) { CodeNames::Note(CodeNames::Templates, path); }
    const std::string& Path() const { return _path; }

private:
    std::string _path;
};

}  // namespace Engine
