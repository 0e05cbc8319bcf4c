#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Errors.h"

namespace Engine {

/// Follows a path such as "Panel/Title", in which each name is the nearest descendant so named. Null when there is
/// none; two equally near are an error. It serves both template nodes and the objects made from them.
template <class Node, class NameOf, class AppendChildren>
Node* FollowPath(Node* node, std::string_view path, NameOf nameOf, AppendChildren appendChildren) {
    while (node && !path.empty()) {
        const std::string_view name = path.substr(0, path.find('/'));
        path.remove_prefix(std::min(name.size() + 1, path.size()));

        std::vector<Node*> level{std::exchange(node, nullptr)};
        while (!node && !level.empty()) {
            for (Node* parent : std::exchange(level, {})) appendChildren(*parent, level);
            for (Node* candidate : level) {
                if (std::invoke(nameOf, *candidate) != name) continue;
                if (node) throw Base::ContentError("more than one node could be \"" + std::string(name) + "\"");
                node = candidate;
            }
        }
    }
    return node;
}

}  // namespace Engine
