#include "base/RecordSchema.h"

#include <fmt/format.h>

namespace Base {

RecordSchema::RecordSchema(std::string_view space, std::string_view name,
                           std::vector<RecordField> (*fieldsOf)(const void*), AnyShared (*readNew)(const JsonReader&))
    : Name(name), Tag(fmt::format("{0}.{1}, {0}", space, name)), FieldsOf(fieldsOf), ReadNew(readNew) {}

}  // namespace Base
