#pragma once

#include <string>

#include "base/Enum.h"
#include "http/requests/Decorators.h"

namespace Tarnis {

BOREA_ENUM(EncodingType, Identity, Gzip);

/// Asks for a compressed answer.
struct Encoding final : Pluvo::Decorator {
    Encoding(Pluvo::RequestPointer next, EncodingType type)
        : Decorator(std::move(next),
                    type == EncodingType::Identity
                        ? Pluvo::HeaderList()
                        : Pluvo::HeaderList{{"Accept-Encoding", Base::NameOf(type, Base::Spelling::Lower)}}) {}
};

/// Asks for the configuration of a test group, unless its name is empty.
struct Group final : Pluvo::Decorator {
    Group(Pluvo::RequestPointer next, const std::string& abGroup)
        : Decorator(std::move(next),
                    abGroup.empty() ? Pluvo::HeaderList() : Pluvo::HeaderList{{"X-Accept-Group", abGroup}}) {}
};

}  // namespace Tarnis
