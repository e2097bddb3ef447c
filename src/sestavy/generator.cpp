/*
 * Builds the shared state from references to host objects, which must outlive it, with the store
 * in the folder that `storeFolder` derives.
 */
#include "sestavy/generator.h"

#include "sestavy/store/tables.h"

namespace sestavy {

Generator::Generator(host::Context& hostContext, ManagerWindows& manager, SetupWindows& setup, QString dataDicId)
    : context(hostContext), messenger(hostContext.messenger), managerWindows(manager), setupWindows(setup),
      cDataDic_id(std::move(dataDicId)), store(storeFolder(hostContext.globals.prg)) {}

} // namespace sestavy
