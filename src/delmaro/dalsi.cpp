#include "delmaro/dalsi.h"

#include "library/application/recovery.h"

namespace product {

bool Dalsi::DalsiMem() {
    data_.u_ZavriFile();
    return library::recoverCodeLists(context_, data_);
}

bool Dalsi::DodejMenu() {
    if (context_.settings.text("cMult") == "A") {
        nadstav();
    }
    napoveda();
    return true;
}

} // namespace product
