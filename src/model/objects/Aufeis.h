#pragma once

#include <string>

#include "model/objects/Emitter.h"

namespace Borea {

/// An ice field that freezes over again after it has been broken up.
struct Aufeis {
    using Builder = RecordBuilder<Aufeis>;

    std::string Id;
    EmitterState State = EmitterState::None;
    DateTime StartsAt;
    DateTime EndsAt;

    bool Equals(const auto& other) const { return FieldsEqual(*this, other); }

    static void Fields(auto&& field) {
        field("id", &Aufeis::Id);
        field("state", &Aufeis::State);
        field("startsAt", &Aufeis::StartsAt);
        field("endsAt", &Aufeis::EndsAt);
    }
};

/// One block of an ice field.
struct AufeisHurdle {
    using Builder = RecordBuilder<AufeisHurdle>;

    std::string Id;
    /// The id of its field.
    std::string RootId;
    EmitterState State = EmitterState::None;

    bool Equals(const auto& other) const { return FieldsEqual(*this, other); }

    static void Fields(auto&& field) {
        field("id", &AufeisHurdle::Id);
        field("rootId", &AufeisHurdle::RootId);
        field("state", &AufeisHurdle::State);
    }
};

}  // namespace Borea
