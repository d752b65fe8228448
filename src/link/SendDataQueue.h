// The frames waiting for a unit, oldest first. Only the head is ever on the wire.
#pragma once

#include <deque>

#include "wire/SendData.h"

namespace sonavel {

using CSendDataQueue = std::deque<CSendData>;

}  // namespace sonavel
