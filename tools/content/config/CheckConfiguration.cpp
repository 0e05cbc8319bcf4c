#include "content/check/Rule.h"
#include "content/config/Configuration.h"

namespace Tools {
namespace {

// Merging reports the clashes.
const Registered<Rule> rule{{.Name = "configuration", .Run = [](Check& check) { check.Load<Configuration>(); }}};

}  // namespace
}  // namespace Tools
