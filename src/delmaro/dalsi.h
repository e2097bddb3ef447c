#pragma once

#include "host/context.h"
#include "host/register_data.h"
#include "library/application/start_up.h"

namespace product {

/// The product's own steps of the start. The host adds `Zahajeni` and the two menus.
class Dalsi : public library::StartAdditions {
public:
    Dalsi(host::Context& context, host::RegisterData& data) : context_(context), data_(data) {}

    bool DalsiMem() override;
    bool DodejMenu() override;

protected:
    virtual void nadstav() = 0;  ///< Adds the add-on menu.
    virtual void napoveda() = 0; ///< Adds the help menu.

private:
    host::Context& context_;
    host::RegisterData& data_;
};

} // namespace product
