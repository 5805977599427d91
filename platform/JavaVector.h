#pragma once

#include "platform/objstream/Storable.h"

#include <QtGlobal>

#include <algorithm>
#include <cstddef>
#include <limits>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

namespace platform {

// A growable ordered list that keeps the capacity of the original platform's
// Vector (10 at first, doubling when full), because the stored form writes
// the whole element array, unused slots included.
template <typename T> class JavaVector : public objstream::Storable
{
public:
    static constexpr int DefaultCapacity = 10;

    JavaVector() = default;
    explicit JavaVector(int initialCapacity)
        : elementCapacity(initialCapacity)
    {
    }
    // Holding `items`, with room for them.
    explicit JavaVector(std::vector<T> items)
        : elements(std::move(items))
        , elementCapacity(std::max(DefaultCapacity, size()))
    {
    }

    int size() const { return int(elements.size()); }
    bool isEmpty() const { return elements.empty(); }
    int capacity() const { return elementCapacity; }
    int getCapacityIncrement() const { return capacityIncrement; }

    // For the stream reader: the stored capacity and increment.
    void setCapacity(int c) { elementCapacity = std::max(c, size()); }
    void setCapacityIncrement(int inc) { capacityIncrement = inc; }

    const T &at(int i) const { return elements.at(checked(i)); }
    T &at(int i) { return elements.at(checked(i)); }
    const T &operator[](int i) const { return at(i); }
    T &operator[](int i) { return at(i); }

    void add(T value)
    {
        growFor(size() + 1);
        elements.push_back(std::move(value));
    }

    void insert(int index, T value)
    {
        if (index < 0 || index > size())
            throw std::out_of_range("JavaVector::insert");
        growFor(size() + 1);
        elements.insert(elements.begin() + index, std::move(value));
    }

    void set(int index, T value) { at(index) = std::move(value); }

    void removeAt(int index) { elements.erase(elements.begin() + checked(index)); }

    // Removes every element; the capacity stays, as on the platform.
    void clear() { elements.clear(); }

    template <typename Less> void stableSort(Less less)
    {
        std::stable_sort(elements.begin(), elements.end(), less);
    }

    auto begin() const { return elements.begin(); }
    auto end() const { return elements.end(); }
    auto begin() { return elements.begin(); }
    auto end() { return elements.end(); }

    const std::vector<T> &items() const { return elements; }

private:
    std::size_t checked(int i) const
    {
        if (i < 0 || i >= size())
            throw std::out_of_range("JavaVector index");
        return std::size_t(i);
    }

    // The stored increment comes from the file: it is used only while it
    // grows the list by no more than doubling would, so that a list never
    // takes more room than twice what it holds.
    void growFor(int needed)
    {
        if (needed <= elementCapacity)
            return;
        const qint64 current = elementCapacity;
        const qint64 step
            = capacityIncrement > 0 && capacityIncrement <= current ? capacityIncrement : current;
        const qint64 grown = std::min<qint64>(current + step, std::numeric_limits<int>::max());
        elementCapacity = int(std::max<qint64>(grown, needed));
    }

    std::vector<T> elements;
    int elementCapacity = DefaultCapacity;
    int capacityIncrement = 0;
};

template <typename T> using JavaVectorPtr = std::shared_ptr<JavaVector<T>>;

} // namespace platform
