#include "content/check/Rule.h"
#include "content/templates/Templates.h"

namespace Tools {
namespace {

// Building them reports the faults.
const Registered<Rule> rule{{.Name = "templates", .Run = [](Check& check) { check.Load<Templates>(); }}};

}  // namespace
}  // namespace Tools
