#pragma once

#include <functional>
#include <memory>
#include <type_traits>

#include "base/Errors.h"
#include "base/List.h"
#include "base/TypeName.h"
#include "engine/scene/Object.h"

namespace Engine {

namespace Detail {

using namespace Base::Detail;

/// The part of a `Ref` that is the same for every type.
class RefBase {
public:
    /// False when unset and when destroyed.
    explicit operator bool() const { return !_memory.expired() && _life->IsAlive(); }

    /// Whether it was given an object, destroyed since or not.
    bool IsSet() const { return _life != nullptr; }

    std::size_t Hash() const { return std::hash<const void*>()(_life); }

    /// The same object, through whichever class or interface.
    friend bool operator==(const RefBase& a, const RefBase& b) { return a._life == b._life; }

protected:
    RefBase() = default;
    explicit RefBase(Lifetime* life);

    [[noreturn]] void ThrowUnusable(std::string_view typeName) const;

    std::weak_ptr<Lifetime> _memory;
    Lifetime* _life = nullptr;
};

}  // namespace Detail

/// A weak handle to a scene object, a component or an interface of one. Test it like a pointer; using a destroyed one
/// throws `DeadObjectError`, an unset one `AbsentError`. It cannot be taken inside the object's own constructor.
template <class T>
class Ref : public Detail::RefBase {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(U* target) : RefBase(target ? &LifetimeOf(*target) : nullptr), _target(target) {}

    template <class U>
        requires std::conjunction_v<std::negation<std::is_base_of<RefBase, U>>, std::is_convertible<U*, T*>>
    Ref(U& target) : Ref(&target) {}

    template <class U>
        requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>)
    Ref(const Ref<U>& other) : RefBase(other), _target(other.Get()) {}

    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!*this) ThrowUnusable(TypeName<T>());
        return *_target;
    }

    /// Null when unset or destroyed.
    T* Get() const { return *this ? _target : nullptr; }

    /// The same component as another class or interface; unset when it is none.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    /// Keeps the memory, not the life: for handing a component to the container as a service.
    std::shared_ptr<T> Share() const { return {_memory.lock(), &**this}; }

private:
    template <class U>
    static Lifetime& LifetimeOf(U& target) {
        if constexpr (std::is_base_of_v<Lifetime, U>) {
            return target;
        } else {
            return dynamic_cast<Lifetime&>(target);
        }
    }

    T* _target = nullptr;
};

template <class T>
Ref(T*) -> Ref<T>;

}  // namespace Engine

template <class T>
struct std::hash<Engine::Ref<T>> {
    std::size_t operator()(const Engine::Ref<T>& ref) const { return ref.Hash(); }
};

template <class T>
inline constexpr bool Base::IsPlainValue<Engine::Ref<T>> = true;
