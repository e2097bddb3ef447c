#pragma once

#include "platform/ui/form.h"

#include <memory>
#include <vector>

namespace ui {

/// Modeless forms that belong together: they are shown and closed as one, and share the state of the set.
class FormSet {
public:
    virtual ~FormSet();

    /// The form stays out of sight until `show`.
    Form& add(std::unique_ptr<Form> form);
    /// Opens the forms, or brings those that are open to the front.
    void show();
    /// Whether any of its forms is open.
    [[nodiscard]] bool isOpen() const;

private:
    std::vector<std::unique_ptr<Form>> forms_;
};

} // namespace ui
