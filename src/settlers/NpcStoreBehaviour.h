#pragma once

#include <functional>
#include <string>

#include "model/settlers/Npc.h"
#include "world/store/StoreBehaviour.h"

namespace Borea {

/// The base of the components that read and write one settler's record.
class NpcStoreBehaviour : public StoreBehaviour {
public:
    /// As it is in the world now; absent when the world has none.
    Shared<Npc> Record() const;
    /// Dispatches the current record with a change. Does nothing without a record.
    void ChangeRecord(const std::function<void(Npc&)>& change);

protected:
    /// Writes where the object stands into the record.
    void StorePose(Npc& record) const;

    std::string _id;
};

}  // namespace Borea
