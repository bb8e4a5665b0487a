#pragma once

#include <QString>

namespace shell {

// Hands an address to the desktop, which opens it with the handler registered for its
// scheme (a web browser for http). The address goes exactly as given; whether anything
// opened it is not reported.
void openAddress(const QString &address);

} // namespace shell
