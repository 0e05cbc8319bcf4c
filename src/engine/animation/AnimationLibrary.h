#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

struct AnimationClip;
struct AnimatorController;
struct Statement;
struct Timeline;

/// The clips, poses, animators and timelines of the `.anim` files, each built once, when it is first asked for.
/// A name is the file's path under `content/animations`, then the definition's: "People/Run".
/// Whatever is missing or wrong is a `ContentError` that names the file and the line.
class AnimationLibrary {
public:
    static AnimationLibrary& Current();

    /// Builds everything that a file, named without its extension, defines, to find its faults.
    void Verify(const std::string& file);

    std::shared_ptr<const AnimationClip> Clip(const std::string& name);
    /// The name of a clip gives a controller that just plays it.
    std::shared_ptr<const AnimatorController> Controller(const std::string& name);
    std::shared_ptr<const Engine::Timeline> Timeline(const std::string& name);

private:
    /// A clip and an animator may share a name.
    enum class Kinds { Clip, Animator, Timeline };

    struct Definition {
        std::shared_ptr<const Statement> Source;
        std::shared_ptr<const void> Built;
        bool IsBeingBuilt = false;
    };

    using File = std::map<std::pair<Kinds, std::string>, Definition>;

    static Kinds KindOf(const Statement& statement);

    void AddFile(const std::string& file, std::string_view text);
    File* FindFile(const std::string& file);
    Definition* Find(Kinds kind, const std::string& name);
    std::shared_ptr<const void> Build(Kinds kind, const std::string& name);
    std::shared_ptr<const void> Read(Kinds kind, const std::string& name, const Statement& source);

    std::map<std::string, File> _files;
};

}  // namespace Engine
