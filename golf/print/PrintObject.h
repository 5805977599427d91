#pragma once

#include <any>
#include <memory>
#include <typeinfo>

namespace golf {

// What a dialog's Print button prints: any record, list or graph, shared
// with the dialog. The print kinds go by its exact class, so a record is
// held under its own type and a subclass matches nothing.
class PrintObject
{
public:
    PrintObject() = default;
    template <typename T>
    PrintObject(std::shared_ptr<T> record)
        : held(std::move(record))
    {
    }

    bool isNull() const { return !held.has_value(); }
    // The record when its exact class is T, else null.
    template <typename T> std::shared_ptr<T> as() const
    {
        const auto *record = std::any_cast<std::shared_ptr<T>>(&held);
        return record ? *record : nullptr;
    }
    template <typename T> bool is() const { return as<T>() != nullptr; }
    // The holder's type: std::shared_ptr of the exact class.
    const std::type_info &type() const { return held.type(); }

private:
    std::any held;
};

} // namespace golf
