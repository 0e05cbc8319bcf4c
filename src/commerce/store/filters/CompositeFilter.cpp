/*
 * Asks a chain of filters about a product and builds such chains. With a logger set, the answers
 * for one product are gathered and written as one line. The builder changes the composite it
 * holds, and Build shares a copy of it, so later changes to the builder leave earlier results
 * alone.
 */
#include "commerce/store/filters/CompositeFilter.h"

#include "base/Format.h"
#include "base/Sequences.h"
#include "base/Text.h"
#include "model/logger/ILoggerService.h"

namespace Tarnis {
namespace {

const std::type_info& ClassOf(const IFilter& filter) {
    // Gives the object's dynamic class, not IFilter, because the type is polymorphic.
    return typeid(filter);
}

}  // namespace

bool CompositeFilter::Apply(const Shared<Product>& product) const {
    std::vector<std::string> notes;
    // The notes end with the filter that said no, as those after it are not asked.
    const bool passes = All(_filters, [&](const Shared<IFilter>& filter) {
        const bool answer = filter->Apply(product);
        if (_logger) notes.push_back(Format("{0}: {1}", ClassName(ClassOf(*filter)), answer));
        return answer;
    });
    if (_logger) _logger->Verbose(Format("[CompositeFilter]: {0} ({1})", product->ProductId, Join(notes, ", ")));
    return passes;
}

CompositeFilter::Builder& CompositeFilter::Builder::Enable(Shared<IFilter> filter) {
    _composite._filters.push_back(std::move(filter));
    return *this;
}

CompositeFilter::Builder& CompositeFilter::Builder::Disable(const std::type_info& filterClass) {
    std::erase_if(_composite._filters, [&](const Shared<IFilter>& filter) { return ClassOf(*filter) == filterClass; });
    return *this;
}

CompositeFilter::Builder& CompositeFilter::Builder::Verbose(ILoggerService& logger) {
    _composite._logger = logger;
    return *this;
}

}  // namespace Tarnis
