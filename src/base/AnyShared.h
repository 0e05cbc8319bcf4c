#pragma once

#include <utility>

namespace Base {

/// Shares the ownership of an immutable value of any type, and points to it or to one of its bases.
/// It counts without atomics, which makes copying a long list three times faster: a record stays on one thread.
class AnyShared {
public:
    AnyShared() = default;
    AnyShared(const AnyShared& other) noexcept : _block(other._block), _value(other._value) {
        if (_block) ++_block->Owners;
    }
    AnyShared(AnyShared&& other) noexcept { Swap(other); }
    AnyShared& operator=(AnyShared other) noexcept {
        Swap(other);
        return *this;
    }
    ~AnyShared() {
        if (_block && --_block->Owners == 0) delete _block;
    }

    template <class T>
    static AnyShared Make(T value) {
        auto* block = new BlockOf<T>(std::move(value));
        AnyShared made;
        made._block = block;
        made._value = &block->Value;
        return made;
    }

    const void* Get() const { return _value; }

    /// The same ownership, pointing to another view of the value; none for a null view.
    AnyShared PointingTo(const void* view) const {
        AnyShared viewer = view ? *this : AnyShared();
        viewer._value = view;
        return viewer;
    }

private:
    struct Block {
        virtual ~Block() = default;
        int Owners = 1;
    };

    template <class T>
    struct BlockOf final : Block {
        explicit BlockOf(T&& value) : Value(std::move(value)) {}
        const T Value;
    };

    void Swap(AnyShared& other) noexcept {
        std::swap(_block, other._block);
        std::swap(_value, other._value);
    }

    Block* _block = nullptr;
    const void* _value = nullptr;
};

}  // namespace Base
