#pragma once

#include "framework/store/IFilter.h"
#include "model/store/ProductExtensions.h"

namespace Borea {

/// Passes a product with a show frequency of n at every n-th count, and any other product always.
class FrequencyFilter final : public IFilter {
public:
    explicit FrequencyFilter(int counter) : _counter(counter) {}

    bool Apply(const Shared<Product>& product) const override {
        const int frequency = ProductExtensions::ShowFrequency(product);
        return frequency == 0 || (_counter > 0 && _counter % frequency == 0);
    }

private:
    int _counter;
};

}  // namespace Borea
