#pragma once
// A fixed-size array whose storage is made at its first write. Until then every element
// reads as a default one and the array costs one pointer. The item definitions of the
// configuration model are sized for the largest Parameter file a unit may come with,
// while a delivered file fills a few items of a few keys each: an item, a key, a check
// rule or a choice list that no file defines costs nothing, in each configuration set.
//
// Indexing is that of std::array of N (size() is N), except that an index outside the
// array raises the runtime's "Subscript out of range" error, as the model's checked
// access does, instead of reaching other memory. Once made, the
// elements stay where they are for the array's life (a reference to one stays valid
// while others are written), as in a std::array.
#include "frame/config/app_config_index.h"

#include <array>
#include <cstddef>
#include <memory>

namespace cfg {

template <typename T, std::size_t N>
class LazyArray {
public:
    using value_type = T;
    using size_type = std::size_t;

    LazyArray() = default;
    LazyArray(const LazyArray& other) : items_(other.items_ ? std::make_unique<Items>(*other.items_) : nullptr) {}
    LazyArray(LazyArray&&) noexcept = default;
    LazyArray& operator=(const LazyArray& other)
    {
        if (this == &other)
            return *this;
        if (!other.items_)
            items_.reset();
        else if (items_)
            *items_ = *other.items_;
        else
            items_ = std::make_unique<Items>(*other.items_);
        return *this;
    }
    LazyArray& operator=(LazyArray&&) noexcept = default;
    ~LazyArray() = default;

    static constexpr size_type size() { return N; }

    const T& operator[](size_type i) const
    {
        check(i);
        return items_ ? (*items_)[i] : blank();
    }
    T& operator[](size_type i)
    {
        check(i);
        if (!items_)
            items_ = std::make_unique<Items>();
        return (*items_)[i];
    }
    const T& at(size_type i) const { return (*this)[i]; }
    T& at(size_type i) { return (*this)[i]; }

    // True once an element was written (the storage exists).
    bool isMade() const { return items_ != nullptr; }

private:
    using Items = std::array<T, N>;

    static void check(size_type i)
    {
        if (i >= N)
            cfgidx::subscriptError();
    }
    static const T& blank()
    {
        static const T value{};
        return value;
    }

    std::unique_ptr<Items> items_;
};

} // namespace cfg
