#pragma once

#include <QByteArray>

#include <functional>

namespace support {

/// Calls `check` with `whole` cut off at every length, and then with each of its bytes changed in a few ways. Stops at
/// the first copy for which the test fails, and names it.
void forEveryDamage(const QByteArray& whole, const std::function<void(const QByteArray& damaged)>& check);

} // namespace support
