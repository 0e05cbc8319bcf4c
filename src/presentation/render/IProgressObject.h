#pragma once

#include <string>

#include "base/Observable.h"

namespace Borea {

/// How far the object with that id has come.
class IProgressObject {
public:
    virtual ~IProgressObject() = default;

    virtual const std::string& Id() const = 0;
    virtual float Value() const = 0;
    /// Each value reported from now on.
    virtual Base::Observable<float> ValueChanged() const = 0;
};

}  // namespace Borea
