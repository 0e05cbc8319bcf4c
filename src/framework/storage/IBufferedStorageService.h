#pragma once

#include "framework/Framework.h"

namespace Borea {

/// Moves the stored values between memory and the device.
class IBufferedStorageService {
public:
    virtual ~IBufferedStorageService() = default;

    /// Fires just before each persist. A subscriber stores its latest state before it returns.
    virtual Observable<> PersistListener() const = 0;
    /// Fires just before each inflate.
    virtual Observable<> InflateListener() const = 0;

    /// Writes everything to the device now. A failure is logged, and gives false.
    virtual bool Persist() = 0;
    /// Replaces everything in memory with what the device holds.
    virtual void Inflate() = 0;
};

}  // namespace Borea
