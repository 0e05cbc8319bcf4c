#pragma once

#include <string>

#include "base/Guid.h"

namespace Tarnis {

/// Something that is told from its like by an id.
class IUnique {
public:
    virtual ~IUnique() = default;

    virtual const std::string& Id() const = 0;
};

/// An id by itself: the given one, or a new GUID.
class UniqueIndex final : public IUnique {
public:
    explicit UniqueIndex(std::string id = Base::Guid::NewGuid().ToString()) : _id(std::move(id)) {}

    const std::string& Id() const override { return _id; }
    const std::string& ToString() const { return _id; }
    bool Equals(const IUnique& other) const { return _id == other.Id(); }
    bool operator==(const UniqueIndex& other) const { return Equals(other); }

private:
    std::string _id;
};

}  // namespace Tarnis

template <>
struct std::hash<Tarnis::UniqueIndex> {
    std::size_t operator()(const Tarnis::UniqueIndex& index) const { return std::hash<std::string>()(index.Id()); }
};
