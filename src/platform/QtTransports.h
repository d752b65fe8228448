// The machine's real serial ports and sockets.
#pragma once

#include <memory>

#include "link/Transports.h"

namespace sonavel {

/// A port that disappears closes itself; to the link it has merely stopped answering.
std::unique_ptr<SerialPort> MakeSerialPort();

/// Connects to complete dotted IPv4 addresses only, and gives up after ten seconds. Input is blocked meanwhile.
std::unique_ptr<StreamSocket> MakeTcpSocket();

}  // namespace sonavel
