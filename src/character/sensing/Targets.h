#pragma once

#include "presentation/render/IRenderObject.h"

// What the character needs of the things that it shoots and digs. It finds each on the object of a collider that it
// touches.
namespace Borea {

/// An enemy. Its `Id` is that of its record.
class IEnemyTarget : public IRenderObject {
public:
    /// The id of its `EnemyEntry`.
    virtual std::string TypeId() const = 0;
    /// Fires when it dies.
    virtual Observable<> KillListener() const = 0;
    /// Shows or hides its health bar.
    virtual void SetTarget(bool isTarget) = 0;
    /// Shows or hides the ring that marks the one being aimed at.
    virtual void SetNear(bool isNear) = 0;
};

/// A dig hole. Its `Id` is that of its record.
class IHoleTarget : public IRenderObject {
public:
    /// The type of its `HoleValue`.
    virtual std::string Type() const = 0;
    virtual bool Completed() const = 0;
    virtual void StartDig() = 0;
    virtual void CompleteDig() = 0;
};

}  // namespace Borea
