#pragma once

#include <QtGlobal>

#include <functional>

namespace platform {

/// Told now and then how far a long piece of work has come. May be empty.
using Progress = std::function<void(qint64 done, qint64 total)>;

} // namespace platform
