/*
 * Loads animation files on demand and turns their statements into shared clips, controllers and
 * timelines. The part of a name before its last slash picks the file. Find parses that file at
 * first use, Build keeps the finished object in its definition, and Read chooses the reader for
 * the kind. Readers fetch the clips they refer to through a resolver that leads back to Build, so
 * building is recursive.
 */
#include "engine/animation/AnimationLibrary.h"

#include "base/Errors.h"
#include "base/Runtime.h"
#include "base/Text.h"
#include "engine/animation/format/ClipReader.h"
#include "engine/animation/format/ControllerReader.h"
#include "engine/animation/format/TimelineReader.h"
#include "engine/scene/Application.h"
#include "engine/scene/Assets.h"

namespace Engine {
namespace {

std::string FileOf(const std::string& name) {
    // "hero/moves/run" gives "hero/moves"; a name without a slash gives an empty file name.
    const size_t slash = name.rfind('/');
    return name.substr(0, slash == std::string::npos ? 0 : slash);
}

}  // namespace

AnimationLibrary& AnimationLibrary::Current() {
    return App().Instance<AnimationLibrary>();
}

void AnimationLibrary::Verify(const std::string& file) {
    const File* definitions = FindFile(file);
    if (!definitions) throw ContentError("There is no animation file '" + file + "'");
    // Builds everything the file defines, so that errors in it show up here and not at first use.
    for (const auto& [key, definition] : *definitions) Build(key.first, key.second);
}

std::shared_ptr<const AnimationClip> AnimationLibrary::Clip(const std::string& name) {
    // The cast from void holds only because Read makes an AnimationClip for this kind; the two
    // have to change together.
    return std::static_pointer_cast<const AnimationClip>(Build(Kinds::Clip, name));
}

std::shared_ptr<const AnimatorController> AnimationLibrary::Controller(const std::string& name) {
    // An animator wins over a clip of the same name. A clip alone is wrapped in a new controller
    // at each call, and when neither exists the Build below throws.
    if (!Find(Kinds::Animator, name) && Find(Kinds::Clip, name)) {
        return std::make_shared<const AnimatorController>(AnimatorController::Playing(Clip(name)));
    }
    return std::static_pointer_cast<const AnimatorController>(Build(Kinds::Animator, name));
}

std::shared_ptr<const Timeline> AnimationLibrary::Timeline(const std::string& name) {
    return std::static_pointer_cast<const Engine::Timeline>(Build(Kinds::Timeline, name));
}

AnimationLibrary::Kinds AnimationLibrary::KindOf(const Statement& statement) {
    if (statement.Verb == "clip" || statement.Verb == "pose") return Kinds::Clip;
    if (statement.Verb == "animator") return Kinds::Animator;
    if (statement.Verb == "timeline") return Kinds::Timeline;
    throw RecipeError("A file holds clips, poses, animators and timelines");
}

void AnimationLibrary::AddFile(const std::string& file, std::string_view text) {
    // Filled apart from _files, so a statement that throws leaves no half-read file behind.
    File definitions;
    Words::ForEach(ParseRecipes(text, "content/animations/" + file + ".anim"), [&](const Statement& statement) {
        // The kind is part of the key: a clip and an animator may share a name, but a clip and a
        // pose may not.
        const std::pair key{KindOf(statement), file + "/" + Words::Operand(statement, 0, "name")};
        if (definitions.contains(key)) throw RecipeError("The name is taken");
        definitions[key].Source = std::make_shared<const Statement>(statement);
    });
    // Replaces an earlier file of that name together with what was built from it. This must not
    // happen while one of its definitions is being built, since Build holds a pointer into it.
    _files[file] = std::move(definitions);
}

AnimationLibrary::File* AnimationLibrary::FindFile(const std::string& file) {
    if (!_files.contains(file)) {
        const auto text = App().Assets().Read("animations/" + file + ".anim");
        // A missing file is not remembered, so the next lookup asks the assets again.
        if (!text) return nullptr;
        AddFile(file, *text);
    }
    return &_files.at(file);
}

AnimationLibrary::Definition* AnimationLibrary::Find(Kinds kind, const std::string& name) {
    File* file = FindFile(FileOf(name));
    return file && file->contains({kind, name}) ? &file->at({kind, name}) : nullptr;
}

std::shared_ptr<const void> AnimationLibrary::Build(Kinds kind, const std::string& name) {
    // Indexed by the kind, so the order has to follow the values of Kinds.
    static constexpr const char* Nouns[]{"clip or pose", "animator or clip", "timeline"};
    Definition* definition = Find(kind, name);
    if (!definition) throw RecipeError(fmt::format("There is no {} '{}'", Nouns[static_cast<int>(kind)], name));
    if (definition->Built) return definition->Built;
    // Finding the mark set means that the definition was reached again from its own build,
    // directly or through other clips, which would otherwise recurse without end.
    if (definition->IsBeingBuilt) throw RecipeError("'" + name + "' uses itself");

    definition->IsBeingBuilt = true;
    // Clears the mark also when reading throws, so a later request fails with the real error and
    // not as a use of itself. Reading may load further files, so _files must keep its entries in
    // place as it grows for this pointer to stay valid.
    const Base::Finally done{[definition] { definition->IsBeingBuilt = false; }};
    const Statement& source = *definition->Source;
    return definition->Built = source.Attribute([&] { return Read(kind, name, source); });
}

std::shared_ptr<const void> AnimationLibrary::Read(Kinds kind, const std::string& name, const Statement& source) {
    const ClipResolver resolve = [this, file = FileOf(name)](const std::string& clip) {
        // A bare name means the file of the definition being read: "run" used in "hero/walk"
        // becomes "hero/run". A name with a slash is taken as it is.
        return Clip(Base::Contains(clip, "/") ? clip : file + "/" + clip);
    };
    if (kind == Kinds::Clip) return std::make_shared<AnimationClip>(ClipReader::Read(source, name, resolve));
    if (kind == Kinds::Timeline) return std::make_shared<Engine::Timeline>(ReadTimeline(source, name, resolve));
    return std::make_shared<AnimatorController>(ControllerReader::Read(source, name, resolve));
}

}  // namespace Engine
