#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <unordered_map>

#include "model/Model.h"

namespace Borea {

/// Finds the records of a list by `Id`; the last of an id wins. Copies share the table, and it outlives every change
/// that leaves the ids in their places, so hitting one of thousands of hurdles hashes nothing.
template <class T>
class IdIndex {
public:
    void Update(const List<T>& records) {
        if (records == _records) return;
        if (!std::ranges::equal(records, _records, SameId)) _positions = PositionsIn(records);
        _records = records;
    }

    /// A list other than the indexed one, such as that of a builder in use, is searched instead.
    Shared<T> Find(const List<T>& records, const std::string& id) const {
        if (records != _records || !_positions) return Search(records, id);
        const auto found = _positions->find(id);
        return found == _positions->end() ? nullptr : records[found->second];
    }

private:
    using Positions = std::unordered_map<std::string, int>;

    static bool SameId(const Shared<T>& a, const Shared<T>& b) { return a == b || (a && b && a->Id == b->Id); }

    static std::shared_ptr<const Positions> PositionsIn(const List<T>& records) {
        auto positions = std::make_shared<Positions>(records.size());
        for (int at = 0; at < records.Count(); ++at) {
            if (records[at]) (*positions)[records[at]->Id] = at;
        }
        return positions;
    }

    static Shared<T> Search(const List<T>& records, const std::string& id) {
        for (int at = records.Count() - 1; at >= 0; --at) {
            if (records[at] && records[at]->Id == id) return records[at];
        }
        return nullptr;
    }

    List<T> _records;
    std::shared_ptr<const Positions> _positions;
};

}  // namespace Borea
