#pragma once

#include <memory>
#include <typeindex>
#include <typeinfo>

namespace golf {

class StandardDialog;

// What a dialog's Print button prints: the record, list or graph, held with
// the exact class it was given as, so that printing can tell that class (a
// subclass given as itself is not its base). Empty: the dialog has no Print
// button.
class PrintObject
{
public:
    PrintObject() = default;
    // From any record's pointer, as it is given.
    template <typename T>
    PrintObject(std::shared_ptr<T> object)
        : held(std::move(object))
        , heldType(typeid(T))
    {
    }

    // A shared copy of a plain value, such as a print selection.
    template <typename T> static PrintObject of(T value)
    {
        return PrintObject(std::make_shared<T>(std::move(value)));
    }

    bool has_value() const { return heldType != typeid(void); }
    // The class it was given as; void when empty.
    std::type_index type() const { return heldType; }
    // The object when it was given as a T; none otherwise.
    template <typename T> std::shared_ptr<T> as() const
    {
        if (heldType != typeid(T))
            return nullptr;
        return std::static_pointer_cast<T>(held);
    }

private:
    std::shared_ptr<void> held;
    std::type_index heldType = typeid(void);
};

// The printing side of the Print button. The printing library installs its
// one implementation with StandardDialog::setPrintRequest; until then the
// button does nothing.
class PrintRequest
{
public:
    virtual ~PrintRequest() = default;

    // The Print button of `dialog` was pressed; its print object, data file,
    // owner frame and position say what to print and where to open.
    virtual void print(StandardDialog &dialog) = 0;
};

} // namespace golf
