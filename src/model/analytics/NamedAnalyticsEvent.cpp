/*
 * Keeps an event's name and arguments, and describes it by adding both to the subclass's Details.
 */
#include "model/analytics/NamedAnalyticsEvent.h"

namespace Tarnis {

NamedAnalyticsEvent::NamedAnalyticsEvent(std::string name, std::optional<AnalyticsArgs> args)
    : _name(std::move(name)), _args(std::move(args)) {}

AnalyticsArgs NamedAnalyticsEvent::Describe() const {
    AnalyticsArgs description = Details();
    description.Set("Name", _name);
    // Without arguments the key is left out.
    if (_args) description.Set("Args", *_args);
    return description;
}

}  // namespace Tarnis
